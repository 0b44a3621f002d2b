/*
 * Builds SQL text from user choices: quoted names, checked literals that throw InvalidValue on bad
 * input, and edits to a query held as a list of lines around the WHERE and ORDER BY marker
 * comments. The markers are found by lastLineWith, which uses holdsMarker so that quoted text
 * holding a marker's characters is ignored. withCondition and withoutCondition share
 * withoutConditionAndOrder, while orderedBy does its own cut. hasCondition reads the tokens from
 * the platform lexer rather than the raw lines.
 */
#include "SqlText.h"

#include <QDate>
#include <QRegularExpression>

#include "host/RegionalSettings.h"
#include "platform/db/Lexer.h"

namespace SqlText {

namespace {

// Each quote inside is doubled before the text is wrapped; for example, a'b with a single quote
// gives 'a''b'.
QString quoted(QString text, QChar quote) {
    return quote + text.replace(quote, QString(2, quote)) + quote;
}

// The index of the last line that holds the marker; -1 when none does.
qsizetype lastLineWith(const QStringList& sql, const QString& marker) {
    // The scan runs from the end, so when several lines hold the marker, the last one is found.
    for (qsizetype line = sql.size() - 1; line >= 0; --line)
        if (holdsMarker(sql[line], marker))
            return line;
    return -1;
}

bool anyLineWith(const QStringList& sql, const QString& marker) {
    return lastLineWith(sql, marker) >= 0;
}

void invalid(const QString& message) {
    throw InvalidValue(message.toStdString());
}

}  // namespace

// Quotes open and close by pairs: a doubled quote inside quoted text closes and opens again.
bool holdsMarker(const QString& line, const QString& marker) {
    // openQuote is the quote character of the text now open, or null outside quotes. In 'it''s',
    // the second quote closes the text and the third opens it again, so s is still read as quoted.
    QChar openQuote;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar each = line[at];
        if (!openQuote.isNull()) {
            if (each == openQuote)
                openQuote = QChar();
        } else if (each == u'\'' || each == u'"') {
            openQuote = each;
        } else if (QStringView(line).sliced(at).startsWith(marker)) {
            return true;
        }
    }
    return false;
}

QString quotedName(const QString& name) {
    return quoted(name, u'"');
}

QString textLiteral(const QString& text) {
    if (text.contains(QChar(0)))
        invalid(QStringLiteral("O texto contém um caractere nulo e não pode ser pesquisado."));
    return quoted(text, u'\'');
}

QString dateLiteral(const QString& typed) {
    // The d/M/yyyy format accepts one- or two-digit day and month, as in 5/3/2024. A day that does
    // not exist, such as 31/2, reads as invalid.
    const QDate date = QDate::fromString(typed.trimmed(), QStringLiteral("d/M/yyyy"));
    if (!date.isValid())
        invalid(QStringLiteral("'%1' não é uma data válida. Formato válido: DD/MM/AAAA")
                    .arg(typed.trimmed()));
    return QStringLiteral("TO_DATE(%1, 'DD/MM/YYYY')")
        .arg(textLiteral(RegionalSettings::dateToText(date)));
}

QString numberLiteral(const QString& typed) {
    // Compiled once. For example, -12.5 and +7 match, but 1e3, .5 and 1,5 do not.
    static const QRegularExpression sqlNumber(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    const QString number = typed.trimmed();
    if (!sqlNumber.match(number).hasMatch())
        invalid(QStringLiteral("'%1' não é um número válido.").arg(number));
    return number;
}

QStringList orderedBy(QStringList sql, const QString& fieldName, const QString& direction) {
    // This is checked on the whole text, before the ORDER BY part is cut.
    const bool hasWhere = anyLineWith(sql, kClausulaWhere);
    const qsizetype orderBy = lastLineWith(sql, kClausulaOrderBy);
    if (orderBy > 0)
        sql.resize(orderBy);
    if (!hasWhere)
        sql << kClausulaWhere;
    sql << kClausulaOrderBy;
    // Field NOME with direction DESC gives ORDER BY "NOME" DESC; an empty direction leaves only
    // the quoted name.
    QString line = QStringLiteral("ORDER BY ") + quotedName(fieldName);
    if (!direction.isEmpty())
        line += QLatin1Char(' ') + direction;
    sql << line;
    return sql;
}

namespace {

// The query's lines cut before its ORDER BY part and its condition, and the ORDER BY part.
std::pair<QStringList, QStringList> withoutConditionAndOrder(QStringList sql) {
    QStringList orderPart;
    const qsizetype orderBy = lastLineWith(sql, kClausulaOrderBy);
    // The ORDER BY part starts at the marker line itself, so the marker is kept with it.
    if (orderBy > 0) {
        orderPart = sql.mid(orderBy);
        sql.resize(orderBy);
    }
    const qsizetype where = lastLineWith(sql, kClausulaWhere);
    // Cutting at the WHERE marker drops the marker and the old condition after it; withCondition
    // writes the marker back.
    if (where > 0)
        sql.resize(where);
    return {sql, orderPart};
}

}  // namespace

QStringList withCondition(QStringList sql, const QStringList& condition) {
    auto [query, orderPart] = withoutConditionAndOrder(std::move(sql));
    // For example, [SELECT *, WHERE marker, WHERE A=1, ORDER BY marker, ORDER BY X] with the
    // condition [WHERE B=2] becomes [SELECT *, WHERE marker, WHERE B=2, ORDER BY marker, ORDER BY
    // X].
    return query << kClausulaWhere << condition << orderPart;
}

QStringList withoutCondition(QStringList sql) {
    auto [query, orderPart] = withoutConditionAndOrder(std::move(sql));
    return query << orderPart;
}

bool hasCondition(const QStringList& sql) {
    // depth counts the open parentheses, so the WHERE of a subquery, at depth 1 or more, is passed
    // over.
    int depth = 0;
    for (const db::Token& token : db::tokenize(sql.join(QLatin1Char('\n')))) {
        if (token.kind == db::TokenKind::Symbol && token.text == QLatin1String("("))
            ++depth;
        else if (token.kind == db::TokenKind::Symbol && token.text == QLatin1String(")"))
            --depth;
        else if (depth == 0 && token.kind == db::TokenKind::Word &&
                 token.text.compare(QLatin1String("WHERE"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

}  // namespace SqlText
