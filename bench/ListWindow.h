#pragma once

#include <memory>
#include <optional>
#include <string>

#include "destinations/U_DestinoAbate.h"
#include "platform/db/Database.h"

struct sqlite3;

namespace bench {

// The destination list window over a bench database, listing active destinations and
// origins in its data grid; the window's statements name "Data_Base". A failure inside a
// handler of the window, which the guard keeps from the caller, is noted in `failure`.
class ListWindow {
public:
    explicit ListWindow(int destinations);
    ~ListWindow();
    ListWindow(const ListWindow&) = delete;
    ListWindow& operator=(const ListWindow&) = delete;

    sqlite3* handle();
    // Reads the list query anew, as the first print after opening the window does.
    void reopen();

    std::unique_ptr<TF_DestinoAbate> window;
    std::optional<std::string> failure;

private:
    db::Database dataBase_;
};

}  // namespace bench
