#pragma once

#include <QVariant>
#include <string>
#include <vector>

namespace db {

// The values of one row packed into a single byte string: a list over a million rows keeps
// each row in little more than the size of its text. A tag byte per value says its kind;
// nulls and small whole numbers take that byte alone.
class PackedRow {
public:
    PackedRow() = default;
    explicit PackedRow(const std::vector<QVariant>& values);

    QVariant at(int column) const;
    std::vector<QVariant> unpack() const;
    bool operator==(const PackedRow& other) const = default;

private:
    std::string bytes_;
};

}  // namespace db
