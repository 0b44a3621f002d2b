#pragma once

#include <QString>
#include <QStringList>

namespace db {

// Functions whose native form differs between databases, named by what they do.
enum class NativeFunction {
    Substring,   // (text, start [, length]): start 1-based, a negative one counts from the end
    PadRight,    // (text, length [, fill]): exactly length characters, cut or filled
    PadLeft,     // (text, length [, fill])
    Position,    // (text, part): 1-based position of part in text, 0 when it is not there
    TextToDate,  // (text, picture): a date and time in whole seconds
    ToText,      // (value [, picture])
    ToNumber,    // (text)
};

// How one database writes what differs between databases. Each driver supplies one; the
// shared rewriter asks it and never which database it serves. Every answer is native SQL.
class Spelling {
public:
    virtual ~Spelling() = default;

    // The marker of the positional parameter at position (1-based).
    virtual QString parameter(int position) const = 0;
    // A name exactly as written, letter case kept.
    virtual QString quotedName(const QString& name) const;
    // A table, view or sequence of a schema, as the schema scripts create it.
    virtual QString objectName(const QString& schema, const QString& name) const = 0;
    // A stored routine of a schema, ready for an argument list in parentheses.
    virtual QString routineName(const QString& schema, const QString& name) const = 0;
    // The local date and time now, in whole seconds.
    virtual QString currentDateTime() const = 0;
    // The session's user name in upper case.
    virtual QString sessionUser() const = 0;
    // Draws the next value of the sequence schema.name.
    virtual QString nextValue(const QString& schema, const QString& name) const = 0;
    // The operands' texts joined, a NULL operand counting as an empty text.
    virtual QString concatenation(const QStringList& operands) const = 0;
    // True when a equals b, and when both are NULL.
    virtual QString sameValue(const QString& a, const QString& b) const = 0;
    virtual QString call(NativeFunction function, const QStringList& args) const = 0;
    // The clause that locks the rows a SELECT reads until the transaction ends (Oracle's
    // FOR UPDATE); empty where a writing transaction holds the whole database already.
    virtual QString rowLock() const = 0;

    // A text as a string literal, inner quotes doubled.
    static QString textLiteral(const QString& text);

protected:
    // function(arg1, arg2, ...)
    static QString functionCall(const QString& function, const QStringList& args);
};

}  // namespace db
