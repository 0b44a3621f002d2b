#include "PackedRow.h"

#include <QDateTime>
#include <cmath>
#include <cstring>

namespace db {

namespace {

enum Tag : unsigned char {
    Null = 0,
    SmallInteger = 1,  // 1 + n for n in 0..15
    SmallFloat = 17,   // 17 + n for a double holding n in 0..15
    Integer = 33,      // zigzag varint
    WholeFloat = 34,   // a double holding a whole number, as zigzag varint
    Float = 35,        // 8 bytes
    Text = 36,         // varint length + UTF-8
    DateTime = 37,     // zigzag varint of milliseconds since the epoch
    Blob = 38,         // varint length + bytes
};
constexpr int kSmall = 16;

void putVarint(std::string& out, quint64 value) {
    while (value >= 0x80) {
        out.push_back(char(value | 0x80));
        value >>= 7;
    }
    out.push_back(char(value));
}

quint64 getVarint(const std::string& in, size_t& pos) {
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
    if (value.isNull())
        return out.push_back(char(Null));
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
QVariant get(const std::string& in, size_t& pos, bool skip) {
    const auto tag = quint8(in[pos++]);
    if (tag == Null)
        return QVariant();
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
            std::memcpy(&number, in.data() + pos, sizeof number);
            pos += sizeof number;
            return skip ? QVariant() : QVariant(number);
        }
        default: {
            const auto length = size_t(getVarint(in, pos));
            const char* data = in.data() + pos;
            pos += length;
            if (skip)
                return QVariant();
            if (tag == Blob)
                return QByteArray(data, qsizetype(length));
            return QString::fromUtf8(data, qsizetype(length));
        }
    }
}

}  // namespace

PackedRow::PackedRow(const std::vector<QVariant>& values) {
    for (const QVariant& value : values)
        put(bytes_, value);
    bytes_.shrink_to_fit();
}

QVariant PackedRow::at(int column) const {
    size_t pos = 0;
    for (int i = 0; i < column; ++i)
        get(bytes_, pos, true);
    return get(bytes_, pos, false);
}

std::vector<QVariant> PackedRow::unpack() const {
    std::vector<QVariant> values;
    for (size_t pos = 0; pos < bytes_.size();)
        values.push_back(get(bytes_, pos, false));
    return values;
}

}  // namespace db
