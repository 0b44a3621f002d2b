#pragma once

#include <QTextStream>

#include "platform/db/Database.h"

namespace tools {

// Prints what a register database holds: the rows of each table and the first destinations
// and origins, as a person reads it.
class DatabaseSummary {
public:
    explicit DatabaseSummary(db::Database& database) : database_(database) {}

    void print(QTextStream& out) const;

private:
    void printCounts(QTextStream& out) const;
    void printRegister(QTextStream& out, const QString& title, const QString& type) const;

    db::Database& database_;
};

}  // namespace tools
