/*
 * Takes a SHA-256 digest of every base table in a database, so that a test can tell which tables a
 * step changed. The constructor lists the tables from the backend's catalog and digests the rows
 * of each one, optionally limited by a condition for that table, and keeps each digest by name.
 * changedSince compares two such snapshots. Each row is encoded with its types and lengths, and
 * the rows are sorted before hashing, so row order never changes a digest.
 */
#include "TableDigests.h"

#include <QCryptographicHash>
#include <algorithm>

#include "platform/db/Driver.h"

namespace test {
namespace {

// Each table's name as SCHEMA.TABLE, with the name as the backend's SQL writes it.
QMap<QString, QString> tableNames(db::Connection& connection) {
    const QString sql = connection.backend() == db::Backend::Sqlite
                            ? QStringLiteral(
                                  "SELECT name, '\"' || name || '\"' FROM sqlite_master "
                                  "WHERE type = 'table'")
                            : QStringLiteral(
                                  "SELECT table_schema || '.' || table_name, "
                                  "format('%I.%I', table_schema, table_name) "
                                  "FROM information_schema.tables WHERE table_type = 'BASE TABLE' "
                                  "AND table_schema NOT IN ('pg_catalog', 'information_schema')");
    auto cursor = connection.prepare({sql, {}});
    cursor->execute();
    QMap<QString, QString> names;
    while (cursor->fetch())
        names.insert(cursor->value(0).toString(), cursor->value(1).toString());
    return names;
}

// Each value with its type, so that NULL, an empty text and a number stay apart.
QByteArray rowText(const db::Cursor& cursor) {
    QByteArray text;
    for (int column = 0; column < cursor.columnCount(); ++column) {
        const QVariant value = cursor.value(column);
        const QByteArray bytes = value.typeId() == QMetaType::QByteArray
                                     ? value.toByteArray()
                                     : value.toString().toUtf8();
        // A NULL is written with type -1 and an empty text, so it becomes "-1:0:|", which differs
        // from an empty string's "<type id>:0:|". The length prefix keeps a value that contains
        // '|' from imitating two columns.
        text += QByteArray::number(value.isNull() ? -1 : value.typeId()) + ':' +
                QByteArray::number(bytes.size()) + ':' + bytes + '|';
    }
    return text;
}

QByteArray tableDigest(db::Connection& connection, const QString& table, const QString& condition) {
    // An empty condition digests every row of the table.
    const QString where = condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition;
    auto cursor = connection.prepare({QStringLiteral("SELECT * FROM ") + table + where, {}});
    cursor->execute();
    QList<QByteArray> rows;
    while (cursor->fetch())
        rows << rowText(*cursor);
    // Sorting makes the hash independent of the order the query returns rows in. Duplicate rows
    // are each still hashed.
    std::sort(rows.begin(), rows.end());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QByteArray& row : rows)
        hash.addData(row);
    return hash.result();
}

}  // namespace

TableDigests::TableDigests(db::Connection& connection, const QMap<QString, QString>& rowsKept) {
    const QMap<QString, QString> names = tableNames(connection);
    for (auto table = names.begin(); table != names.end(); ++table)
        digests_.insert(table.key(),
                        tableDigest(connection, table.value(), rowsKept.value(table.key())));
}

QStringList TableDigests::changedSince(const TableDigests& before) const {
    QStringList changed;
    for (auto table = digests_.begin(); table != digests_.end(); ++table)
        if (before.digests_.value(table.key()) != table.value())
            changed << table.key();
    // This loop catches tables that before had and this snapshot no longer has.
    for (auto table = before.digests_.begin(); table != before.digests_.end(); ++table)
        if (!digests_.contains(table.key()))
            changed << table.key();
    return changed;
}

}  // namespace test
