/*
 * Compares the CBOR writer byte for byte with Qt's own encoder, then reads the bytes back both as
 * one value and element by element. Input that the writer would not produce is given as hex
 * digits: other valid forms must decode, and malformed or oversized ones must be refused by both
 * readers.
 */
#include "platform/cbor.h"

#include <QCborArray>
#include <gtest/gtest.h>

#include <climits>

namespace zelvor::cbor {
namespace {

Bytes fromHex(const std::string& digits) {
    const QByteArray bytes = QByteArray::fromHex(digits.c_str());
    return {bytes.begin(), bytes.end()};
}

// The length goes ahead of the elements, so it must match the number of values written.
void writeList(Writer& writer, const std::vector<double>& numbers) {
    writer.beginList(numbers.size());
    for (const double number : numbers)
        writer.number(number);
    writer.endList();
}

TEST(Cbor, WritesWhatAStockEncoderWritesAndReadsItBack) {
    // Values on both sides of the points where the encoding needs more bytes. A negative n is
    // stored as -1 - n, so -24 still fits the first byte as 23, and -25 does not.
    const std::vector<int> wholes{0, 23, 24, 255, 256, 65535, 65536, INT_MAX, -1, -24, -25, -257};
    // These must stay floating point: -0.0 would lose its sign as a whole number, and 2147483648
    // is one above INT_MAX.
    const std::vector<double> reals{0.28, -0.0, 1e300, 2147483648.0};
    // The length counts bytes, not characters: 9 for the three signs and 300 more make 309, too
    // many for a length of one byte.
    const std::string text = "洛杉矶" + std::string(300, 'x');

    Writer writer;
    // Seven elements come before the whole numbers, the nested list counting as one.
    writer.beginList(7 + wholes.size());
    writer.unset();
    writer.boolean(true);
    writer.boolean(false);
    writer.text(text);
    writer.text("");
    writer.bytes({0, 255});
    writeList(writer, reals);
    QCborArray stock{QCborValue(),
                     true,
                     false,
                     QString::fromStdString(text),
                     "",
                     QByteArray("\0\xFF", 2),
                     QCborArray{0.28, -0.0, 1e300, 2147483648.0}};
    List expected{{},
                  {true},
                  {false},
                  {text},
                  {std::string()},
                  {Bytes{0, 255}},
                  {List{{0.28}, {-0.0}, {1e300}, {2147483648.0}}}};
    for (const int whole : wholes) {
        writer.number(whole);
        stock.append(whole);
        expected.push_back({static_cast<double>(whole)});
    }
    writer.endList();

    const Bytes bytes = std::move(writer).finish();
    const QByteArray stockBytes = stock.toCborValue().toCbor();
    EXPECT_EQ(bytes, Bytes(stockBytes.begin(), stockBytes.end()));
    EXPECT_TRUE(decode(bytes) == Value{expected});
    List elements;
    EXPECT_TRUE(decodeEach(bytes, [&](const Value& element) { elements.push_back(element); }));
    EXPECT_TRUE(elements == expected);
}

TEST(Cbor, ReadsLoneValuesAndTheFormsOfOtherEncoders) {
    // The literal with \xFF is split because the A would otherwise be taken as another hex digit.
    const std::pair<const char*, Value> cases[] = {
        {"f7", {}},
        {"f93e00", {1.5}},
        {"fa3fc00000", {1.5}},
        {"60", {std::string()}},
        {"62ff41",
         {std::string("\xFF"
                      "A")}}, // not UTF-8, and kept
        {"7f616160626263ff", {std::string("abc")}},
        {"9f0180ff", {List{{1.0}, {List{}}}}},
    };
    for (const auto& [digits, value] : cases)
        EXPECT_TRUE(decode(fromHex(digits)) == value) << digits;
}

TEST(Cbor, RefusesWhatIsNotExactlyOneBoundedValue) {
    Writer crowd;
    // The long list sits inside a list of one, so the limit has to hold below the top level too.
    crowd.beginList(1);
    writeList(crowd, std::vector<double>(maxElements + 1));
    crowd.endList();
    // A claimed length must be weighed against the bytes that are left before room is made for it.
    // In the nesting case a million bytes open a list each, which would exhaust the stack of a
    // reader that recursed without a bound.
    const std::pair<const char*, Bytes> cases[] = {
        {"nothing", {}},
        {"a list cut short", fromHex("830102")},
        {"a number cut short", fromHex("81fb3ff0")},
        {"a text cut short", fromHex("816461")},
        {"bytes left over", fromHex("810101")},
        {"a list that claims 2 billion elements", fromHex("9a7fffffff00")},
        {"a text that claims 2 GB", fromHex("817a7ffffff000")},
        {"bytes that claim 16 EB", fromHex("815bffffffffffffffff00")},
        {"a map", fromHex("81a0")},
        {"a tag", fromHex("81c100")},
        {"a stray end mark", fromHex("81ff")},
        {"endless nesting", Bytes(1'000'000, 0x81)},
        {"too many elements", std::move(crowd).finish()},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(decode(bytes)) << name;
        EXPECT_FALSE(decodeEach(bytes, [](const Value&) {})) << name;
    }
}

} // namespace
} // namespace zelvor::cbor
