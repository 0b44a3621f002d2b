#pragma once

#include <QDateTime>
#include <QVariant>
#include <memory>
#include <string>
#include <vector>

namespace db {

// The values of one row packed into a single byte string: a list over a million rows keeps
// each row in little more than the size of its text. A tag byte per value says its kind;
// nulls and small whole numbers take that byte alone.
class PackedRow {
public:
    // Packs the values of a row one after the other; reusable once finished.
    class Builder {
    public:
        void add(const QVariant& value);
        void addNull();
        void addInteger(qint64 value);
        void addFloat(double value);
        void addDateTime(const QDateTime& value);
        void addText(const char* utf8, size_t size);
        void addBlob(const char* data, size_t size);
        PackedRow finish();

    private:
        void flushNulls();
        void addNumber(qint64 value, unsigned char small, unsigned char large);
        void addBytes(unsigned char tag, const char* data, size_t size);

        std::string bytes_;
        int nulls_ = 0;
    };

    PackedRow() = default;
    explicit PackedRow(const std::vector<QVariant>& values);
    PackedRow(const PackedRow& other);
    PackedRow& operator=(const PackedRow& other);
    PackedRow(PackedRow&&) noexcept = default;
    PackedRow& operator=(PackedRow&&) noexcept = default;

    QVariant at(int column) const;
    std::vector<QVariant> unpack() const;
    bool operator==(const PackedRow& other) const;

private:
    // Just the bytes and their count: a million rows make every word count.
    std::unique_ptr<char[]> bytes_;
    quint32 size_ = 0;
};

}  // namespace db
