#pragma once

#include <memory>
#include <optional>
#include <string>

#include "destinations/U_DestinoAbate.h"
#include "platform/db/Database.h"

struct sqlite3;

namespace bench {

// The module's statements name "Data_Base": here, a bench database's connection (on SQLite or
// on the PostgreSQL server that postgresServer() names), for as long as the session lives. A
// failure inside a handler of a window, which the guard keeps from the caller, is noted in
// `failure`.
class Session {
public:
    explicit Session(int destinations, db::Backend backend = db::Backend::Sqlite);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    db::Connection& connection() { return dataBase_.connection(); }

    std::optional<std::string> failure;

private:
    db::Database dataBase_;
};

// The destination list window over a bench database, listing active destinations and
// origins in its data grid, in a session of its own.
class ListWindow {
public:
    explicit ListWindow(int destinations);
    ~ListWindow();
    ListWindow(const ListWindow&) = delete;
    ListWindow& operator=(const ListWindow&) = delete;

    sqlite3* handle();
    // Reads the list query anew, as the first print after opening the window does.
    void reopen();

    Session session;
    std::unique_ptr<TF_DestinoAbate> window;
};

}  // namespace bench
