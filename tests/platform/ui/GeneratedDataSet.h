#pragma once

#include <QString>
#include <QVariant>
#include <vector>

#include "platform/db/DataSet.h"

namespace test {

// A dataset of generated rows, made only as they are fetched; counts its fetches. Row r
// (from 0) holds:
//   ID     r + 1
//   NAME   "Nome <r + 1>"
//   FLAG   "0" for rows 0 and 1, "1" for rows 2 and 3, "0" for 4 and 5, and so on
//   KIND   "D", "P", "X" in turn
//   PRICE  r * 1000 + 0.5
//   TEMPO  "01:30" on even rows, null on odd ones
// Posted and deleted rows stay in memory.
class GeneratedDataSet : public db::DataSet {
public:
    explicit GeneratedDataSet(int rows) : total_(rows) {}
    ~GeneratedDataSet() override { close(); }

    int fetchCalls() const { return fetchCalls_; }

    static QString name(int row) { return QStringLiteral("Nome %1").arg(row + 1); }
    static QString flag(int row) {
        return (row / 2) % 2 ? QStringLiteral("1") : QStringLiteral("0");
    }
    static QString kind(int row) { return QStringList{"D", "P", "X"}[row % 3]; }

protected:
    void openSource() override {
        addField(QStringLiteral("ID"), db::FieldType::Integer, 0);
        addField(QStringLiteral("NAME"), db::FieldType::String, 30);
        addField(QStringLiteral("FLAG"), db::FieldType::String, 1);
        addField(QStringLiteral("KIND"), db::FieldType::String, 1);
        addField(QStringLiteral("PRICE"), db::FieldType::Float, 0);
        addField(QStringLiteral("TEMPO"), db::FieldType::String, 5);
        generated_ = 0;
    }
    void closeSource() override {}
    bool fetchRows(int count, std::vector<db::PackedRow>& out) override {
        ++fetchCalls_;
        for (; count > 0 && generated_ < total_; --count, ++generated_)
            out.emplace_back(row(generated_));
        return generated_ < total_;
    }
    void rowPosted(Row&, RowStatus) override {}
    void rowRemoved(Row, int) override {}

private:
    static std::vector<QVariant> row(int r) {
        return {qlonglong(r + 1), name(r),
                flag(r),          kind(r),
                r * 1000 + 0.5,   r % 2 ? QVariant() : QVariant(QStringLiteral("01:30"))};
    }

    int total_;
    int generated_ = 0;
    int fetchCalls_ = 0;
};

}  // namespace test
