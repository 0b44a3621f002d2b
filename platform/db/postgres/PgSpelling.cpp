/*
 * Builds the PostgreSQL form of each SQL piece the shared layer asks for: numbered `$n` markers,
 * upper-cased quoted names, and PostgreSQL functions and casts in place of the generic ones.
 * `spelling()` hands out one shared instance, from which `PgConnection` builds its dialect.
 */
#include "PgSpelling.h"

namespace db::postgres {

namespace {

class PgSpelling : public Spelling {
public:
    QString parameter(int position) const override {
        // Position 3 gives "$3"; the server numbers markers from 1.
        return QLatin1Char('$') + QString::number(position);
    }

    QString objectName(const QString& schema, const QString& name) const override {
        // Both parts are upper-cased before quoting, so names given in any case reach the same
        // upper-case object.
        return quotedName(schema.toUpper()) + QLatin1Char('.') + quotedName(name.toUpper());
    }

    QString routineName(const QString& schema, const QString& name) const override {
        return objectName(schema, name);
    }

    QString currentDateTime() const override { return QStringLiteral("LOCALTIMESTAMP(0)"); }

    QString sessionUser() const override { return QStringLiteral("UPPER(SESSION_USER)"); }

    QString nextValue(const QString& schema, const QString& name) const override {
        // With no schema the name stays unqualified and the server's search path resolves it;
        // NEXTVAL takes the sequence as a text literal.
        const QString sequence = schema.isEmpty() ? quotedName(name) : objectName(schema, name);
        return functionCall(QStringLiteral("NEXTVAL"), {textLiteral(sequence)});
    }

    QString concatenation(const QStringList& operands) const override {
        return functionCall(QStringLiteral("CONCAT"), operands);
    }

    QString sameValue(const QString& a, const QString& b) const override {
        // Unlike `=`, this is true when both sides are NULL.
        return a + QStringLiteral(" IS NOT DISTINCT FROM ") + b;
    }

    QString rowLock() const override { return QStringLiteral("FOR UPDATE"); }

    QString call(NativeFunction function, const QStringList& args) const override {
        switch (function) {
            case NativeFunction::Substring:
                return functionCall(QStringLiteral("SUBSTR"), args);
            case NativeFunction::PadRight:
                return functionCall(QStringLiteral("RPAD"), args);
            case NativeFunction::PadLeft:
                return functionCall(QStringLiteral("LPAD"), args);
            case NativeFunction::Position:
                return functionCall(QStringLiteral("STRPOS"), args);
            case NativeFunction::TextToDate:
                // The cast drops the time zone and fractional seconds that TO_TIMESTAMP carries.
                return QStringLiteral("CAST(%1 AS TIMESTAMP(0))")
                    .arg(functionCall(QStringLiteral("TO_TIMESTAMP"), args));
            case NativeFunction::ToText:
                // One argument is a plain cast; a second one is a format for TO_CHAR.
                if (args.size() == 1)
                    return QStringLiteral("CAST(%1 AS TEXT)").arg(args.front());
                return functionCall(QStringLiteral("TO_CHAR"), args);
            case NativeFunction::ToNumber:
                return QStringLiteral("CAST(%1 AS NUMERIC)").arg(args.join(QStringLiteral(", ")));
        }
        Q_UNREACHABLE();
    }
};

}  // namespace

const Spelling& spelling() {
    // The function-local static is built once, on first call, even when several threads call at
    // once.
    static const PgSpelling instance;
    return instance;
}

}  // namespace db::postgres
