/*
 * Checks the SHA-1 hasher against known digests and against itself, since a message must give the
 * same digest whole, in pieces or read from a file. Update and HashFile only feed the message. The
 * ReportOf helpers then call Final and FormatDigest, so a hasher goes to them once its message is
 * complete.
 */
#include "core/SHA1Hasher.h"

#include "platform/win32/Utf.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {
std::string ReportOf(SHA1Hasher& hasher)
{
    hasher.Final();
    // The buffer starts zeroed because FormatDigest appends to the text already there. The report
    // length leaves out the terminating zero, hence the extra byte.
    char text[SHA1Hasher::kReportLength + 1] = {};
    hasher.FormatDigest(text);
    return text;
}

std::string ReportOf(const std::string& message)
{
    SHA1Hasher hasher;
    hasher.Update(message.data(), message.size());
    return ReportOf(hasher);
}
} // namespace

TEST(SHA1Hasher, FipsVectors)
{
    EXPECT_EQ(ReportOf(""), "DA 39 A3 EE 5E 6B 4B 0D 32 55 BF EF 95 60 18 90 AF D8 07 09");
    EXPECT_EQ(ReportOf("abc"), "A9 99 3E 36 47 06 81 6A BA 3E 25 71 78 50 C2 6C 9C D0 D8 9D");
    // These 56 bytes leave no room for the padding in their block, so a second block is needed.
    EXPECT_EQ(ReportOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84 98 3E 44 1C 3B D2 6E BA AE 4A A1 F9 51 29 E5 E5 46 70 F1");
    // A million bytes are exactly 15625 blocks of 64, so the padding gets a block of its own.
    EXPECT_EQ(ReportOf(std::string(1000000, 'a')),
              "34 AA 97 3C D4 C4 DA A4 F6 1E EB 2B DB AD 27 31 65 34 01 6F");
}

TEST(SHA1Hasher, PiecesHashLikeTheWhole)
{
    const std::string message(1000, 'x');
    SHA1Hasher hasher;
    // 37 does not divide 64, so pieces straddle block borders. After 27 full pieces, 999 bytes,
    // the last piece is a single byte.
    for (size_t i = 0; i < message.size(); i += 37)
    {
        hasher.Update(message.data() + i, std::min<size_t>(37, message.size() - i));
    }
    EXPECT_EQ(ReportOf(hasher), ReportOf(message));
}

// Lengths around the padding's two cases: the length fits after the 0x80
// byte in the last block (55, 119) or needs one more block (56, 63, 64, 120).
TEST(SHA1Hasher, LengthsAroundThePaddingBoundary)
{
    // A block has 64 bytes: 55 + 1 + 8 for the length fills it exactly, while 56 + 1 + 8 = 65 does
    // not fit.
    const struct
    {
        size_t length;
        const char* report;
    } cases[] = {
        {55, "AE CD 16 43 C9 90 3B 9B AE 8C B9 4F 53 C5 0F 8A 4E 18 60 5B"},
        {56, "F5 D6 5C 62 1C 02 CC 8E 78 51 59 FE FF 80 88 E3 07 2D A1 BC"},
        {63, "49 52 F0 FE 09 7E 4D 64 10 AE 9E AB 48 55 AA 83 6C AF 3B FF"},
        {64, "1E 17 AE 1F C0 93 E5 DA CA 03 35 53 C9 7A 51 92 CA 16 44 86"},
        {119, "B4 A4 E6 90 60 D0 B1 E7 E8 EB BF 70 41 A4 21 1C 63 43 8B 57"},
        {120, "B6 51 39 0C 29 96 40 63 36 A3 F6 64 7E 4B 59 0C 18 CD D6 F8"},
    };
    for (const auto& c : cases)
    {
        std::string message(c.length, '\0');
        for (size_t i = 0; i < c.length; ++i)
        {
            message[i] = static_cast<char>(i * 7);
        }
        EXPECT_EQ(ReportOf(message), c.report) << c.length;
    }
}

// Pieces that leave part of a block buffered and then bring several whole
// blocks and a tail at once.
TEST(SHA1Hasher, UnevenPiecesAcrossBlocks)
{
    std::string message(5000, '\0');
    for (size_t i = 0; i < message.size(); ++i)
    {
        message[i] = static_cast<char>(i * 131 + 5);
    }
    SHA1Hasher hasher;
    // 3 + 61 fills a block exactly, 64 then arrives with nothing buffered, and 130 leaves 2 bytes
    // over. One round covers 3022 bytes, so the list is used again and the final piece is cut to
    // 956.
    const size_t pieces[] = {3, 61, 64, 130, 1, 700, 63, 2000};
    size_t at = 0;
    for (size_t i = 0; at < message.size(); ++i)
    {
        const size_t piece = std::min(pieces[i % std::size(pieces)], message.size() - at);
        hasher.Update(message.data() + at, piece);
        at += piece;
    }
    EXPECT_EQ(ReportOf(hasher), ReportOf(message));
}

TEST(SHA1Hasher, FormatDigestAppendsToTheBuffer)
{
    SHA1Hasher hasher;
    // Finishing without any Update gives the digest of the empty message.
    hasher.Final();
    char text[8 + SHA1Hasher::kReportLength + 1] = "digest: ";
    hasher.FormatDigest(text);
    EXPECT_EQ(std::string(text),
              "digest: DA 39 A3 EE 5E 6B 4B 0D 32 55 BF EF 95 60 18 90 AF D8 07 09");
}

TEST(SHA1Hasher, FilesAroundTheReadPieceSize)
{
    TempFolder temp;
    for (size_t size : {size_t{0}, size_t{7999}, size_t{8000}, size_t{8001}, size_t{20000}})
    {
        std::string content(size, '\0');
        for (size_t i = 0; i < size; ++i)
        {
            content[i] = static_cast<char>(i * 31 + 7);
        }
        const auto file = temp.Write("f" + std::to_string(size) + ".bin", content);
        SHA1Hasher hasher;
        // HashFile does not finish the digest; ReportOf still has to.
        ASSERT_TRUE(hasher.HashFile(platform::Utf8ToUtf16(file.string()).c_str())) << size;
        EXPECT_EQ(ReportOf(hasher), ReportOf(content)) << size;
    }
}

TEST(SHA1Hasher, MissingFileLeavesTheMessageUnchanged)
{
    SHA1Hasher hasher;
    // Bytes fed before the failing calls must survive them, so the digest has to be that of "abc"
    // alone.
    hasher.Update("abc", 3);
    EXPECT_FALSE(hasher.HashFile(u"/no/such/file.bin"));
    EXPECT_FALSE(hasher.HashFile(static_cast<LPCWSTR>(nullptr)));
    EXPECT_EQ(ReportOf(hasher), ReportOf("abc"));
}
