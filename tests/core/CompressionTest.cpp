#include "core/files/Compression.h"

#include "support/CapturedLog.h"

#include <gtest/gtest.h>
#include <lzma.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<uint8_t>;

Bytes RandomBytes(size_t count, uint32_t seed)
{
    std::mt19937 random(seed);
    Bytes bytes(count);
    for (auto& byte : bytes)
    {
        byte = static_cast<uint8_t>(random());
    }
    return bytes;
}

Bytes RepetitiveText(size_t count)
{
    static const std::string line = "<Node>\n <Name_s>lion</Name_s>\n <Count_l>12</Count_l>\n";
    Bytes bytes(count);
    for (size_t i = 0; i < count; ++i)
    {
        bytes[i] = static_cast<uint8_t>(line[i % line.size()]);
    }
    return bytes;
}

Bytes Payload(const Compression& compression)
{
    return Bytes(compression.GetData(), compression.GetData() + compression.GetSize());
}

void ExpectRoundTrip(const Bytes& input, const std::string& name)
{
    Compression packer;
    ASSERT_TRUE(packer.Compress(input.data(), input.size())) << name;
    EXPECT_LE(packer.GetSize(), static_cast<uint32_t>(input.size() * 1.05)) << name;
    Compression unpacker;
    ASSERT_TRUE(unpacker.Decompress(packer.GetData(), packer.GetSize())) << name;
    ASSERT_EQ(unpacker.GetSize(), input.size()) << name;
    EXPECT_EQ(0, std::memcmp(unpacker.GetData(), input.data(), input.size())) << name;
}

// Runs liblzma's ".lzma" coder: the 13 bytes after the filter flag are exactly
// that format's header, so this checks the stream against a second decoder.
Bytes DecodeAsLzmaAlone(const uint8_t* bytes, size_t length, size_t expected)
{
    lzma_stream stream = LZMA_STREAM_INIT;
    EXPECT_EQ(LZMA_OK, lzma_alone_decoder(&stream, UINT64_MAX));
    Bytes out(expected + 16);
    stream.next_in = bytes;
    stream.avail_in = length;
    stream.next_out = out.data();
    stream.avail_out = out.size();
    const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
    EXPECT_TRUE(result == LZMA_STREAM_END || result == LZMA_OK) << result;
    out.resize(out.size() - stream.avail_out);
    lzma_end(&stream);
    return out;
}

// A payload as an encoder with other settings writes it: ".lzma" encoder with
// an end marker and a size patched into the header.
Bytes ForeignPayload(const Bytes& streamInput, uint8_t filterFlag, size_t statedSize)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 1);
    options.dict_size = 65536;
    lzma_stream stream = LZMA_STREAM_INIT;
    EXPECT_EQ(LZMA_OK, lzma_alone_encoder(&stream, &options));
    Bytes out(streamInput.size() * 2 + 1024);
    stream.next_in = streamInput.data();
    stream.avail_in = streamInput.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    EXPECT_EQ(LZMA_STREAM_END, lzma_code(&stream, LZMA_FINISH));
    out.resize(out.size() - stream.avail_out);
    lzma_end(&stream);
    for (int i = 0; i < 8; ++i)
    {
        out[5 + i] = static_cast<uint8_t>(static_cast<uint64_t>(statedSize) >> (8 * i));
    }
    out.insert(out.begin(), filterFlag);
    return out;
}
} // namespace

TEST(Compression, RoundTripsArbitraryBytes)
{
    struct Case
    {
        std::string name;
        Bytes input;
    };
    Bytes withZeros = RepetitiveText(4096);
    for (size_t i = 0; i < withZeros.size(); i += 7)
    {
        withZeros[i] = 0;
    }
    Bytes calls = RandomBytes(200000, 7);
    for (size_t i = 0; i + 5 < calls.size(); i += 13)
    {
        calls[i] = (i % 2) ? 0xE8 : 0xE9; // call and jump opcodes for the x86 filter
    }
    const std::vector<Case> cases = {
        {"zeros 100", Bytes(100, 0)},
        {"text 64", RepetitiveText(64)},
        {"text with zero bytes", withZeros},
        {"random 1 MB", RandomBytes(1 << 20, 1)},
        {"x86 opcodes", calls},
        {"text 10 MB", RepetitiveText(10 << 20)},
        {"random 10 MB", RandomBytes(10 << 20, 2)},
    };
    for (const auto& c : cases)
    {
        ExpectRoundTrip(c.input, c.name);
    }
}

