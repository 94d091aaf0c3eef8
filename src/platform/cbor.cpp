/*
 * Turns bytes into a tree of values and back, through Qt's CBOR streams. Both decoding functions
 * use the Decoder, which gives up at the first failure, and then demand that the reader stands at
 * the very end of the input. A Writer appends to the vector in its Sink, which finish moves out.
 * For a list of ready-made encodings only the head is written, and the elements are copied behind
 * it.
 */
#include "platform/cbor.h"

#include <QCborStreamReader>
#include <QCborStreamWriter>
#include <QIODevice>

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <limits>

namespace zelvor::cbor {
namespace {

/// Collects what Qt's writer puts out, four times as fast as a QByteArray would.
class Sink : public QIODevice {
public:
    Sink() { open(WriteOnly | Unbuffered); }
    bool isSequential() const override { return true; }

    Bytes bytes;

private:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        const auto* first = reinterpret_cast<const std::uint8_t*>(data);
        if (length == 1)
            bytes.push_back(*first);
        else
            bytes.insert(bytes.end(), first, first + length);
        return length;
    }
};

/// Trusts no length that the bytes claim. Every method says whether it worked.
class Decoder {
public:
    explicit Decoder(const Bytes& bytes)
        : size_(std::ssize(bytes)), reader_(bytes.data(), std::ssize(bytes)) {}

    // The allowance is renewed at each call, so in decodeEach every element of the outer list has
    // the full one to itself.
    bool value(Value& value) {
        room_ = maxElements;
        return read(value, 0);
    }

    bool elements(const auto& readOne) {
        if (!reader_.isArray() || !reader_.enterContainer())
            return false;
        while (healthy() && reader_.hasNext())
            if (!readOne())
                return false;
        return healthy() && reader_.leaveContainer();
    }

    bool atEnd() const { return reader_.currentOffset() == size_; }

private:
    bool healthy() { return reader_.lastError() == QCborError::NoError; }

    bool read(Value& value, int depth) {
        switch (reader_.type()) {
        case QCborStreamReader::UnsignedInteger:
            return scalar(value, static_cast<double>(reader_.toUnsignedInteger()));
        case QCborStreamReader::NegativeInteger:
            // Qt gives the magnitude without its sign: -5 arrives as 5 and is negated as a double,
            // since a magnitude may be too large for a signed integer.
            return scalar(value, -static_cast<double>(quint64(reader_.toNegativeInteger())));
        case QCborStreamReader::Float16:
            return scalar(value, static_cast<double>(reader_.toFloat16()));
        case QCborStreamReader::Float:
            return scalar(value, static_cast<double>(reader_.toFloat()));
        case QCborStreamReader::Double:
            return scalar(value, reader_.toDouble());
        case QCborStreamReader::SimpleType:
            // Of the simple values only true, false and undefined are accepted; null makes the
            // decoding fail.
            return reader_.isBool() ? scalar(value, reader_.toBool())
                                    : reader_.isUndefined() && scalar(value, Unset());
        case QCborStreamReader::String:
            return string(value.held.emplace<std::string>());
        case QCborStreamReader::ByteArray:
            return string(value.held.emplace<Bytes>());
        case QCborStreamReader::Array:
            // The outermost value has depth 0, so 16 lists within each other are read and a 17th
            // is refused. This bounds the recursion.
            return depth < maxDepth && list(value.held.emplace<List>(), depth + 1);
        default:
            return false;
        }
    }

    bool scalar(Value& value, auto held) {
        value.held = held;
        return reader_.next();
    }

    /// Texts are taken byte for byte: one bad letter in an imported name must not cost a career.
    bool string(auto& into) {
        for (;;) {
            const qsizetype length = reader_.currentStringChunkSize();
            // The claimed length is held against the bytes that are left before any memory is
            // taken: a text that claims a billion bytes with 20 left is refused here.
            if (length < 0 || length > size_ - reader_.currentOffset())
                return false;
            const std::size_t filled = into.size();
            into.resize(filled + length);
            const auto chunk =
                reader_.readStringChunk(reinterpret_cast<char*>(into.data()) + filled, length);
            if (chunk.status != QCborStreamReader::Ok)
                return chunk.status == QCborStreamReader::EndOfString;
        }
    }

