#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace db::sqlite {

// The shared database's stored routines on one SQLite connection: C++ functions registered
// under their native names (SCHEMA__PACKAGE__ROUTINE) with this object as their user data.
// It holds the session state the routines keep (enabled role, current company), so it must
// live as long as the connection is used.
class SqliteRoutines {
public:
    SqliteRoutines(sqlite3* db, QString sessionUser);
    SqliteRoutines(const SqliteRoutines&) = delete;
    SqliteRoutines& operator=(const SqliteRoutines&) = delete;

private:
    // A routine takes its arguments as null, qlonglong, double, QString or QByteArray and
    // answers one of those; it reports a failure by throwing db::Error.
    using Routine = QVariant (SqliteRoutines::*)(const QVariantList& args);
    using Function = void (*)(sqlite3_context*, int, sqlite3_value**);

    template <Routine routine>
    static void invoke(sqlite3_context* context, int argumentCount, sqlite3_value** arguments);
    void registerFunction(const char* name, int argumentCount, bool deterministic,
                          Function function);

    QVariant setRole(const QVariantList& args);
    QVariant setNlsParameters(const QVariantList& args);
    QVariant setEmpresa(const QVariantList& args);
    QVariant getEmpresa(const QVariantList& args);
    QVariant getNoInsert(const QVariantList& args);
    QVariant getNoUpdate(const QVariantList& args);
    QVariant getNoDelete(const QVariantList& args);
    QVariant converteNumeroEmHoras(const QVariantList& args);
    QVariant mensagemErro(const QVariantList& args);
    QVariant gravaInconsistencia(const QVariantList& args);
    QVariant zeraInconsistencia(const QVariantList& args);

    // The session user's flag in VELTA.PERMISSAO_USUARIO; null when the user has no row.
    QVariant permission(const char* column) const;

    sqlite3* db_;
    QString sessionUser_;
    QString role_;
    QVariant empresa_;
};

}  // namespace db::sqlite
