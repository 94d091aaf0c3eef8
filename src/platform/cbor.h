// The stored form of a value: CBOR (RFC 8949), which stock tools can read.
#pragma once

#include "platform/bytes.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zelvor::cbor {

struct Value;
using List = std::vector<Value>;
using Unset = std::monostate;

struct Value {
    std::variant<Unset, bool, double, std::string, Bytes, List> held;

    /// Null if the value is of another kind.
    template <class Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&held);
    }

    bool operator==(const Value&) const = default;
};

inline constexpr int maxDepth = 16;
inline constexpr std::size_t maxElements = 1 << 20; ///< In one value, at all depths together.

/// Nothing unless `bytes` are exactly one value, within the bounds above.
std::optional<Value> decode(const Bytes& bytes);

/// Decodes a list one element at a time, so that a large table is never held twice. False if
/// `bytes` are not exactly one list.
[[nodiscard]] bool decodeEach(const Bytes& bytes, const std::function<void(const Value&)>& take);

/// Encodes one value, piece by piece.
class Writer {
public:
    /// Room for `expectedSize` bytes is made at once.
    explicit Writer(std::size_t expectedSize = 0);
    ~Writer();

    void unset();
    void boolean(bool value);
    void integer(int value);
    /// A whole number takes the short form of an integer; every number reads back exactly.
    void number(double value);
    void text(std::string_view value);
    void bytes(const Bytes& value);
    /// Exactly `length` values must follow, and then `endList`.
    void beginList(std::size_t length);
    void endList();

    Bytes finish() &&;

private:
    struct Stream;

    std::unique_ptr<Stream> stream_;
};

/// The list of values that are encoded already.
Bytes listOf(const std::vector<Bytes>& elements);

} // namespace zelvor::cbor
