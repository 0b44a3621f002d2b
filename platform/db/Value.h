#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

// The nearest integer; throws db::Error for a number no integer holds (too large, NaN).
qlonglong roundedInteger(double number);

// Conversions of a stored value as fields and parameters read it: a null reads as empty
// text, 0, or an invalid date; a number no integer holds throws db::Error.
QString toText(const QVariant& value);
qlonglong toInteger(const QVariant& value);
double toFloat(const QVariant& value);
QDateTime toDateTime(const QVariant& value);

// The text form dates take in SQLite and in bound parameters: yyyy-MM-dd HH:mm:ss.
QString isoDateTime(const QDateTime& value);
QDateTime parseIsoDateTime(const QString& text);

}  // namespace db
