#include "PackedRow.h"

#include <QDateTime>
#include <cmath>
#include <cstring>
#include <string>

namespace db {

namespace {

enum Tag : unsigned char {
    SmallInteger = 1,  // 1 + n for n in 0..15
    SmallFloat = 17,   // 17 + n for a double holding n in 0..15
    Integer = 33,      // zigzag varint
    WholeFloat = 34,   // a double holding a whole number, as zigzag varint
    Float = 35,        // 8 bytes
    Text = 36,         // varint length + UTF-8
    DateTime = 37,     // zigzag varint of milliseconds since the epoch
    Blob = 38,         // varint length + bytes
    Nulls = 64,        // 64 + n - 1 for a run of n nulls, n in 1..192
};
constexpr int kLongestNullRun = 256 - Nulls;
constexpr int kSmall = 16;

void putVarint(std::string& out, quint64 value) {
    while (value >= 0x80) {
        out.push_back(char(value | 0x80));
        value >>= 7;
    }
    out.push_back(char(value));
}

quint64 getVarint(const char* in, size_t& pos) {
    quint64 value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = quint8(in[pos++]);
        value |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return value;
    }
}

quint64 zigzag(qint64 value) {
    return (quint64(value) << 1) ^ quint64(value >> 63);
}
qint64 unzigzag(quint64 value) {
    return qint64(value >> 1) ^ -qint64(value & 1);
}

void putBytes(std::string& out, Tag tag, const QByteArray& bytes) {
    out.push_back(char(tag));
    putVarint(out, quint64(bytes.size()));
    out.append(bytes.constData(), size_t(bytes.size()));
}

void putInteger(std::string& out, qint64 value, Tag small, Tag large) {
    if (value >= 0 && value < kSmall)
        return out.push_back(char(small + value));
    out.push_back(char(large));
    putVarint(out, zigzag(value));
}

void put(std::string& out, const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::Bool:
            return putInteger(out, value.toLongLong(), SmallInteger, Integer);
        case QMetaType::Double: {
            const double number = value.toDouble();
            if (std::abs(number) < 1e15 && double(qint64(number)) == number)
                return putInteger(out, qint64(number), SmallFloat, WholeFloat);
            out.push_back(char(Float));
            char raw[sizeof number];
            std::memcpy(raw, &number, sizeof number);
            out.append(raw, sizeof raw);
            return;
        }
        case QMetaType::QDateTime:
            out.push_back(char(DateTime));
            return putVarint(out, zigzag(value.toDateTime().toMSecsSinceEpoch()));
        case QMetaType::QByteArray:
            return putBytes(out, Blob, value.toByteArray());
        default:
            return putBytes(out, Text, value.toString().toUtf8());
    }
}

// Reads the value at pos and moves pos past it; with `skip`, only moves.
QVariant get(const char* in, size_t& pos, bool skip) {
    const auto tag = quint8(in[pos++]);
    if (tag < SmallFloat)
        return skip ? QVariant() : QVariant(qlonglong(tag - SmallInteger));
    if (tag < Integer)
        return skip ? QVariant() : QVariant(double(tag - SmallFloat));
    switch (tag) {
        case Integer:
        case WholeFloat:
        case DateTime: {
            const qint64 number = unzigzag(getVarint(in, pos));
            if (skip)
                return QVariant();
            if (tag == Integer)
                return qlonglong(number);
            if (tag == WholeFloat)
                return double(number);
            return QDateTime::fromMSecsSinceEpoch(number);
        }
        case Float: {
            double number;
            std::memcpy(&number, in + pos, sizeof number);
            pos += sizeof number;
            return skip ? QVariant() : QVariant(number);
        }
        default: {
            const auto length = size_t(getVarint(in, pos));
            const char* data = in + pos;
            pos += length;
            if (skip)
                return QVariant();
            if (tag == Blob)
                return QByteArray(data, qsizetype(length));
            return QString::fromUtf8(data, qsizetype(length));
        }
    }
}

// Walks the values of a packed row, runs of nulls included.
class Reader {
public:
    explicit Reader(const char* bytes) : bytes_(bytes) {}
    size_t position() const { return pos_; }
    bool pendingNulls() const { return nulls_ > 0; }

    QVariant next(bool skip) {
        if (nulls_ > 0) {
            --nulls_;
            return QVariant();
        }
        const auto tag = quint8(bytes_[pos_]);
        if (tag < Nulls)
            return get(bytes_, pos_, skip);
        ++pos_;
        nulls_ = tag - Nulls;
        return QVariant();
    }

private:
    const char* bytes_;
    size_t pos_ = 0;
    int nulls_ = 0;
};

}  // namespace

PackedRow::PackedRow(const std::vector<QVariant>& values) {
    std::string packed;
    for (size_t i = 0; i < values.size();) {
        if (!values[i].isNull()) {
            put(packed, values[i++]);
            continue;
        }
        int run = 0;
        for (; i < values.size() && values[i].isNull() && run < kLongestNullRun; ++i)
            ++run;
        packed.push_back(char(Nulls + run - 1));
    }
    size_ = quint32(packed.size());
    bytes_ = std::make_unique_for_overwrite<char[]>(size_);
    std::memcpy(bytes_.get(), packed.data(), size_);
}

PackedRow::PackedRow(const PackedRow& other)
    : bytes_(std::make_unique_for_overwrite<char[]>(other.size_)), size_(other.size_) {
    std::memcpy(bytes_.get(), other.bytes_.get(), size_);
}

PackedRow& PackedRow::operator=(const PackedRow& other) {
    if (this != &other)
        *this = PackedRow(other);
    return *this;
}

bool PackedRow::operator==(const PackedRow& other) const {
    return size_ == other.size_ && std::memcmp(bytes_.get(), other.bytes_.get(), size_) == 0;
}

QVariant PackedRow::at(int column) const {
    Reader reader(bytes_.get());
    for (int i = 0; i < column; ++i)
        reader.next(true);
    return reader.next(false);
}

std::vector<QVariant> PackedRow::unpack() const {
    std::vector<QVariant> values;
    for (Reader reader(bytes_.get()); reader.pendingNulls() || reader.position() < size_;)
        values.push_back(reader.next(false));
    return values;
}

}  // namespace db
