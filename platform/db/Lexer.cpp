/*
 * Splits SQL text into tokens with one forward scanner: each step looks at the current character,
 * picks a token kind and jumps to that token's end, so the token texts joined together give back
 * the input exactly. Literals, quoted names and comments are taken whole, so a colon inside them
 * never counts as a parameter. Every fault throws db::Error with an excerpt that locates it.
 */
#include "Lexer.h"

#include "Error.h"

namespace db {

namespace {

bool isWordStart(QChar c) {
    return c.isLetter() || c == u'_';
}
bool isWordPart(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

class Scanner {
public:
    explicit Scanner(const QString& sql) : sql_(sql) {}

    std::vector<Token> run() {
        std::vector<Token> tokens;
        while (pos_ < sql_.size())
            tokens.push_back(next());
        return tokens;
    }

private:
    // Past the end this yields a null QChar, so lookahead tests such as at(pos_ + 1) just fail
    // instead of reading out of range.
    QChar at(qsizetype i) const { return i < sql_.size() ? sql_[i] : QChar(); }

    Token take(TokenKind kind, qsizetype end) {
        Token token{kind, sql_.mid(pos_, end - pos_), pos_};
        pos_ = end;
        return token;
    }

    qsizetype skipWhile(qsizetype i, bool (*accept)(QChar)) const {
        while (i < sql_.size() && accept(sql_[i]))
            ++i;
        return i;
    }

    // End of a literal opened at pos_ by `quote`, where a doubled quote stands for itself.
    qsizetype quotedEnd(QChar quote, const char* what) const {
        // A doubled quote is skipped as one character: in 'it''s' the first quote of the pair is
        // matched, the second is jumped over, and the scan ends after the final quote.
        for (qsizetype i = pos_ + 1; i < sql_.size(); ++i) {
            if (sql_[i] != quote)
                continue;
            if (at(i + 1) == quote) {
                ++i;
                continue;
            }
            return i + 1;
        }
        throw Error(QStringLiteral("Unterminated %1 in SQL %2")
                        .arg(QLatin1String(what), excerptAt(sql_, pos_)));
    }

    qsizetype numberEnd() const {
        qsizetype i = skipWhile(pos_, [](QChar c) { return c.isDigit(); });
        // A fraction needs a digit after the dot, so in 1.x the number is just 1 and the dot
        // becomes a symbol.
        if (at(i) == u'.' && at(i + 1).isDigit())
            i = skipWhile(i + 1, [](QChar c) { return c.isDigit(); });
        // An exponent counts only with digits after it: 1.5e-3 is one number, while in 1e the e
        // starts a word. Skipping from i + 2 suits both shapes, since i + 1 holds either a digit
        // or the sign.
        if ((at(i) == u'e' || at(i) == u'E') &&
            (at(i + 1).isDigit() ||
             ((at(i + 1) == u'+' || at(i + 1) == u'-') && at(i + 2).isDigit())))
            i = skipWhile(i + 2, [](QChar c) { return c.isDigit(); });
        return i;
    }

    Token next() {
        const QChar c = sql_[pos_];
        if (c.isSpace())
            return take(TokenKind::Space, skipWhile(pos_, [](QChar x) { return x.isSpace(); }));
        // A line comment stops before its newline, which then starts a Space token.
        if (c == u'-' && at(pos_ + 1) == u'-') {
            qsizetype end = sql_.indexOf(u'\n', pos_);
            return take(TokenKind::Comment, end < 0 ? sql_.size() : end);
        }
        if (c == u'/' && at(pos_ + 1) == u'*') {
            qsizetype end = sql_.indexOf(QStringLiteral("*/"), pos_ + 2);
            if (end < 0)
                throw Error(
                    QStringLiteral("Unterminated comment in SQL %1").arg(excerptAt(sql_, pos_)));
            return take(TokenKind::Comment, end + 2);
        }
        if (c == u'\'')
            return take(TokenKind::String, quotedEnd(c, "string literal"));
        if (c == u'"')
            return take(TokenKind::QuotedName, quotedEnd(c, "quoted name"));
        if (c.isDigit() || (c == u'.' && at(pos_ + 1).isDigit()))
            return take(TokenKind::Number, numberEnd());
        if (isWordStart(c))
            return take(TokenKind::Word, skipWhile(pos_, isWordPart));
        // Only a colon followed by a word character opens a parameter; the token keeps the colon's
        // position, but its text loses the colon.
        if (c == u':' && (isWordPart(at(pos_ + 1)))) {
            Token token = take(TokenKind::Parameter, skipWhile(pos_ + 1, isWordPart));
            token.text.remove(0, 1);
            return token;
        }
        // Two-character operators are tried before the one-character fallback, which takes any
        // other character, unknown punctuation included.
        static const QStringList pairs = {"||", "<>", "!=", "<=", ">=", "^="};
        for (const QString& pair : pairs)
            if (QStringView(sql_).mid(pos_, 2) == pair)
                return take(TokenKind::Symbol, pos_ + 2);
        return take(TokenKind::Symbol, pos_ + 1);
    }

    const QString& sql_;
    qsizetype pos_ = 0;
};

}  // namespace

QString excerptAt(const QString& sql, qsizetype position) {
    constexpr qsizetype kBefore = 20;
    constexpr qsizetype kLength = 50;
    // Example: position 100 in a 300-character text takes characters 80 to 129, puts them on one
    // line, adds ellipses on both sides and reports position 101, counted from one.
    const qsizetype from = qMax<qsizetype>(0, position - kBefore);
    QString excerpt = sql.mid(from, kLength).simplified();
    if (from > 0)
        excerpt.prepend(QStringLiteral("..."));
    if (from + kLength < sql.size())
        excerpt.append(QStringLiteral("..."));
    return QStringLiteral("at position %1: \"%2\"").arg(position + 1).arg(excerpt);
}

std::vector<Token> tokenize(const QString& sql) {
    return Scanner(sql).run();
}

QStringList parameterNames(const QString& sql) {
    QStringList names;
    for (const Token& token : tokenize(sql)) {
        if (token.kind != TokenKind::Parameter)
            continue;
        // Names compare without case, so :Id after :ID adds nothing and the first spelling stays.
        const bool known = std::any_of(names.cbegin(), names.cend(), [&](const QString& name) {
            return name.compare(token.text, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            names << token.text;
    }
    return names;
}

}  // namespace db
