#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <stdexcept>

#include "platform/db/Database.h"

namespace apphost {

// The SQLite file of the demo database: velta/velta-demo.sqlite in the user's data folder.
QString defaultDemoDatabasePath();

// A mistake on the command line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A database to open: its connection parameters, and the name messages give it (never a
// connection string, which may hold a password).
struct DatabaseTarget {
    QStringList params;
    QString name;
};

// The command-line choice of a database: --db PATH, an SQLite file (the demo file by
// default; its folder is created), or --pg CONNINFO, a PostgreSQL database.
class DatabaseOptions {
public:
    DatabaseOptions();
    void addTo(QCommandLineParser& parser) const;
    // Throws UsageError when both are given.
    DatabaseTarget target(const QCommandLineParser& parser) const;

private:
    QCommandLineOption sqlite_;
    QCommandLineOption postgres_;
};

// Connects the database; an empty one gets the schema, and a register without companies the
// demo data, the role's password coming from the installation settings (made there when
// missing). Tells out what it created. A demo data load that failed before left no rows
// behind, so it is simply tried again. A database that holds anything else (another
// application's) is refused with db::Error and left unchanged. A failure to open or read
// the database is a db::Error "cannot open NAME: why".
void openDemoDatabase(db::Database& database, const DatabaseTarget& target, QTextStream& out);

}  // namespace apphost
