#pragma once

#include <sqlite3.h>

#include <QByteArray>
#include <algorithm>
#include <utility>
#include <vector>

namespace db::sqlite {

// The prepared statements of a connection that no cursor uses at the moment, by their SQL,
// the most recently used last: preparing a text again costs more than running it (a table with
// triggers, constraints and many columns takes several times its write to compile), and a save
// prepares the same few texts for every record it writes. Those left when it goes are
// finalized.
class StatementCache {
public:
    StatementCache() = default;
    ~StatementCache() { clear(); }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // A statement of sql, reset and with no values bound; null when none is kept.
    sqlite3_stmt* take(const QByteArray& sql) {
        const auto kept = std::ranges::find(idle_, sql, &Idle::first);
        if (kept == idle_.end())
            return nullptr;
        sqlite3_stmt* stmt = kept->second;
        idle_.erase(kept);
        return stmt;
    }

    // Keeps a statement no cursor uses any more; the least recently used one goes when there
    // are too many.
    void keep(QByteArray sql, sqlite3_stmt* stmt) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        idle_.emplace_back(std::move(sql), stmt);
        if (idle_.size() > kKept) {
            sqlite3_finalize(idle_.front().second);
            idle_.erase(idle_.begin());
        }
    }

    void clear() {
        for (const auto& [sql, stmt] : idle_)
            sqlite3_finalize(stmt);
        idle_.clear();
    }

private:
    static constexpr size_t kKept = 32;
    using Idle = std::pair<QByteArray, sqlite3_stmt*>;

    std::vector<Idle> idle_;
};

}  // namespace db::sqlite
