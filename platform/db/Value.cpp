/*
 * Converts stored QVariant values into the text, integer, float and date forms that fields read,
 * and writes and reads the ISO date text. Nulls read as empty text, zero or an invalid date.
 * Doubles and numeric texts become integers only after a range check, and a date text in any other
 * form reads as an invalid date.
 */
#include "Value.h"

#include "Error.h"

namespace db {

QString toText(const QVariant& value) {
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
        case QMetaType::Double: {
            const double number = value.toDouble();
            // Up to 15 significant digits; very large or very small numbers take exponent form.
            return QString::number(number, 'g', 15);
        }
        case QMetaType::QDateTime: {
            const QDateTime dateTime = value.toDateTime();
            // A value at exactly midnight prints as the day alone, so a time of 00:00:00 cannot be
            // told apart from no time.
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

qlonglong roundedInteger(double number) {
    // 2^63 is the first double past the largest integer; anything not below it, or NaN, has
    // no integer to round to.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(number > -kLimit && number < kLimit))
        throw Error(QStringLiteral("The number %1 does not fit an integer").arg(number));
    return qRound64(number);
}

qlonglong toInteger(const QVariant& value) {
    if (value.isNull())
        return 0;
    if (value.typeId() == QMetaType::Double)
        return roundedInteger(value.toDouble());
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        // The text is read as a double and rounded, so " 12.6 " gives 13. A text that is not a
        // number gives 0, but a number out of range still throws.
        const double number = value.toString().trimmed().toDouble(&ok);
        return ok ? roundedInteger(number) : 0;
    }
    // Every other type uses QVariant's own conversion to a long long.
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
    // Any other value is read as text in yyyy-MM-dd form.
    return parseIsoDateTime(value.toString());
}

QString isoDateTime(const QDateTime& value) {
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// yyyy-MM-dd[ HH:mm:ss], read by position: dates are read for every row of a list.
QDateTime parseIsoDateTime(const QString& text) {
    // Characters 0 to 3 are the year, 5 to 6 the month and 8 to 9 the day, with the time at 11, 14
    // and 17. The characters between the time fields are never checked. A text shorter than 19
    // characters gives the start of the day.
    const QStringView view = QStringView(text).trimmed();
    auto number = [&](qsizetype from, qsizetype length) { return view.mid(from, length).toInt(); };
    if (view.size() < 10 || view[4] != u'-' || view[7] != u'-')
        return QDateTime();
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    if (!date.isValid())
        return QDateTime();
    if (view.size() < 19)
        return date.startOfDay();
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    // An invalid time makes the whole value invalid rather than falling back to the day alone.
    return time.isValid() ? QDateTime(date, time) : QDateTime();
}

}  // namespace db
