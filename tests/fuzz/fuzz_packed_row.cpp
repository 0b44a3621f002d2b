// Packs a row made of the values an arbitrary input describes and reads it back: every value,
// read in one go or one column at a time, must come back as it went in; a copy must equal the
// original. The value conversions fields use must take whatever comes back.
#include <QByteArray>
#include <QDateTime>
#include <QVariant>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/db/Error.h"
#include "platform/db/PackedRow.h"
#include "platform/db/Value.h"

namespace {

// Reads the fuzzer's bytes as a stream of values.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool atEnd() const { return pos_ >= size_; }
    uint8_t byte() { return atEnd() ? 0 : data_[pos_++]; }
    template <typename T>
    T number() {
        T value{};
        const size_t count = std::min(sizeof value, size_ - pos_);
        std::memcpy(&value, data_ + pos_, count);
        pos_ += count;
        return value;
    }
    QByteArray bytes() {
        const size_t count = std::min<size_t>(byte(), size_ - pos_);
        QByteArray result(reinterpret_cast<const char*>(data_ + pos_), qsizetype(count));
        pos_ += count;
        return result;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// The value as the row gives it back, added to the builder.
QVariant addValue(Input& input, db::PackedRow::Builder& builder) {
    switch (input.byte() % 7) {
        case 0:
            builder.addNull();
            return {};
        case 1: {
            const auto value = input.number<qint64>();
            builder.addInteger(value);
            return qlonglong(value);
        }
        case 2: {
            const auto value = input.number<double>();
            builder.addFloat(value);
            return value;
        }
        case 3: {
            // Milliseconds within the years QDateTime can hold.
            const auto ms = input.number<qint64>() % (qint64(1) << 50);
            const QDateTime value = QDateTime::fromMSecsSinceEpoch(ms);
            builder.addDateTime(value);
            return value.isValid() ? QVariant(value) : QVariant();
        }
        case 4: {
            const QByteArray text = input.bytes();
            builder.addText(text.constData(), size_t(text.size()));
            return QString::fromUtf8(text);
        }
        case 5: {
            const QByteArray blob = input.bytes();
            builder.addBlob(blob.constData(), size_t(blob.size()));
            return blob;
        }
        default: {
            const QString text = QString::fromUtf8(input.bytes());
            builder.add(text);
            return text;
        }
    }
}

bool same(const QVariant& expected, const QVariant& actual) {
    if (expected.isNull() || actual.isNull())
        return expected.isNull() && actual.isNull();
    if (expected.typeId() == QMetaType::Double && std::isnan(expected.toDouble()))
        return std::isnan(actual.toDouble());
    if (expected.typeId() == QMetaType::QDateTime)
        return expected.toDateTime().toMSecsSinceEpoch() == actual.toDateTime().toMSecsSinceEpoch();
    if (expected.typeId() == QMetaType::Double)
        return actual.toDouble() == expected.toDouble();
    return expected == actual;
}

// Each conversion gives a value or refuses with the layer's error: a number with no integer
// to round to (NaN, or beyond 2^63) is refused so.
void convert(const QVariant& value) {
    db::toText(value);
    try {
        db::toInteger(value);
    } catch (const db::Error&) {
    }
    db::toFloat(value);
    db::toDateTime(value);
    db::parseIsoDateTime(db::toText(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input input(data, size);
    db::PackedRow::Builder builder;
    std::vector<QVariant> expected;
    while (!input.atEnd() && expected.size() < 512)
        expected.push_back(addValue(input, builder));
    const db::PackedRow row = builder.finish();

    const std::vector<QVariant> values = row.unpack();
    if (values.size() != expected.size())
        __builtin_trap();
    for (size_t i = 0; i < expected.size(); ++i) {
        if (!same(expected[i], values[i]) || !same(expected[i], row.at(int(i))))
            __builtin_trap();
        convert(values[i]);
    }
    if (!(db::PackedRow(row) == row))
        __builtin_trap();
    return 0;
}
