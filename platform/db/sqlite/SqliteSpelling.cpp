/*
 * Gives SQLite's wording for the SQL pieces that differ between databases, through one stateless
 * instance returned by spelling(). Sequences, concatenation and Oracle's text and date functions
 * become calls to the VELTA_ functions registered on each connection. Markers, the current time
 * and comparisons use SQLite's own syntax.
 */
#include "SqliteSpelling.h"

namespace db::sqlite {

namespace {

class SqliteSpelling : public Spelling {
public:
    QString parameter(int position) const override {
        // Numbered markers bind by index, so "?3" is parameter 3 wherever and however often it
        // appears.
        return QLatin1Char('?') + QString::number(position);
    }

    QString objectName(const QString& schema, const QString& name) const override {
        // Schema and name become one identifier whose text contains the dot, such as
        // VELTA.CLIENTE, quoted as a whole.
        return quotedName(schema.toUpper() + QLatin1Char('.') + name.toUpper());
    }

    QString routineName(const QString& schema, const QString& name) const override {
        // The dot becomes a double underscore, so ("velta", "x") gives VELTA__X.
        return schema.toUpper() + QStringLiteral("__") + name.toUpper();
    }

    QString currentDateTime() const override {
        // 'localtime' converts from UTC, which 'now' alone gives.
        return QStringLiteral("DATETIME('now', 'localtime')");
    }

    QString sessionUser() const override { return QStringLiteral("VELTA_SESSION_USER()"); }

    QString nextValue(const QString& schema, const QString& name) const override {
        const QString sequence = schema.isEmpty() ? name : schema + QLatin1Char('.') + name;
        // An empty schema gives the bare name. VELTA_NEXTVAL upper-cases the text when it runs.
        return functionCall(QStringLiteral("VELTA_NEXTVAL"), {textLiteral(sequence)});
    }

    QString concatenation(const QStringList& operands) const override {
        return functionCall(QStringLiteral("VELTA_CONCAT"), operands);
    }

    QString sameValue(const QString& a, const QString& b) const override {
        // IS treats two NULLs as equal, where = would give NULL.
        return a + QStringLiteral(" IS ") + b;
    }

    // SQLite has no row locks, so nothing is added to the query.
    QString rowLock() const override { return {}; }

    QString call(NativeFunction function, const QStringList& args) const override {
        switch (function) {
            case NativeFunction::Substring:
                return functionCall(QStringLiteral("VELTA_SUBSTR"), args);
            case NativeFunction::PadRight:
                return functionCall(QStringLiteral("VELTA_RPAD"), args);
            case NativeFunction::PadLeft:
                return functionCall(QStringLiteral("VELTA_LPAD"), args);
            case NativeFunction::Position:
                return functionCall(QStringLiteral("INSTR"), args);
            case NativeFunction::TextToDate:
                return functionCall(QStringLiteral("VELTA_TO_DATE"), args);
            case NativeFunction::ToText:
                return functionCall(QStringLiteral("VELTA_TO_CHAR"), args);
            case NativeFunction::ToNumber:
                // NUMERIC affinity turns numeric text into an integer or a real.
                return QStringLiteral("CAST(%1 AS NUMERIC)").arg(args.join(QStringLiteral(", ")));
        }
        Q_UNREACHABLE();
    }
};

}  // namespace

const Spelling& spelling() {
    // A function-local static is built once, on the first call.
    static const SqliteSpelling instance;
    return instance;
}

}  // namespace db::sqlite
