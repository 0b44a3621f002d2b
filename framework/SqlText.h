#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// The one place where SQL text is built from what the user chose or typed: the marker lines
// that say where a condition and the ORDER BY part go, quoted names, and literals. A value
// enters SQL only through a literal written here: quoted text, a date that was read as one,
// a number that reads as one.
namespace SqlText {

// The comment lines that mark where a filter's or a search's WHERE clause goes and where the
// ORDER BY part of a query begins; the framework owns everything from the ORDER BY marker on.
inline const QString kClausulaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kClausulaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// A value that cannot be written as the literal asked for; the message says why.
class InvalidValue : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// True when the line holds the marker outside quoted text, so that a typed value or a name
// that happens to hold the marker's text is never taken for it.
bool holdsMarker(const QString& line, const QString& marker);

// The name between double quotes, any double quote inside it doubled.
QString quotedName(const QString& name);

// The text between single quotes, any single quote inside it doubled. A NUL character
// cannot be written in SQL text: InvalidValue.
QString textLiteral(const QString& text);

// The typed date (day/month/year, blanks around it allowed) through the database's date
// conversion: TO_DATE('dd/mm/yyyy', 'DD/MM/YYYY'). InvalidValue when it is no date.
QString dateLiteral(const QString& typed);

// The typed number (blanks around it allowed) when it reads as an SQL number: an optional
// sign, digits, and optionally a point followed by digits. InvalidValue otherwise.
QString numberLiteral(const QString& typed);

// The query's lines ordered by a column: the ORDER BY part is cut off (from the last ORDER BY
// marker, unless that is the first line), the WHERE marker is added when the text has none,
// then the ORDER BY marker and "ORDER BY" with the quoted column name and the direction,
// when one is given.
QStringList orderedBy(QStringList sql, const QString& fieldName, const QString& direction = {});

// The query's lines with condition (lines starting with WHERE) at the WHERE marker. What
// followed the last WHERE marker up to the ORDER BY marker (an earlier condition) is
// replaced; without a WHERE marker, the marker and the condition go before the ORDER BY
// part, or at the end when there is none.
QStringList withCondition(QStringList sql, const QStringList& condition);

// The query's lines without the condition at its last WHERE marker (that marker included);
// the ORDER BY part stays at the end.
QStringList withoutCondition(QStringList sql);

// True when the query has a WHERE clause of its own at its outermost level (outside
// parentheses, literals and comments): a condition added at the WHERE marker must then
// join it with AND instead of starting a WHERE clause.
bool hasCondition(const QStringList& sql);

}  // namespace SqlText
