#include "Value.h"

namespace db {

namespace {
const QString kIsoFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
}

QString toText(const QVariant& value) {
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
        case QMetaType::Double: {
            const double number = value.toDouble();
            return QString::number(number, 'g', 15);
        }
        case QMetaType::QDateTime: {
            const QDateTime dateTime = value.toDateTime();
            if (dateTime.time() == QTime(0, 0))
                return dateTime.toString(QStringLiteral("dd/MM/yyyy"));
            return dateTime.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        }
        case QMetaType::QByteArray:
            return QString::fromUtf8(value.toByteArray());
        default:
            return value.toString();
    }
}

qlonglong toInteger(const QVariant& value) {
    if (value.isNull())
        return 0;
    if (value.typeId() == QMetaType::Double)
        return qRound64(value.toDouble());
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        return ok ? qRound64(number) : 0;
    }
    return value.toLongLong();
}

double toFloat(const QVariant& value) {
    if (value.isNull())
        return 0;
    if (value.typeId() == QMetaType::QString)
        return value.toString().trimmed().toDouble();
    return value.toDouble();
}

QDateTime toDateTime(const QVariant& value) {
    if (value.isNull())
        return QDateTime();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    return parseIsoDateTime(value.toString());
}

QString isoDateTime(const QDateTime& value) {
    return value.toString(kIsoFormat);
}

QDateTime parseIsoDateTime(const QString& text) {
    const QString trimmed = text.trimmed();
    QDateTime result = QDateTime::fromString(trimmed.left(19), kIsoFormat);
    if (!result.isValid())
        result = QDate::fromString(trimmed.left(10), Qt::ISODate).startOfDay();
    return result;
}

}  // namespace db
