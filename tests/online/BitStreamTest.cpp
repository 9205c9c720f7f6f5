// The bit layout of the stream: bit order, partial bytes, the packed form, bounds and growth.
#include "online/transport/BitStream.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The bit count from CopyOut is dropped, so callers see whole bytes only: 17 used bits come back
// as three bytes, the last one filled up with zeros.
std::vector<uint8_t> UsedBytes(const BitStream& stream)
{
    int32_t bits = 0;
    return stream.CopyOut(bits);
}

// Rewinds, then reads until ReadBit fails at the end. The read position stays at the end, so a
// caller must rewind before reading the stream again.
std::string BitText(BitStream& stream)
{
    std::string text;
    bool bit = false;
    stream.SetReadPosition(0);
    while (stream.ReadBit(bit))
    {
        text += bit ? '1' : '0';
    }
    return text;
}

TEST(BitStream, BitsFollowTheMostSignificantBitFirst)
{
    BitStream stream;
    const uint8_t a5 = 0xA5;
    const uint8_t f = 0x0F;
    stream.WriteBits(&a5, 8);
    stream.WriteBit(true);
    stream.WriteBits(&f, 8);
    EXPECT_EQ(stream.GetBitsUsed(), 17);
    // The bits are 10100101, 1, 00001111. Regrouped in eights they give 10100101, 10000111 and 1
    // with seven zeros: 0xA5, 0x87, 0x80.
    EXPECT_EQ(UsedBytes(stream), (std::vector<uint8_t>{0xA5, 0x87, 0x80}));

    // A partial last byte gives its low bits, and reads back right-aligned.
    BitStream partial;
    const uint8_t five = 0x05;
    partial.WriteBit(false);
    partial.WriteBits(&five, 3);
    uint8_t out[2] = {0xFF, 0xFF};
    ASSERT_TRUE(partial.ReadBits(out, 4));
    EXPECT_EQ(out[0], 0x05);
    // A 0 followed by the low three bits of 5 makes 0101, which sits at the top of the stored byte
    // as 0x50.
    EXPECT_EQ(UsedBytes(partial), std::vector<uint8_t>{0x50});
}

TEST(BitStream, PackedFormSizesAndBits)
{
    // The packed form starts at the highest byte and writes a 1 for each zero byte above the
    // lowest. The first non-zero one gets a 0, and it and all lower bytes follow whole, lowest
    // first. If only the lowest byte is left, a 1 and four bits hold a value below 16, and a 0 and
    // eight bits hold a larger one. So 5 in 32 bits is 111, 1, 0101.
    const struct
    {
        uint32_t value;
        int32_t n;
        const char* bits;
    } cases[] = {
        {0, 32, "11110000"},
        {5, 32, "11110101"},
        {0x12345678, 32,
         "0"
         "01111000"
         "01010110"
         "00110100"
         "00010010"},
        {7, 16, "110111"},
        {256, 16,
         "0"
         "00000000"
         "00000001"},
        {200, 32,
         "1110"
         "11001000"},
        {9, 8, "11001"},
        {0xFF, 8, "011111111"},
    };
    for (const auto& c : cases)
    {
        BitStream stream;
        // Shifts put the lowest byte first whatever the byte order of the machine.
        const uint8_t bytes[4] = {uint8_t(c.value), uint8_t(c.value >> 8), uint8_t(c.value >> 16),
                                  uint8_t(c.value >> 24)};
        stream.WritePacked(bytes, c.n);
        EXPECT_EQ(BitText(stream), c.bits) << c.value << " in " << c.n << " bits";
        stream.SetReadPosition(0);
        // A non-zero fill exposes a byte that ReadPacked fails to set, even where the expected
        // value is zero.
        uint8_t back[4] = {0xEE, 0xEE, 0xEE, 0xEE};
        ASSERT_TRUE(stream.ReadPacked(back, c.n));
        EXPECT_EQ(std::vector<uint8_t>(back, back + c.n / 8),
                  std::vector<uint8_t>(bytes, bytes + c.n / 8))
            << c.value;
    }
}

