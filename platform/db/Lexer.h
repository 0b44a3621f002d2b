#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace db {

enum class TokenKind {
    Word,        // keyword or unquoted identifier
    QuotedName,  // "Name"
    String,      // 'text', quotes kept
    Number,
    Parameter,  // :name, text without the colon
    Symbol,     // ( ) , . ; and operators
    Space,
    Comment,
};

struct Token {
    TokenKind kind;
    QString text;
    qsizetype position = 0;  // of the token's first character in the SQL text
};

// Splits Oracle-dialect SQL into tokens, respecting string literals, quoted names and
// comments. Throws db::Error on an unterminated literal, name or comment.
std::vector<Token> tokenize(const QString& sql);

// A short piece of sql around position, on one line, for error texts: where the fault is,
// never the whole statement.
QString excerptAt(const QString& sql, qsizetype position);

// The names of the :name parameters outside literals and comments, each once, in order of
// first appearance.
QStringList parameterNames(const QString& sql);

}  // namespace db
