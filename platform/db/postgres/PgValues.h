#pragma once

#include <QByteArray>
#include <QVariant>

#include "platform/db/FieldType.h"

namespace db::postgres {

// Type OIDs of the built-in types, as fixed in the server's catalog.
enum TypeOid : unsigned {
    BoolOid = 16,
    ByteaOid = 17,
    NameOid = 19,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    TextOid = 25,
    Float4Oid = 700,
    Float8Oid = 701,
    BpcharOid = 1042,
    VarcharOid = 1043,
    DateOid = 1082,
    TimestampOid = 1114,
    TimestamptzOid = 1184,
    NumericOid = 1700,
};

// One bound parameter in the form PQexecParams takes it.
struct PgParam {
    unsigned type = 0;  // type OID; 0 lets the server infer the type from the statement
    QByteArray data;
    bool null = true;
    bool binary = false;
};

// A value as a parameter: null and empty text bind NULL; text goes untyped, integers and
// booleans as int8, floats as float8 with every digit, date-times as timestamp, bytes as
// binary bytea. Throws db::Error for text with a NUL character, which no text column holds.
PgParam toPgParam(const QVariant& value);

// The value as a parameter where the statement expects the given type (0: unknown). Where it
// expects text, a number or date goes as its text, as SQLite compares one with a text column:
// 7 as '7', 2.5 as '2.5', 7.0 as '7.0', a date as yyyy-MM-dd HH:mm:ss. A null or text value
// takes the expected type; any other value keeps its own.
PgParam toPgParam(const QVariant& value, unsigned expected);

// The field type of a result column of the given type OID.
FieldType fieldType(unsigned type);

// A result value in text format (null-terminated, length bytes) as the field type of its
// column reads: qlonglong, double, QDateTime (local, whole seconds), QByteArray or QString.
QVariant fromPgText(unsigned type, const char* text, int length);

}  // namespace db::postgres
