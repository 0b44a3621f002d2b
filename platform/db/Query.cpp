/*
 * Holds a statement's rows in a dataset and records posts and deletes as pending changes, one per
 * row id. applyUpdates posts any open edit and then, inside one transaction, writes each change
 * through the update object's insert, modify or delete SQL. Before a modify or delete it checks
 * through the refresh SQL that the row still holds the values it was read with. commitUpdates then
 * marks the rows as read, cancelUpdates undoes the changes in reverse order, and closing the query
 * drops them.
 */
#include "Query.h"

#include <QCoreApplication>

#include "Error.h"
#include "Lexer.h"
#include "Transaction.h"

namespace db {

namespace {

// An update statement that is empty or holds only whitespace and comments marks a kind of change
// the update object does not write.
bool writesNothing(const QStringList& sql) {
    const std::vector<Token> tokens = tokenize(sql.join(QLatin1Char('\n')));
    return std::all_of(tokens.begin(), tokens.end(), [](const Token& token) {
        return token.kind == TokenKind::Space || token.kind == TokenKind::Comment;
    });
}

[[noreturn]] void changedByAnotherUser() {
    throw RowChanged(QCoreApplication::translate(
        "db::Query", "O registro foi alterado ou excluído por outro usuário."));
}

// A modify or delete of a row read before must find it: none found means that another
// session changed its key or removed it since, and the cached change must not count as saved.
void requireOneRow(qint64 rows) {
    if (rows == 0)
        changedByAnotherUser();
    // More than one row written throws a plain Error rather than RowChanged.
    if (rows != 1)
        throw Error(
            QStringLiteral("An update statement wrote %1 rows where it meant one").arg(rows));
}

bool isNumber(const QVariant& value) {
    const int type = value.typeId();
    return type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Double;
}

// One column's value as two statements read it; a number may come back whole from one and
// with decimals from the other.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (isNumber(a) && isNumber(b) && a.typeId() != b.typeId())
        return a.toDouble() == b.toDouble();
    return a == b;
}

}  // namespace

Query::Query(const QString& databaseName) : databaseName_(databaseName), statement_(databaseName) {}

Query::~Query() {
    close();
}

void Query::setSql(const QStringList& lines) {
    close();
    statement_.setSql(lines);
}

void Query::openSource() {
    statement_.open();
    for (int i = 0; i < statement_.fieldCount(); ++i) {
        const FieldValue column = statement_.field(i);
        addField(column.name(), column.type(), 0);
    }
    Database::byAlias(databaseName_).attach(this);
}

void Query::closeSource() {
    if (Database* database = Database::find(databaseName_))
        database->detach(this);
    statement_.close();
    // Closing forgets every pending change.
    changes_.clear();
}

bool Query::fetchRows(int count, std::vector<PackedRow>& out) {
    if (!statement_.active())
        return false;
    for (; count > 0 && !statement_.eof(); --count) {
        out.push_back(statement_.packedRow());
        statement_.next();
    }
    // True means more rows remain to fetch.
    if (!statement_.eof())
        return true;
    // Every row is here: let the cursor and whatever it holds in the database go.
    statement_.close();
    return false;
}

std::vector<Query::Change>::iterator Query::changeOf(long long rowId) {
    return std::find_if(changes_.begin(), changes_.end(),
                        [&](const Change& change) { return change.rowId == rowId; });
}

void Query::rowPosted(Row& row, RowStatus before) {
    // A row that already has a pending change keeps its first kind: an inserted row edited again
    // is still written by the insert SQL.
    if (changeOf(row.id) != changes_.end())
        return;
    changes_.push_back(
        {before == RowStatus::Inserted ? ChangeKind::Insert : ChangeKind::Modify, row.id, {}});
}

void Query::rowRemoved(Row row, int index) {
    auto pending = changeOf(row.id);
    if (pending != changes_.end())
        changes_.erase(pending);
    // A row inserted and deleted before it was written leaves nothing to write.
    if (row.status == RowStatus::Inserted)
        return;
    const long long id = row.id;
    // The removed row moves into the change along with its index, so cancelUpdates can put it back
    // and applyChange can bind its values after it has left rows_.
    changes_.push_back({ChangeKind::Delete, id, std::move(row), index});
}

// Binds a statement's parameters to a row's values: a field's name to the value now, OLD_
// and a field's name to the value as read.
void Query::bindRow(Statement& statement, const Row& row) {
    for (const Param& param : std::vector<Param>(statement.params())) {
        Field* field = findField(param.name());
        // OLD_ applies only when no field has the whole name, so a field really called OLD_X binds
        // its own value; OLD_CODE binds the value of CODE as read.
        const bool old =
            !field && param.name().startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        if (old)
            field = findField(param.name().mid(4));
        if (!field)
            throw Error(QStringLiteral("Parameter '%1' of an update statement names no field")
                            .arg(param.name()));
        statement.param(param.name())
            .setValue(old ? row.originalAt(field->index()) : row.values.at(field->index()));
    }
}

