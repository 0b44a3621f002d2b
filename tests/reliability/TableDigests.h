#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace test {

// A digest of every table of a database, by table name: a hash of all its rows, each row
// with every column's type and value, taken in an order of their own so that a change of
// row order is no change.
class TableDigests {
public:
    // `rowsKept` limits the rows digested of a table (by its name, as SCHEMA.TABLE) to those
    // a native condition holds for, e.g. "\"ID\" <> 7" to leave out the row a test changes.
    explicit TableDigests(db::Connection& connection, const QMap<QString, QString>& rowsKept = {});

    // The names of the tables whose digests differ from the other's, or that only one has.
    QStringList changedSince(const TableDigests& before) const;

private:
    QMap<QString, QByteArray> digests_;
};

}  // namespace test
