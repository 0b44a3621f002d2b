#pragma once

#include <QString>
#include <QTest>
#include <memory>

#include "platform/db/Database.h"

namespace test {

// A fresh, empty database of one backend with the schema installed, registered under an
// alias ("Data_Base" by default) for the life of the object. SQLite lives in a temporary
// file; PostgreSQL gets a new database on the server named by VELTA_TEST_PG, dropped again
// at the end.
class TestDatabase {
public:
    enum Content { Empty, Schema, DemoData };

    explicit TestDatabase(db::Backend backend, Content content = Schema,
                          const QString& alias = QStringLiteral("Data_Base"));
    ~TestDatabase();

    db::Database& database() { return *database_; }
    db::Connection& connection() { return *handle_; }
    // The parameter list that connects by itself to the same database.
    QStringList connectParams() const { return params_; }
    db::Backend backend() const { return backend_; }

    // Creates the test's own table VELTA.AMOSTRA (ID NUMBER, NOME text of 50, TEXTO large
    // text, DATA date and time, FOTO blob, QUANTIDADE integer), with `rows` rows numbered
    // from 1 and named "nome N".
    void createSampleTable(int rows = 0);

private:
    db::Backend backend_;
    QString pgName_;
    QStringList params_;
    std::unique_ptr<db::Connection> handle_;
    std::unique_ptr<db::Database> database_;
};

// True when PostgreSQL tests can run (VELTA_TEST_PG holds a connection string).
bool postgresAvailable();

// PostgreSQL: the server drops the session of a connection to it, as when an administrator
// ends it or the server restarts; returns once the session is gone.
void dropServerSession(db::Connection& connection);

// For each backend that can run, calls addRows(backend, prefix) where prefix is "sqlite/" or
// "postgres/", to name the rows of a data function that has a "backend" column.
template <typename AddRows>
void forEachBackend(AddRows addRows) {
    addRows(db::Backend::Sqlite, QStringLiteral("sqlite/"));
    if (postgresAvailable())
        addRows(db::Backend::Postgres, QStringLiteral("postgres/"));
}
// Rows named "sqlite" and "postgres" for a test that needs nothing else from its data.
void addBackendRows();

}  // namespace test

Q_DECLARE_METATYPE(db::Backend)