TEST(BitStream, MixedWritesReadBackAtEveryBitOffset)
{
    // The fixed seed repeats the same values on each run, so a failure can be reproduced from the
    // lead and index it prints.
    std::mt19937 random(7);
    for (int lead = 0; lead < 8; ++lead)
    {
        BitStream stream;
        for (int i = 0; i < lead; ++i)
        {
            stream.WriteBit(i % 2 == 0);
        }
        std::vector<std::vector<uint8_t>> values;
        for (int i = 0; i < 300; ++i)
        {
            std::vector<uint8_t> value(8);
            for (uint8_t& b : value)
            {
                // Shifts above 24 leave fewer than eight bits, which makes small and zero bytes
                // more frequent and so exercises the short packed forms.
                b = uint8_t(random() >> (random() % 32));
            }
            values.push_back(value);
            if (i % 2 == 0)
            {
                stream.WritePacked(value.data(), 64);
            }
            else
            {
                stream.WriteBits(value.data(), 61); // a partial last byte
            }
        }
        stream.SetReadPosition(lead);
        for (size_t i = 0; i < values.size(); ++i)
        {
            std::vector<uint8_t> back(8, 0xEE);
            std::vector<uint8_t> expected = values[i];
            if (i % 2 == 0)
            {
                ASSERT_TRUE(stream.ReadPacked(back.data(), 64)) << lead << "/" << i;
            }
            else
            {
                ASSERT_TRUE(stream.ReadBits(back.data(), 61)) << lead << "/" << i;
                // 61 bits are seven bytes and five bits, so only the low five bits of the last
                // byte were written.
                expected[7] &= 0x1F;
            }
            ASSERT_EQ(back, expected) << "lead " << lead << ", value " << i;
        }
        EXPECT_EQ(stream.GetBitsLeft(), 0);
    }
}

TEST(BitStream, ShortReadsFailWithoutMoving)
{
    BitStream stream;
    const uint8_t bytes[4] = {1, 2, 3, 4};
    stream.WriteBits(bytes, 31);
    uint8_t out[4] = {};
    EXPECT_FALSE(stream.ReadBits(out, 32));
    EXPECT_EQ(stream.GetReadPosition(), 0);
    EXPECT_FALSE(stream.ReadBytes(out, 4));
    EXPECT_EQ(stream.GetReadPosition(), 0);

    EXPECT_TRUE(stream.ReadBytes(out, 0)) << "zero bytes at a byte boundary";
    bool bit = false;
    ASSERT_TRUE(stream.ReadBit(bit));
    // The same empty read now fails because the position is at bit 1: alignment is checked even
    // when nothing is to be read.
    EXPECT_FALSE(stream.ReadBytes(out, 0)) << "zero bytes off a byte boundary";
    EXPECT_EQ(stream.GetReadPosition(), 1);

    BitStream empty;
    EXPECT_FALSE(empty.ReadBit(bit));
    EXPECT_FALSE(empty.ReadPacked(out, 32));
}

TEST(BitStream, GrowsFromTheInlineBufferToTheHeapWithItsContent)
{
    BitStream stream;
    std::vector<uint8_t> written;
    for (int i = 0; i < 300; ++i)
    {
        const auto byte = uint8_t(i * 7);
        written.push_back(byte);
        stream.WriteBytes(&byte, 1);
        // The inline buffer holds 256 bytes. Indexes 0 to 255 fit, and the 257th byte, at index
        // 256, moves the content to the heap.
        EXPECT_EQ(stream.IsOnHeap(), i >= 256) << i;
    }
    EXPECT_GE(stream.GetBitsAllocated(), 8 * 300);
    EXPECT_EQ(UsedBytes(stream), written);

    auto fresh = BitStream::Fresh();
    EXPECT_TRUE(fresh->IsOnHeap());
    EXPECT_EQ(fresh->GetBitsAllocated(), 8000);
}

TEST(BitStream, ABorrowedBlockIsReadAndNeverWritten)
{
    const uint8_t block[2] = {0xF0, 0x0F};
    BitStream stream(block, 2);
    EXPECT_EQ(stream.GetBitsUsed(), 16);
    uint8_t out = 0;
    ASSERT_TRUE(stream.ReadBits(&out, 8));
    EXPECT_EQ(out, 0xF0);
    stream.WriteBit(true);
    EXPECT_EQ(block[0], 0xF0);
    EXPECT_EQ(block[1], 0x0F);
    // The write goes to storage of the stream's own: the two borrowed bytes are kept and the new
    // bit opens a third byte, 0x80.
    EXPECT_EQ(UsedBytes(stream), (std::vector<uint8_t>{0xF0, 0x0F, 0x80}));
}

} // namespace