    bool list(List& into, int depth) {
        constexpr quint64 longestTrusted = 512;
        // A claimed length of a million reserves only 512 places; a longer list grows as its
        // elements really arrive.
        if (reader_.isLengthKnown())
            into.reserve(std::min(reader_.length(), longestTrusted));
        // All lists within the value share the allowance: [1, [2]] uses up three, for the 1, the
        // inner list and the 2. Once it is spent the count wraps, but the false result ends the
        // whole decoding.
        return elements([&] { return room_-- > 0 && read(into.emplace_back(), depth); });
    }

    qsizetype size_;
    QCborStreamReader reader_;
    std::size_t room_ = 0;
};

} // namespace

std::optional<Value> decode(const Bytes& bytes) {
    Decoder decoder(bytes);
    Value value;
    if (!decoder.value(value) || !decoder.atEnd())
        return std::nullopt;
    return value;
}

// Elements are handed over as they are read, so take may have seen several before a later fault
// makes the result false.
bool decodeEach(const Bytes& bytes, const std::function<void(const Value&)>& take) {
    Decoder decoder(bytes);
    const auto readOne = [&] {
        Value element;
        if (!decoder.value(element))
            return false;
        take(element);
        return true;
    };
    return decoder.elements(readOne) && decoder.atEnd();
}

struct Writer::Stream {
    Sink sink;
    QCborStreamWriter writer{&sink};
};

Writer::Writer(std::size_t expectedSize) : stream_(std::make_unique<Stream>()) {
    stream_->sink.bytes.reserve(expectedSize);
}

Writer::~Writer() = default;

void Writer::unset() {
    stream_->writer.appendUndefined();
}

void Writer::boolean(bool value) {
    stream_->writer.append(value);
}

void Writer::integer(int value) {
    stream_->writer.append(value);
}

void Writer::number(double value) {
    // The cast is made only within the range of int, since its result is undefined beyond; NaN
    // fails the comparison too and gives 0.
    const int whole =
        std::abs(value) <= std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
    // Bits are compared because -0.0 equals 0 as a number but would lose its sign as an integer.
    // So 3.0 is written as 3, while 2.5, -0.0, NaN and 3e9 stay floating-point numbers.
    if (std::bit_cast<quint64>(static_cast<double>(whole)) == std::bit_cast<quint64>(value))
        integer(whole);
    else
        stream_->writer.append(value);
}

void Writer::text(std::string_view value) {
    stream_->writer.appendTextString(value.data(), std::ssize(value));
}

void Writer::bytes(const Bytes& value) {
    stream_->writer.appendByteString(reinterpret_cast<const char*>(value.data()),
                                     std::ssize(value));
}

void Writer::beginList(std::size_t length) {
    stream_->writer.startArray(length);
}

void Writer::endList() {
    [[maybe_unused]] const bool lengthWasRight = stream_->writer.endArray();
    assert(lengthWasRight);
}

Bytes Writer::finish() && {
    return std::move(stream_->sink.bytes);
}

Bytes listOf(const std::vector<Bytes>& elements) {
    // A CBOR head is one byte, with at most eight more for the length. Elements of 700 and 400
    // bytes thus count as 1109, and 2048 are reserved.
    constexpr std::size_t longestHead = 9;
    std::size_t size = longestHead;
    for (const Bytes& element : elements)
        size += element.size();
    // A list that grows from save to save would get fresh pages from the system each time, which
    // costs more than filling them. At a round size the last one's memory is used again.
    Writer head(std::bit_ceil(size));
    // A list of known length is its head and its elements, with no mark at the end.
    head.beginList(elements.size());
    Bytes list = std::move(head).finish();
    for (const Bytes& element : elements)
        list.insert(list.end(), element.begin(), element.end());
    return list;
}

} // namespace zelvor::cbor
