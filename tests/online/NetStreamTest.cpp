// Typed values through the message stream in plain and packed mode.
#include "online/transport/NetStream.h"
#include "WireBytes.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Builds a stream that owns its bit stream and leaves the packed flag at its default. The tests
// using it expect full-width integers and 16-bit lengths.
NetStream PlainStream()
{
    return NetStream(std::make_unique<BitStream>());
}

TEST(NetStream, MultiByteValuesTravelLeastSignificantByteFirst)
{
    // Checked first, and as an ASSERT, because the byte list below is only established for a
    // little-endian host.
    ASSERT_FALSE(NetStream::HostIsBigEndian()) << "the build hosts are little-endian";
    NetStream stream = PlainStream();
    stream.Write(uint32_t(0x01020304));
    stream.Write(int16_t(-2));
    stream.WriteInt3(5, 7, 2); // the third member first
    // The int16_t -2 is 0xFFFE and so travels as FE FF. WriteInt3(5, 7, 2) puts the 2 ahead of the
    // 5 and the 7, four bytes each, which makes 4 + 2 + 12 = 18 bytes.
    EXPECT_EQ(WireBytes(stream),
              (std::vector<uint8_t>{4, 3, 2, 1, 0xFE, 0xFF, 2, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0}));
    uint32_t a = 0;
    int16_t b = 0;
    int32_t x = 0, y = 0, cell = 0;
    // ReadInt3 undoes the reordering, so the caller gets 5, 7, 2 back in argument order.
    ASSERT_TRUE(stream.Read(a) && stream.Read(b) && stream.ReadInt3(x, y, cell));
    EXPECT_EQ(a, 0x01020304u);
    EXPECT_EQ(b, -2);
    EXPECT_EQ((std::vector<int32_t>{x, y, cell}), (std::vector<int32_t>{5, 7, 2}));
}

TEST(NetStream, PackedModeRoundTripsEveryWidthAndSign)
{
    NetStream stream(std::make_unique<BitStream>(), true);
    // The values sit on the edges of a half byte, a byte and the 64-bit range. The narrowing casts
    // add more cases: 255 becomes -1 as int8_t, 256 becomes 0, and the int64_t maximum becomes -1
    // in the narrower types.
    const int64_t values[] = {0,
                              1,
                              15,
                              16,
                              255,
                              256,
                              -1,
                              std::numeric_limits<int64_t>::min(),
                              std::numeric_limits<int64_t>::max()};
    for (const int64_t v : values)
    {
        stream.Write(int8_t(v));
        stream.Write(int16_t(v));
        stream.Write(int32_t(v));
        stream.Write(v);
    }
    stream.Write(uint32_t(0xFFFFFFFF));
    // Measured after the unsigned write, so that only the int32_t is counted. It costs one bit
    // more than its plain 32: packing shortens small values, not negative ones.
    const int32_t bitsBefore = stream.GetStream()->GetBitsUsed();
    stream.Write(int32_t(-1));
    EXPECT_EQ(stream.GetStream()->GetBitsUsed() - bitsBefore, 33) << "negative values cost 33";
    for (const int64_t v : values)
    {
        int8_t a = 0;
        int16_t b = 0;
        int32_t c = 0;
        int64_t d = 0;
        // Values must be read with the types and in the order they were written, as the stream
        // carries no type marks to find the next value by.
        ASSERT_TRUE(stream.Read(a) && stream.Read(b) && stream.Read(c) && stream.Read(d)) << v;
        EXPECT_EQ(a, int8_t(v));
        EXPECT_EQ(b, int16_t(v));
        EXPECT_EQ(c, int32_t(v));
        EXPECT_EQ(d, v);
    }
}

TEST(NetStream, NarrowStringsExistOnlyInPlainMode)
{
    NetStream plain = PlainStream();
    plain.WriteString("abc");
    // The 16-bit length counts the closing zero: "abc" gives 4, then three characters and the
    // zero.
    EXPECT_EQ(WireBytes(plain), (std::vector<uint8_t>{0x04, 0x00, 'a', 'b', 'c', 0x00}));
    String text;
    ASSERT_TRUE(plain.ReadString(text));
    EXPECT_EQ(text, "abc");

    NetStream packed(std::make_unique<BitStream>(), true);
    packed.WriteString("abc");
    EXPECT_EQ(packed.GetStream()->GetBitsUsed(), 0);
    // A valid length is put in by hand, so the refusal below comes from the mode and not from an
    // empty stream.
    packed.Write(uint16_t(4));
    EXPECT_FALSE(packed.ReadString(text));
}

TEST(NetStream, StringReadersStopAtTheBytesReceived)
{
    const struct
    {
        const char* name;
        std::vector<uint8_t> bytes;
        bool read;
        // Compared only when the read is expected to succeed; the text after a refused read is
        // left open.
        const char* text;
    } cases[] = {
        {"no terminator", {3, 0, 'x', 'y', 'z'}, true, "xyz"},
        {"early zero", {4, 0, 'x', 0, 'z', 0}, true, "x"},
        {"zero length", {0, 0}, true, ""},
        {"length beyond the stream", {9, 0, 'x', 'y'}, false, ""},
        {"length cut short", {3}, false, ""},
    };
    for (const auto& c : cases)
    {
        BitStream bits(c.bytes.data(), int32_t(c.bytes.size()));
        NetStream stream(bits);
        String text;
        EXPECT_EQ(stream.ReadString(text), c.read) << c.name;
        if (c.read)
        {
            EXPECT_EQ(text, c.text) << c.name;
        }
    }
}

TEST(NetStream, WideStringsAreNarrowedWithTheirLengthPerMode)
{
    for (const bool packed : {false, true})
    {
        NetStream stream(std::make_unique<BitStream>(), packed);
        stream.WriteWString(u"Gr\u00fcn");
        WString text;
        ASSERT_TRUE(stream.ReadWString(text)) << packed;
        EXPECT_EQ(text, u"Gr\u00fcn");
        // The length is 5, four characters and the closing zero, and each is narrowed to 8 bits.
        // That gives 16 + 40 = 56 bits plain and 6 + 40 = 46 packed: only the length depends on
        // the mode.
        EXPECT_EQ(stream.GetStream()->GetBitsUsed(), (packed ? 6 : 16) + 8 * 5) << packed;
    }
}

TEST(NetStream, FloatsAndPointsAreNeverPacked)
{
    NetStream stream(std::make_unique<BitStream>(), true);
    stream.WritePoint3(NiPoint3(1.5f, 2.0f, -3.0f));
    // Twelve whole bytes in spite of the packed stream. 1.5f is 0x3FC00000 and travels as 00 00 C0
    // 3F.
    EXPECT_EQ(WireBytes(stream),
              (std::vector<uint8_t>{0, 0, 0xC0, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0xC0}));
    NiPoint3 point;
    ASSERT_TRUE(stream.ReadPoint3(point));
    EXPECT_EQ(point, NiPoint3(1.5f, 2.0f, -3.0f));
}

TEST(NetStream, WithoutABitStreamWritesNothingAndReadsFail)
{
    NetStream stream;
    stream.Write(uint32_t(5));
    stream.WriteString("abc");
    uint32_t value = 0;
    String text;
    EXPECT_FALSE(stream.Read(value));
    EXPECT_FALSE(stream.ReadString(text));
    // Reset gives the empty stream a bit stream of its own, with 8000 bits, or 1000 bytes,
    // allocated up front.
    stream.Reset(true);
    ASSERT_NE(stream.GetStream(), nullptr);
    EXPECT_EQ(stream.GetStream()->GetBitsAllocated(), 8000);
}

} // namespace
