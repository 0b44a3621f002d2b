#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <utility>
#include <vector>

#include "platform/db/sqlite/SqliteConnection.h"

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace schema {

// The shared database's stored routines on one SQLite connection: C++ functions registered
// under their native names (SCHEMA__PACKAGE__ROUTINE) with this object as their user data.
// It holds the session state the routines keep (role check challenge, enabled role, current
// company), so the connection keeps it as long as it is open.
class SqliteRoutines : public db::sqlite::ConnectionExtension {
public:
    SqliteRoutines(sqlite3* db, QString sessionUser);
    // Drops the functions again, so that a handle that outlives this object (one taken over
    // from the program that opened it) never calls into it.
    ~SqliteRoutines() override;
    SqliteRoutines(const SqliteRoutines&) = delete;
    SqliteRoutines& operator=(const SqliteRoutines&) = delete;

    // True when the routines are registered on db already, as on a handle taken over from the
    // program that opened it: that program's routines, and their session state, stay.
    static bool registeredOn(sqlite3* db);

private:
    // A routine takes its arguments as null, qlonglong, double, QString or QByteArray and
    // answers one of those; it reports a failure by throwing db::Error.
    using Routine = QVariant (SqliteRoutines::*)(const QVariantList& args);
    using Function = void (*)(sqlite3_context*, int, sqlite3_value**);

    template <Routine routine>
    static void invoke(sqlite3_context* context, int argumentCount, sqlite3_value** arguments);
    void registerFunction(const char* name, int argumentCount, bool deterministic,
                          Function function);
    void unregisterFunctions();

    QVariant salPapel(const QVariantList& args);
    QVariant desafioPapel(const QVariantList& args);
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
    std::vector<std::pair<const char*, int>> registered_;  // name and argument count
    QString sessionUser_;
    QString role_;
    QString challenge_;  // of the role check, until a check uses it
    QVariant empresa_;
};

}  // namespace schema
