#pragma once

#include <QByteArray>
#include <QSet>
#include <deque>
#include <vector>

#include "PgConnection.h"
#include "PgValues.h"
#include "platform/db/Driver.h"

namespace db::postgres {

// A statement on a PgConnection. A query runs as a server cursor that keeps its rows across
// commits and is read in packets as the caller moves on; any other statement, and a query of
// one row, runs at once.
// Outside the caller's transactions the cursor is declared in the connection's reading
// transaction, so that the server computes its rows only as they are fetched, until that
// transaction ends.
class PgCursor : public Cursor {
public:
    PgCursor(PgConnection& connection, const NativeStatement& statement);
    ~PgCursor() override;
    PgCursor(const PgCursor&) = delete;
    PgCursor& operator=(const PgCursor&) = delete;

    void bind(int position, const QVariant& value) override;
    void execute() override;
    bool fetch() override;
    int columnCount() const override { return int(columns_.size()); }
    QString columnName(int column) const override;
    FieldType columnType(int column) const override;
    QVariant value(int column) const override;
    qint64 rowsAffected() const override { return rowsAffected_; }

    // A rollback of the given transaction drops the server cursors declared in it: reads the
    // rows still on the server first, so that the caller can go on reading them.
    void keepRowsThroughRollback(int transaction);
    bool holdsServerCursor() const { return !serverCursor_.isEmpty(); }
    // The transaction the server cursor was declared in failed, and took the cursor along.
    void serverCursorLost() { serverCursor_.clear(); }
    // The connection is going away; any later work raises db::Error.
    void connectionClosed() { connection_ = nullptr; }

private:
    struct Column {
        QString name;
        unsigned type;
    };

    PgConnection& connection() const;
    void typeParameters();
    bool tryRun();
    bool typeAsText(const PgError& error);
    void declare();
    void readPacket();
    void keepPacket(PgResult packet, int rowsAsked);
    void closeServerCursor();
    void describeColumns();

    PgConnection* connection_;
    QByteArray sql_;
    bool query_;                    // runs as a server cursor
    bool oneRow_;                   // a query of a row at most, run at once
    std::vector<QVariant> values_;  // as bound
    std::vector<PgParam> params_;   // as sent
    QSet<int> textParams_;          // positions of untyped parameters the server found no type for
    QByteArray serverCursor_;       // name of the open server cursor; empty when there is none
    int transaction_ = 0;           // the transaction the server cursor was declared in
    std::deque<PgResult> packets_;  // rows not yet passed by; the current row is in the first
    int row_ = -1;                  // the current row within the first packet
    std::vector<Column> columns_;
    qint64 rowsAffected_ = 0;
};

}  // namespace db::postgres
