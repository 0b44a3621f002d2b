/*
 * Converts between Qt values and PostgreSQL's text wire form. toPgParam turns a QVariant into a
 * PgParam for PQexecParams, and its two-argument overload builds that first and then retypes it
 * toward the type the statement expects. fromPgText goes the other way: fieldType maps the
 * column's OID to a reading, and helpers parse zoned timestamps and unescape bytea. Text holding a
 * NUL character throws db::Error.
 */
#include "PgValues.h"

#include <libpq-fe.h>

#include <QDateTime>
#include <QTimeZone>
#include <cmath>

#include "platform/db/Error.h"
#include "platform/db/Value.h"

namespace db::postgres {

namespace {

PgParam textParam(unsigned type, const QString& text) {
    // Returning the default PgParam, whose null flag is true, makes empty text bind NULL.
    if (text.isEmpty())
        return {};
    if (text.contains(QChar(0)))
        throw Error(QStringLiteral("A text with a NUL character cannot be stored"));
    // Type 0 leaves the type to the server; the UTF-8 bytes go in text format.
    return {type, text.toUtf8(), false, false};
}

// The seconds east of UTC of an ISO zone suffix: +hh, -hh:mm or +hh:mm:ss.
int zoneOffset(QStringView zone) {
    const QList<QStringView> parts = zone.mid(1).split(u':');
    int seconds = 0;
    // Missing parts count as zero, so "+05:30" gives 5, then 5*60+30=330, then 330*60=19800
    // seconds, and "-03" gives -10800.
    for (int i = 0; i < 3; ++i)
        seconds = seconds * 60 + (i < parts.size() ? parts[i].toInt() : 0);
    return zone.startsWith(u'-') ? -seconds : seconds;
}

// ISO output of date, timestamp and timestamptz: 2024-01-02, 2024-01-02 03:04:05,
// 2024-01-02 03:04:05.678+01. Fractions of a second are dropped; a zone moves the value
// into local time.
QDateTime parseTimestamp(const QString& text) {
    const QDateTime local = parseIsoDateTime(text);
    // The search starts at 19, past "yyyy-MM-dd HH:mm:ss", so the date's own dashes are never read
    // as a zone sign, and a bare date finds no zone.
    qsizetype zone = 19;
    while (zone < text.size() && text[zone] != u'+' && text[zone] != u'-')
        ++zone;
    if (zone >= text.size() || !local.isValid())
        return local;
    // The parsed wall time is labelled with the fixed offset, then moved into local time.
    return QDateTime(local.date(), local.time(), QTimeZone(zoneOffset(QStringView(text).mid(zone))))
        .toLocalTime();
}

QByteArray unescapeBytea(const char* text) {
    size_t length = 0;
    // The unescaped buffer is allocated by libpq, so it is copied and released with PQfreemem; a
    // null return gives a null QByteArray.
    unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
    if (!bytes)
        return QByteArray();
    QByteArray result(reinterpret_cast<const char*>(bytes), qsizetype(length));
    PQfreemem(bytes);
    return result;
}

bool isTextType(unsigned type) {
    return type == TextOid || type == VarcharOid || type == BpcharOid || type == NameOid;
}

// A float's text as SQLite writes it: 15 significant digits, and a whole number keeps ".0".
QByteArray floatText(double value) {
    QByteArray text = QByteArray::number(value, 'g', 15);
    if (!std::isfinite(value) || text.contains('.'))
        return text;
    const qsizetype exponent = text.indexOf('e');
    // For example, 3.0 prints as "3" and becomes "3.0", and 1e20 prints as "1e+20" and becomes
    // "1.0e+20".
    return exponent < 0 ? text + ".0" : text.insert(exponent, ".0");
}

}  // namespace

PgParam toPgParam(const QVariant& value) {
    if (value.isNull())
        return {};
    switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            // 17 significant digits let the double come back bit for bit.
            return {Float8Oid, QByteArray::number(value.toDouble(), 'g', 17), false, false};
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            // A bool goes as 0 or 1.
            return {Int8Oid, QByteArray::number(value.toLongLong()), false, false};
        case QMetaType::QDateTime: {
            const QDateTime dateTime = value.toDateTime();
            if (!dateTime.isValid())
                return {};
            return textParam(TimestampOid, isoDateTime(dateTime));
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            if (bytes.isNull())
                return {};
            // Only a null QByteArray binds NULL; an empty one binds an empty bytea, sent raw in
            // binary format.
            return {ByteaOid, bytes, false, true};
        }
        default:
            return textParam(0, value.toString());
    }
}

PgParam toPgParam(const QVariant& value, unsigned expected) {
    PgParam param = toPgParam(value);
    if (expected == 0)
        return param;
    // Type 0 here can only be NULL or text, since every other branch sets its own OID.
    if (param.type == 0)  // null or text
        param.type = expected;
    else if (expected == NumericOid && param.type == Float8Oid && std::isfinite(value.toDouble()))
        // A float goes as the numeric it meets, so that a comparison with a numeric column
        // can use the column's indexes; 15 digits, as the server converts a float itself.
        param = {NumericOid, QByteArray::number(value.toDouble(), 'g', 15), false, false};
    else if (isTextType(expected) && param.type != ByteaOid)
        param = {TextOid, param.type == Float8Oid ? floatText(value.toDouble()) : param.data, false,
                 false};
    return param;
}

FieldType fieldType(unsigned type) {
    switch (type) {
        case BoolOid:
        case Int2Oid:
        case Int4Oid:
        case Int8Oid:
            return FieldType::Integer;
        case NumericOid:
        case Float4Oid:
        case Float8Oid:
            return FieldType::Float;
        case TextOid:
            return FieldType::Memo;
        case DateOid:
        case TimestampOid:
        case TimestamptzOid:
            return FieldType::DateTime;
        case ByteaOid:
            return FieldType::Blob;
        default:  // varchar, bpchar, name and every other type read as text
            return FieldType::String;
    }
}

QVariant fromPgText(unsigned type, const char* text, int length) {
    const QByteArrayView bytes(text, length);
    switch (fieldType(type)) {
        case FieldType::Integer:
            // A boolean reads as 1 for "t" and 0 for anything else.
            return type == BoolOid ? qlonglong(bytes == "t") : bytes.toLongLong();
        case FieldType::Float:
            return bytes.toDouble();
        case FieldType::DateTime: {
            const QDateTime dateTime = parseTimestamp(QString::fromLatin1(bytes));
            // Text that does not parse as a date reads as NULL rather than an invalid QDateTime.
            return dateTime.isValid() ? QVariant(dateTime) : QVariant();
        }
        case FieldType::Blob:
            // PQunescapeBytea reads up to the terminating null, so length is not used here.
            return unescapeBytea(text);
        default:
            return QString::fromUtf8(bytes);
    }
}

}  // namespace db::postgres
