/*
 * Builds the parameter lines the host hands to the module and stores them in the session table.
 * handOverParams copies the host's connection parameters: PASSWORD lines are dropped and, for
 * PostgreSQL, the SERVER NAME connection string is rebuilt by withoutPassword, which parses it
 * with libpq and re-quotes each kept value. LANGUAGE and DEFAULT COMPANY lines are then appended.
 * writeHandOver turns each resulting NAME=value line into one row.
 */
#include "HandOver.h"

#include <libpq-fe.h>

#include "platform/db/Statement.h"

namespace apphost {
namespace {

// Backslashes are escaped before quotes; the other order would double the backslash added for each
// quote. Example: a'b becomes 'a\'b'.
QString quotedValue(QString value) {
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    value.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

// A libpq connection string without its password; empty when it cannot be read.
QString withoutPassword(const QString& conninfo) {
    char* error = nullptr;
    // On a malformed string libpq returns null and allocates the message in error, which PQfreemem
    // releases.
    PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
    if (!options) {
        PQfreemem(error);
        return QString();
    }
    QStringList kept;
    // The array ends at a null keyword and lists every keyword libpq knows, with val null when
    // unset, so only values that were actually given are kept. Example: "host=db password=s" gives
    // "host='db'".
    for (const PQconninfoOption* option = options; option->keyword; ++option) {
        if (option->val && *option->val && qstrcmp(option->keyword, "password") != 0)
            kept << QLatin1String(option->keyword) + QLatin1Char('=') +
                        quotedValue(QString::fromUtf8(option->val));
    }
    PQconninfoFree(options);
    return kept.join(QLatin1Char(' '));
}

}  // namespace

QStringList handOverParams(const QStringList& connectParams, int language, int company) {
    const bool postgres = db::paramValue(connectParams, QStringLiteral("DRIVER"))
                              .compare(QLatin1String("POSTGRES"), Qt::CaseInsensitive) == 0;
    QStringList params;
    for (const QString& line : connectParams) {
        // The name is the text before the first '=', trimmed and upper-cased, so "password = x" is
        // also dropped.
        const QString name = line.section(QLatin1Char('='), 0, 0).trimmed().toUpper();
        if (name == QLatin1String("PASSWORD"))
            continue;
        if (postgres && name == QLatin1String("SERVER NAME"))
            params << QStringLiteral("SERVER NAME=") +
                          withoutPassword(line.section(QLatin1Char('='), 1));
        else
            params << line;
    }
    params << QStringLiteral("LANGUAGE=%1").arg(language)
           << QStringLiteral("DEFAULT COMPANY=%1").arg(company);
    return params;
}

void writeHandOver(db::Database& database, const QStringList& params) {
    db::Statement statement(database.alias());
    // Clears only rows whose name starts with the handed-over prefix.
    statement.setSql({QStringLiteral("delete velta.velta_session where name like '*BDE*%'")});
    statement.execute();
    statement.setSql({QStringLiteral("insert into velta.velta_session (name, c_value, n_value)"),
                      QStringLiteral("values (:name, :c_value, :n_value)")});
    for (int order = 0; order < params.size(); ++order) {
        const QString& line = params[order];
        // For a line without '=', equals is -1; left(-1) then gives the whole line as the name and
        // mid(0) gives it as the value too.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        statement.param(QStringLiteral("name"))
            .setAsString(QStringLiteral("*BDE*") + line.left(equals));
        statement.param(QStringLiteral("c_value")).setAsString(line.mid(equals + 1));
        // The position is stored 1-based, so the first line's row holds 1.
        statement.param(QStringLiteral("n_value")).setAsInteger(order + 1);
        statement.execute();
    }
}

}  // namespace apphost
