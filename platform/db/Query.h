#pragma once

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "DataSet.h"
#include "Database.h"
#include "Statement.h"
#include "UpdateSql.h"

namespace db {

// A dataset over a statement on a database found by alias. Its rows are read in packets as
// they are needed; posts and deletes stay in memory as cached updates until they are
// applied through the update object.
class Query : public DataSet, public DatabaseClient {
public:
    explicit Query(const QString& databaseName = QStringLiteral("Data_Base"));
    ~Query() override;

    const QString& databaseName() const { return databaseName_; }
    const QStringList& sql() const { return statement_.sql(); }
    // Closes the query; parameters of the same name keep their values.
    void setSql(const QStringList& lines);
    Param& param(const QString& name) { return statement_.param(name); }
    const std::vector<Param>& params() const { return statement_.params(); }

    void close() override { DataSet::close(); }

    // Not owned; nullptr for a query whose changes are never written.
    void setUpdateObject(const UpdateSql* updateObject) { updateObject_ = updateObject; }
    const UpdateSql* updateObject() const { return updateObject_; }

    // Runs the update statements for every pending change, in the order the changes were
    // made, all or nothing. A modify or delete must write exactly one row; one that finds
    // none (another user changed or removed the row) fails the whole apply. The changes stay
    // pending until commitUpdates(). A change written in the transaction that is still open,
    // with no rollback to a savepoint since, is not written twice; otherwise a change not yet
    // committed is written again.
    void applyUpdates();
    // Marks the applied changes as written.
    void commitUpdates();
    // Returns every row to what was read: deleted rows come back, inserted ones go.
    void cancelUpdates();
    bool updatesPending() const { return !changes_.empty(); }
    // Reads the current row again through the update object's refresh statement, dropping
    // its edit and its pending change. False when the row is gone from the database: it
    // leaves the dataset.
    bool refreshRecord();

protected:
    void openSource() override;
    void closeSource() override;
    bool fetchRows(int count, std::vector<PackedRow>& out) override;
    void rowPosted(Row& row, RowStatus before) override;
    void rowRemoved(Row row, int index) override;

private:
    enum class ChangeKind { Modify, Insert, Delete };
    struct Change {
        ChangeKind kind;
        long long rowId;
        std::optional<Row> deleted;  // the row itself, for a delete
        int deletedAt = -1;
        // Where it was written: the transaction, and the savepoint rollbacks it had seen.
        std::optional<std::pair<quint64, quint64>> writtenIn = {};
        // The columns as the database stored them (field index, value), read back after the
        // write, so that the row read next time is the row the database holds.
        std::vector<std::pair<int, QVariant>> stored = {};
    };

    std::vector<Change>::iterator changeOf(long long rowId);
    // OLD_ parameters take the values as read, or, once the row is written, the values now.
    void bindRow(Statement& statement, const Row& row, bool written = false);
    std::unique_ptr<Statement> readCurrent(const Row& row, bool written = false);
    void requireRowAsRead(const Row& row);
    void applyChange(Change& change);
    void revert(Change& change);

    QString databaseName_;
    Statement statement_;
    const UpdateSql* updateObject_ = nullptr;
    std::vector<Change> changes_;
};

}  // namespace db
