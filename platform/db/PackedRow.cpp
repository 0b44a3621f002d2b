/*
 * Encodes a row's values as tagged bytes and reads them back. Builder appends a tag per value,
 * then a varint or raw payload, and keeps consecutive nulls as a count until the next value or
 * finish() writes them as run bytes. finish() copies the bytes into an exact-size buffer and
 * empties the builder for reuse. Reader walks the same layout and expands null runs one value at a
 * time; at() and unpack() both decode by walking from the first byte.
 */
#include "PackedRow.h"

#include <QDateTime>
#include <cmath>
#include <cstring>
#include <string>

namespace db {

namespace {

// Tag ranges: 1 to 16 are integers 0 to 15, 17 to 32 whole doubles 0 to 15, 33 to 38 tags with a
// payload, and 64 to 255 null runs of 1 to 192.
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
    // Seven bits per byte, lowest first, with the high bit saying more follow: 300 becomes 0xAC
    // 0x02.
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
    // Zigzag maps small magnitudes of either sign to small unsigned values, -1 to 1, 1 to 2, -2 to
    // 3, so negative numbers stay short as varints.
    return (quint64(value) << 1) ^ quint64(value >> 63);
}
qint64 unzigzag(quint64 value) {
    return qint64(value >> 1) ^ -qint64(value & 1);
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
        // A run tag yields its first null at once and keeps the rest in nulls_: tag 66 is a run of
        // three, so one null is returned and two are kept.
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

void PackedRow::Builder::addNull() {
    ++nulls_;
}

void PackedRow::Builder::flushNulls() {
    // Runs longer than 192 split over several bytes: 200 nulls write tag 255 for 192, then tag 71
    // for 8.
    for (; nulls_ > 0; nulls_ -= std::min(nulls_, kLongestNullRun))
        bytes_.push_back(char(Nulls + std::min(nulls_, kLongestNullRun) - 1));
}

void PackedRow::Builder::addNumber(qint64 value, unsigned char small, unsigned char large) {
    flushNulls();
    // Integer 5 takes the single byte 6; integer 100 takes tag 33 and the varint of zigzag 200,
    // bytes 0xC8 0x01.
    if (value >= 0 && value < kSmall) {
        bytes_.push_back(char(small + value));
        return;
    }
    bytes_.push_back(char(large));
    putVarint(bytes_, zigzag(value));
}

void PackedRow::Builder::addInteger(qint64 value) {
    addNumber(value, SmallInteger, Integer);
}

void PackedRow::Builder::addFloat(double value) {
    // Whole values under 1e15 in magnitude use the integer encoding, and the bound keeps the cast
    // to qint64 in range; NaN and infinities fail the test and go out as eight raw bytes.
    if (std::abs(value) < 1e15 && double(qint64(value)) == value)
        return addNumber(qint64(value), SmallFloat, WholeFloat);
    flushNulls();
    bytes_.push_back(char(Float));
    char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes_.append(raw, sizeof raw);
}

void PackedRow::Builder::addDateTime(const QDateTime& value) {
    // An invalid date-time is stored as a null, so it reads back as a null QVariant.
    if (!value.isValid())
        return addNull();
    flushNulls();
    bytes_.push_back(char(DateTime));
    putVarint(bytes_, zigzag(value.toMSecsSinceEpoch()));
}

void PackedRow::Builder::addBytes(unsigned char tag, const char* data, size_t size) {
    flushNulls();
    bytes_.push_back(char(tag));
    putVarint(bytes_, size);
    bytes_.append(data, size);
}

void PackedRow::Builder::addText(const char* utf8, size_t size) {
    addBytes(Text, utf8, size);
}

void PackedRow::Builder::addBlob(const char* data, size_t size) {
    addBytes(Blob, data, size);
}

void PackedRow::Builder::add(const QVariant& value) {
    // Booleans are stored as integers and read back as qlonglong; any type not listed is stored as
    // its toString() text.
    if (value.isNull())
        return addNull();
    switch (value.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::Bool:
            return addInteger(value.toLongLong());
        case QMetaType::Double:
            return addFloat(value.toDouble());
        case QMetaType::QDateTime:
            return addDateTime(value.toDateTime());
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            return addBlob(bytes.constData(), size_t(bytes.size()));
        }
        default: {
            const QByteArray utf8 = value.toString().toUtf8();
            return addText(utf8.constData(), size_t(utf8.size()));
        }
    }
}

PackedRow PackedRow::Builder::finish() {
    // Flushing first writes trailing nulls, so a row ending in nulls still unpacks to its full
    // width.
    flushNulls();
    PackedRow row;
    row.size_ = quint32(bytes_.size());
    row.bytes_ = std::make_unique_for_overwrite<char[]>(row.size_);
    std::memcpy(row.bytes_.get(), bytes_.data(), row.size_);
    bytes_.clear();
    return row;
}

PackedRow::PackedRow(const std::vector<QVariant>& values) {
    Builder builder;
    for (const QVariant& value : values)
        builder.add(value);
    *this = builder.finish();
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
    // Equality compares encodings, so integer 3 and double 3.0 differ, their tags being 4 and 20.
    return size_ == other.size_ && std::memcmp(bytes_.get(), other.bytes_.get(), size_) == 0;
}

QVariant PackedRow::at(int column) const {
    Reader reader(bytes_.get());
    // Earlier columns are skipped without building values, but reaching column n still walks all n
    // before it.
    for (int i = 0; i < column; ++i)
        reader.next(true);
    return reader.next(false);
}

std::vector<QVariant> PackedRow::unpack() const {
    std::vector<QVariant> values;
    // The loop also runs while a null run is pending, so a run at the very end of the bytes still
    // yields each of its nulls.
    for (Reader reader(bytes_.get()); reader.pendingNulls() || reader.position() < size_;)
        values.push_back(reader.next(false));
    return values;
}

}  // namespace db
