#include "core/SHA1Hasher.h"

#include "platform/win32/Utf.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string ReportOf(SHA1Hasher& hasher)
{
    hasher.Final();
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
    EXPECT_EQ(ReportOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84 98 3E 44 1C 3B D2 6E BA AE 4A A1 F9 51 29 E5 E5 46 70 F1");
    EXPECT_EQ(ReportOf(std::string(1000000, 'a')),
              "34 AA 97 3C D4 C4 DA A4 F6 1E EB 2B DB AD 27 31 65 34 01 6F");
}

TEST(SHA1Hasher, PiecesHashLikeTheWhole)
{
    const std::string message(1000, 'x');
    SHA1Hasher hasher;
    for (size_t i = 0; i < message.size(); i += 37)
    {
        hasher.Update(message.data() + i, std::min<size_t>(37, message.size() - i));
    }
    EXPECT_EQ(ReportOf(hasher), ReportOf(message));
}

TEST(SHA1Hasher, FormatDigestAppendsToTheBuffer)
{
    SHA1Hasher hasher;
    hasher.Final();
    char text[8 + SHA1Hasher::kReportLength + 1] = "digest: ";
    hasher.FormatDigest(text);
    EXPECT_EQ(std::string(text), "digest: DA 39 A3 EE 5E 6B 4B 0D 32 55 BF EF 95 60 18 90 AF D8 07 09");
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
        ASSERT_TRUE(hasher.HashFile(platform::Utf8ToUtf16(file.string()).c_str())) << size;
        EXPECT_EQ(ReportOf(hasher), ReportOf(content)) << size;
    }
}

TEST(SHA1Hasher, MissingFileLeavesTheMessageUnchanged)
{
    SHA1Hasher hasher;
    hasher.Update("abc", 3);
    EXPECT_FALSE(hasher.HashFile(u"/no/such/file.bin"));
    EXPECT_FALSE(hasher.HashFile(static_cast<LPCWSTR>(nullptr)));
    EXPECT_EQ(ReportOf(hasher), ReportOf("abc"));
}