// The row as the database holds it now, by the update object's refresh statement, locked
// where the database locks rows; no row when it is gone.
std::unique_ptr<Statement> Query::readCurrent(const Row& row) {
    auto current = std::make_unique<Statement>(databaseName_);
    current->setSql(updateObject_->refreshSql);
    bindRow(*current, row);
    current->open();
    return current;
}

// Refuses to write over a row that another session changed or removed since it was read.
void Query::requireRowAsRead(const Row& row) {
    const std::unique_ptr<Statement> current = readCurrent(row);
    if (current->eof())
        changedByAnotherUser();
    for (int column = 0; column < current->fieldCount(); ++column) {
        const FieldValue value = current->field(column);
        const Field* field = findField(value.name());
        // Only columns that name a field are compared; any that differs from its value as read
        // means the row was changed meanwhile.
        if (field && !sameValue(value.value(), row.originalAt(field->index())))
            changedByAnotherUser();
    }
}

void Query::applyChange(const Change& change) {
    const QStringList& sql = change.kind == ChangeKind::Modify   ? updateObject_->modifySql
                             : change.kind == ChangeKind::Insert ? updateObject_->insertSql
                                                                 : updateObject_->deleteSql;
    if (writesNothing(sql))
        return;
    // A deleted row is no longer in rows_, so its values come from the change.
    const Row& row = change.deleted ? *change.deleted : rows_[rowIndex(change.rowId)];
    // Without refresh SQL the only check left is the count of rows written.
    if (change.kind != ChangeKind::Insert && !updateObject_->refreshSql.isEmpty())
        requireRowAsRead(row);
    Statement statement(databaseName_);
    statement.setSql(sql);
    bindRow(statement, row);
    statement.execute();
    if (change.kind != ChangeKind::Insert)
        requireOneRow(statement.rowsAffected());
}

void Query::applyUpdates() {
    if (!updateObject_)
        throw Error(QStringLiteral("The query has no update object"));
    // Posting first turns an edit in progress into a change, so it is written too.
    post();
    Transaction apply(Database::byAlias(databaseName_));
    for (const Change& change : changes_)
        applyChange(change);
    // An exception from any change leaves commit() unreached, and every change stays in changes_
    // for a later apply or cancel.
    apply.commit();
}

void Query::refreshRecord() {
    if (!updateObject_ || updateObject_->refreshSql.isEmpty())
        throw Error(QStringLiteral("The query has no statement that reads a row again"));
    // Cancelling first drops any unposted edit, so the values merged below are the row's posted
    // ones.
    cancel();
    const int index = recNo();
    if (index < 0)
        return;
    Row& row = rows_[index];
    auto pending = changeOf(row.id);
    // A row inserted but not yet written has nothing in the database to read back, so it is left
    // as it is.
    if (pending != changes_.end() && pending->kind == ChangeKind::Insert)
        return;
    const std::unique_ptr<Statement> current = readCurrent(row);
    // The pending change is dropped only after the read, so a read that throws leaves it in place.
    if (pending != changes_.end())
        changes_.erase(pending);
    if (current->eof())
        return discardRow(index);
    // Starting from the values as read means that even a column the refresh SQL does not return
    // loses its unwritten edit.
    std::vector<QVariant> values = row.original ? row.original->unpack() : row.values.unpack();
    for (int column = 0; column < current->fieldCount(); ++column) {
        const FieldValue value = current->field(column);
        if (const Field* field = findField(value.name()))
            values[size_t(field->index())] = value.value();
    }
    row.values = PackedRow(values);
    row.original.reset();
    row.status = RowStatus::Unmodified;
    notify(DataEvent::RowChanged, index);
}

void Query::commitUpdates() {
    for (const Change& change : changes_) {
        // Deleted rows have left rows_ and need no reset.
        if (change.deleted)
            continue;
        Row& row = rows_[rowIndex(change.rowId)];
        row.status = RowStatus::Unmodified;
        row.original.reset();
    }
    changes_.clear();
}

void Query::revert(Change& change) {
    switch (change.kind) {
        case ChangeKind::Insert:
            discardRow(rowIndex(change.rowId));
            return;
        case ChangeKind::Modify: {
            const int index = rowIndex(change.rowId);
            Row& row = rows_[index];
            row.values = std::move(*row.original);
            row.original.reset();
            row.status = RowStatus::Unmodified;
            notify(DataEvent::RowChanged, index);
            return;
        }
        case ChangeKind::Delete: {
            Row& row = *change.deleted;
            // A row modified before its delete comes back with the values it was read with.
            if (row.original)
                row.values = std::move(*row.original);
            row.original.reset();
            row.status = RowStatus::Unmodified;
            restoreRow(std::move(row), change.deletedAt);
            return;
        }
    }
}

void Query::cancelUpdates() {
    cancel();
    // Reverse order restores deleted rows at valid indexes: deleting index 2 twice records 2 and
    // 2, and restoring the later delete first and then the earlier puts both back where they were.
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change)
        revert(*change);
    changes_.clear();
}

}  // namespace db