TEST(Compression, SmallInputsRoundTripOrFailForTheLimit)
{
    const Bytes random = RandomBytes(300, 3);
    // Every length up to 64, then a spread up to 300.
    for (size_t length = 0; length <= random.size(); length += (length < 64 ? 1 : 17))
    {
        Compression packer;
        const bool packed = packer.Compress(random.data(), length);
        if (length < 14)
        {
            EXPECT_FALSE(packed) << length; // the header alone exceeds 105 %
        }
        if (!packed)
        {
            EXPECT_EQ(0u, packer.GetSize()) << length;
            continue;
        }
        Compression unpacker;
        ASSERT_TRUE(unpacker.Decompress(packer.GetData(), packer.GetSize())) << length;
        ASSERT_EQ(length, unpacker.GetSize());
        EXPECT_EQ(0, std::memcmp(unpacker.GetData(), random.data(), length)) << length;
    }
}

TEST(Compression, WritesTheHeaderByteForByte)
{
    const Bytes input = RepetitiveText(5000);
    Compression packer;
    ASSERT_TRUE(packer.Compress(input.data(), input.size()));
    const Bytes payload = Payload(packer);
    const Bytes expected = {0x01, 0x5D, 0x00, 0x10, 0x00, 0x00, 0x88,
                            0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    ASSERT_GT(payload.size(), expected.size());
    EXPECT_EQ(expected, Bytes(payload.begin(), payload.begin() + 14));
}

TEST(Compression, StreamIsStandardLzmaOfTheX86FilteredData)
{
    // A call at position 0 and one at 100 with relative targets 0 and 0x10:
    // the filter turns them into the absolute targets 5 and 0x79.
    Bytes input = RepetitiveText(2000);
    const Bytes call0 = {0xE8, 0x00, 0x00, 0x00, 0x00};
    const Bytes call100 = {0xE8, 0x10, 0x00, 0x00, 0x00};
    std::copy(call0.begin(), call0.end(), input.begin());
    std::copy(call100.begin(), call100.end(), input.begin() + 100);
    Compression packer;
    ASSERT_TRUE(packer.Compress(input.data(), input.size()));

    const Bytes filtered =
        DecodeAsLzmaAlone(packer.GetData() + 1, packer.GetSize() - 1, input.size());
    ASSERT_EQ(input.size(), filtered.size());
    EXPECT_EQ(Bytes({0xE8, 0x05, 0x00, 0x00, 0x00}), Bytes(filtered.begin(), filtered.begin() + 5));
    EXPECT_EQ(Bytes({0xE8, 0x79, 0x00, 0x00, 0x00}),
              Bytes(filtered.begin() + 100, filtered.begin() + 105));
    EXPECT_TRUE(std::equal(input.begin() + 105, input.end(), filtered.begin() + 105));
}

TEST(Compression, ExpandsPayloadsOfOtherEncoders)
{
    // Filter flag 1: the stored stream holds the filtered form of the calls.
    Bytes original = RepetitiveText(1000);
    original[0] = 0xE8;
    original[1] = original[2] = original[3] = original[4] = 0x00;
    Bytes filtered = original;
    filtered[1] = 0x05;
    const Bytes withFilter = ForeignPayload(filtered, 1, original.size());
    Compression unpacker;
    ASSERT_TRUE(unpacker.Decompress(withFilter.data(), withFilter.size()));
    EXPECT_EQ(original, Bytes(unpacker.GetData(), unpacker.GetData() + unpacker.GetSize()));

    // Filter flag 0: no filter step, so the bytes come out as stored.
    const Bytes withoutFilter = ForeignPayload(filtered, 0, filtered.size());
    Compression plain;
    ASSERT_TRUE(plain.Decompress(withoutFilter.data(), withoutFilter.size()));
    EXPECT_EQ(filtered, Bytes(plain.GetData(), plain.GetData() + plain.GetSize()));

    // A single byte, which this container's own writer refuses to compress.
    const Bytes one = ForeignPayload(Bytes{0x42}, 1, 1);
    Compression single;
    ASSERT_TRUE(single.Decompress(one.data(), one.size()));
    ASSERT_EQ(1u, single.GetSize());
    EXPECT_EQ(0x42, single.GetData()[0]);
}

TEST(Compression, RefusesDamagedContainersWithOneLogEntry)
{
    const Bytes input = RepetitiveText(20000);
    Compression packer;
    ASSERT_TRUE(packer.Compress(input.data(), input.size()));
    const Bytes good = Payload(packer);

    struct Case
    {
        std::string name;
        Bytes payload;
        std::string fault;
    };
    std::vector<Case> cases;
    cases.push_back({"13 bytes", Bytes(good.begin(), good.begin() + 13), "header cut short"});
    cases.push_back({"empty", Bytes(), "header cut short"});
    for (int offset = 10; offset <= 13; ++offset)
    {
        Bytes upper = good;
        upper[offset] = 1;
        cases.push_back(
            {"upper size byte " + std::to_string(offset), upper, "stated size too large"});
    }
    Bytes flag2 = good;
    flag2[0] = 2;
    cases.push_back({"filter flag 2", flag2, "unknown filter"});
    Bytes properties = good;
    properties[1] = 225;
    cases.push_back({"properties out of range", properties, "invalid coder properties"});
    Bytes literalBits = good;
    literalBits[1] = (0 * 5 + 2) * 9 + 3; // lc 3 + lp 2 is above the coder's limit of 4
    cases.push_back({"lc + lp above 4", literalBits, "invalid coder properties"});
    Bytes huge(good.begin(), good.begin() + 20);
    huge[6] = huge[7] = huge[8] = huge[9] = 0xFF;
    cases.push_back({"4 GiB stated by 6 stream bytes", huge, "stated size too large"});
    Bytes tooLarge = good;
    tooLarge[6] = 0x00;
    tooLarge[7] = 0x00;
    tooLarge[8] = 0x00;
    tooLarge[9] = 0x40; // 1 GiB
    cases.push_back({"beyond the size bound", tooLarge, "stated size too large"});
    Bytes longer = good;
    longer[6] = static_cast<uint8_t>(longer[6] + 1);
    cases.push_back({"one byte more than the stream holds", longer, "damaged stream"});
    cases.push_back({"truncated stream", Bytes(good.begin(), good.begin() + good.size() / 2),
                     "damaged stream"});
    Bytes corrupt = good;
    for (size_t i = 20; i < corrupt.size(); i += 3)
    {
        corrupt[i] ^= 0x5A;
    }
    cases.push_back({"corrupt stream", corrupt, "damaged stream"});

    CapturedLog log;
    for (const auto& c : cases)
    {
        Compression unpacker;
        EXPECT_FALSE(unpacker.Decompress(c.payload.data(), c.payload.size())) << c.name;
        EXPECT_EQ(nullptr, unpacker.GetData()) << c.name;
        EXPECT_EQ(0u, unpacker.GetSize()) << c.name;
        EXPECT_EQ(c.fault, unpacker.GetFailure()) << c.name;
        EXPECT_TRUE(log.console.empty()) << c.name << ": the payload alone is logged by nobody";

        Bytes file = {'C', 'O', 'M', 'P'};
        file.insert(file.end(), c.payload.begin(), c.payload.end());
        Compression fromFile;
        EXPECT_FALSE(fromFile.ExpandFile(file.data(), file.size(), u"Data\\lion.ini")) << c.name;
        EXPECT_EQ(
            std::vector<std::string>{"Compressed file \"Data\\lion.ini\" cannot be expanded (" +
                                     c.fault + ")"},
            log.console)
            << c.name;
        log.Clear();
    }

    Bytes sound = {'C', 'O', 'M', 'P'};
    sound.insert(sound.end(), good.begin(), good.end());
    Compression fromFile;
    ASSERT_TRUE(fromFile.ExpandFile(sound.data(), sound.size(), u"sound.ini"));
    EXPECT_EQ(input, Bytes(fromFile.GetData(), fromFile.GetData() + fromFile.GetSize()));
    EXPECT_TRUE(fromFile.GetFailure().empty());
    EXPECT_TRUE(log.console.empty());
}

TEST(Compression, EmptyInputIsRefused)
{
    Compression packer;
    EXPECT_FALSE(packer.Compress("", 0));
    EXPECT_EQ(0u, packer.GetSize());
}

TEST(Compression, RecognisesThePrefix)
{
    EXPECT_TRUE(Compression::HasPrefix("COMPxyz", 7));
    EXPECT_TRUE(Compression::HasPrefix("COMP", 4));
    EXPECT_FALSE(Compression::HasPrefix("COM", 3));
    EXPECT_FALSE(Compression::HasPrefix("comp....", 8));
}
