/*
 * Tests byte streams over files and over memory, including how they buffer, grow, and read or
 * write lines. The file tests work in a temporary folder made for each test and use buffers of a
 * few bytes, so that a short string of digits or letters crosses the buffer's edge. Bytes that
 * were read are compared as strings through ReadString, and bytes that were written are checked by
 * the file's size on disk or by reading them back. The line tests use only memory streams, through
 * the reading and writing calls that all streams share.
 */
#include "engine/system/NiBufferedFile.h"
#include "engine/system/NiMemoryByteStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
class NiBufferedFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        m_folder = std::filesystem::temp_directory_path() /
                   ("ni_buffered_" + std::to_string(::getpid()) + "_" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string MakeFile(const std::string& name, const std::string& contents)
    {
        const std::string path = (m_folder / name).string();
        // The temporary stream closes at the end of this statement, so the contents are in the
        // file before the path is returned. Binary mode keeps line ends as they are.
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }
    std::string PathOf(const std::string& name) { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

// Returns just the bytes the stream delivered: a short read gives a shorter string and a read at
// the end gives an empty one.
std::string ReadString(NiByteStream& stream, uint32_t bytes, uint32_t* delivered = nullptr)
{
    std::string out(bytes, '\0');
    const uint32_t got = stream.Read(out.data(), bytes);
    if (delivered)
    {
        *delivered = got;
    }
    out.resize(got);
    return out;
}
} // namespace

TEST_F(NiBufferedFileTest, ReadsPartlyFromBufferAndTheRestStraightFromTheFile)
{
    NiBufferedFile file(MakeFile("digits", "0123456789").c_str(), NiBufferedFile::READ_ONLY, 4);
    ASSERT_TRUE(file.IsGood());
    EXPECT_EQ(ReadString(file, 1), "0");
    // The first read left "123" in the buffer, so this one takes those three bytes and then
    // "45678" from the file. Only "9" remains, and the next request for 4 bytes delivers 1.
    EXPECT_EQ(ReadString(file, 8), "12345678");
    EXPECT_EQ(ReadString(file, 4), "9");
    EXPECT_EQ(ReadString(file, 4), "");
}

TEST_F(NiBufferedFileTest, RequestOfBufferSizeRefillsTheBuffer)
{
    NiBufferedFile file(MakeFile("digits", "0123456789").c_str(), NiBufferedFile::READ_ONLY, 4);
    EXPECT_EQ(ReadString(file, 4), "0123");
    // The refilled buffer holds "0123", so stepping back stays in memory.
    file.Seek(-2, SEEK_CUR);
    EXPECT_EQ(ReadString(file, 2), "23");
}

TEST_F(NiBufferedFileTest, RelativeSeekInsideAndOutsideTheBuffer)
{
    NiBufferedFile file(MakeFile("digits", "0123456789").c_str(), NiBufferedFile::READ_ONLY, 4);
    EXPECT_EQ(ReadString(file, 1), "0");
    // After one byte the position is 1, so a step of 2 lands on "3", still within the first four
    // bytes.
    file.Seek(2, SEEK_CUR);
    EXPECT_EQ(ReadString(file, 1), "3");
    file.Seek(2, SEEK_CUR); // past the buffered "0123"
    EXPECT_TRUE(file.IsGood());
    EXPECT_EQ(ReadString(file, 1), "6");
    file.Seek(1, SEEK_SET);
    EXPECT_EQ(ReadString(file, 2), "12");
    EXPECT_EQ(file.GetFileSize(), 10u);
}

TEST_F(NiBufferedFileTest, WriteRemainderOfBufferSizeGoesStraightToTheFile)
{
    const std::string path = PathOf("out");
    {
        NiBufferedFile file(path.c_str(), NiBufferedFile::WRITE_ONLY, 4);
        ASSERT_TRUE(file.IsGood());
        EXPECT_EQ(file.Write("ab", 2), 2u);
        // The two bytes fit the buffer of 4, so nothing has gone to the file yet.
        EXPECT_EQ(std::filesystem::file_size(path), 0u);
        EXPECT_EQ(file.Write("cdefgh", 6), 6u); // fills and writes "abcd", then "efgh" directly
        // Flushes the C library's own buffers, so the size on disk shows what the stream has
        // handed over. What is still missing afterwards, such as "m" below, is held in the
        // stream's buffer.
        std::fflush(nullptr);
        EXPECT_EQ(std::filesystem::file_size(path), 8u);
        EXPECT_EQ(file.Write("ijklm", 5), 5u); // "ijkl" fills and is written, "m" stays buffered
        std::fflush(nullptr);
        EXPECT_EQ(std::filesystem::file_size(path), 12u);
    }
    // The end of the block destroyed the stream, which wrote out the buffered "m" and brought the
    // file to 13 bytes.
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "abcdefghijklm");
}

TEST_F(NiBufferedFileTest, UnbufferedAndAppendModes)
{
    const std::string path = PathOf("log");
    {
        // A buffer size of 0 turns buffering off. Each writer sits in its own block so that it is
        // closed before the next one opens the path, and appending must keep the "one" already
        // there.
        NiBufferedFile file(path.c_str(), NiBufferedFile::WRITE_ONLY, 0);
        EXPECT_EQ(file.Write("one", 3), 3u);
    }
    {
        NiBufferedFile file(path.c_str(), NiBufferedFile::APPEND_ONLY, 16);
        EXPECT_EQ(file.Write("two", 3), 3u);
    }
    NiBufferedFile file(path.c_str(), NiBufferedFile::READ_ONLY, 0);
    EXPECT_EQ(ReadString(file, 100), "onetwo");
}

TEST_F(NiBufferedFileTest, MissingFileIsNotGoodAndEveryOperationFails)
{
    const std::string path = PathOf("missing");
    auto file = NiBufferedFile::GetFile(path.c_str(), NiBufferedFile::READ_ONLY, 32768);
    // A failed open still gives an object, so callers have to ask IsGood and cannot rely on a null
    // result.
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->IsGood());
    char byte = 0;
    EXPECT_EQ(file->Read(&byte, 1), 0u);
    EXPECT_EQ(file->Write(&byte, 1), 0u);
    file->Seek(0, SEEK_SET);
    EXPECT_FALSE(file->IsGood());
    EXPECT_FALSE(NiBufferedFile::Access(path.c_str(), NiBufferedFile::READ_ONLY));
    EXPECT_TRUE(NiBufferedFile::Access(MakeFile("there", "x").c_str(), NiBufferedFile::READ_ONLY));
}

namespace {
int g_factoryCalls = 0;
// Counts the call and passes it on to the default factory, so the caller still gets a working
// file.
std::unique_ptr<NiBufferedFile> CountingCreate(const char* path, NiBufferedFile::OpenMode mode,
                                               uint32_t size)
{
    ++g_factoryCalls;
    return NiBufferedFile::DefaultCreate(path, mode, size);
}
} // namespace

TEST_F(NiBufferedFileTest, FileFactoryIsReplaceable)
{
    NiBufferedFile::SetFileCreateFunction(&CountingCreate);
    auto file = NiBufferedFile::GetFile(MakeFile("f", "x").c_str(), NiBufferedFile::READ_ONLY, 8);
    // Taken out again before the checks, so a failure below cannot leave the counting factory in
    // place for other tests.
    NiBufferedFile::SetFileCreateFunction(nullptr);
    EXPECT_EQ(g_factoryCalls, 1);
    EXPECT_TRUE(file->IsGood());
}

TEST(NiMemoryByteStream, GrowsByDoublingOrToTheNeededSize)
{
    NiMemoryByteStream stream;
    EXPECT_EQ(stream.GetCapacity(), 1024u);
    const std::string block(1025, 'x');
    EXPECT_EQ(stream.Write(block.data(), 1025), 1025u);
    // Doubling 1024 gives 2048, enough for 1025 bytes. The next write needs 1025 + 5000 = 6025
    // bytes, more than the doubled 4096, so the capacity becomes exactly 6025.
    EXPECT_EQ(stream.GetCapacity(), 2048u);
    const std::string big(5000, 'y');
    EXPECT_EQ(stream.Write(big.data(), 5000), 5000u);
    EXPECT_EQ(stream.GetCapacity(), 6025u);
    EXPECT_EQ(stream.GetSize(), 6025u);
    // Reading starts at the first byte even after writes, so the two positions are separate.
    EXPECT_EQ(ReadString(stream, 3), "xxx");
}

TEST(NiMemoryByteStream, ReadsTheCallersBlockAndRefusesWrites)
{
    const char data[] = "hello";
    // The length of 5 leaves out the terminating zero of the array.
    NiMemoryByteStream stream(data, 5);
    EXPECT_TRUE(stream.IsGood());
    EXPECT_EQ(stream.Write("x", 1), 0u);
    uint32_t delivered = 0;
    EXPECT_EQ(ReadString(stream, 10, &delivered), "hello");
    EXPECT_EQ(delivered, 5u);
    EXPECT_EQ(ReadString(stream, 1), "");
}

TEST(NiMemoryByteStream, DetachedBlockBelongsToTheCaller)
{
    std::unique_ptr<char[]> block;
    {
        NiMemoryByteStream stream;
        stream.Write("abc", 3);
        // The stream is destroyed right after this, so the block must no longer be the stream's to
        // free.
        block = stream.Detach();
    }
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::memcmp(block.get(), "abc", 3), 0);
}

TEST(NiByteStreamLines, ReadLineTable)
{
    // The consumed count includes the line end, which is not copied: "ab\r\n" counts 4 and gives
    // "ab". A buffer of 4 holds 3 characters and the terminator, so "abcdef\n" is cut after "abc"
    // and the rest stays in the stream. A buffer of 1 has room only for the terminator and
    // consumes nothing.
    const struct
    {
        const char* name;
        std::string data;
        unsigned int bufferSize;
        std::string line;
        int consumed;
        std::string rest;
    } cases[] = {
        {"crlf", "ab\r\ncd", 64, "ab", 4, "cd"},
        {"no line end", "abc", 64, "abc", 3, ""},
        {"longer than buffer", "abcdef\n", 4, "abc", 3, "def\n"},
        {"tiny buffer", "abc", 1, "", 0, "abc"},
        {"empty line", "\nx", 8, "", 1, "x"},
    };
    for (const auto& c : cases)
    {
        NiMemoryByteStream stream(c.data.data(), static_cast<uint32_t>(c.data.size()));
        // Old contents show that ReadLine ends the string itself, even when it copies no
        // characters.
        char buffer[64] = "garbage";
        EXPECT_EQ(stream.ReadLine(buffer, c.bufferSize), c.consumed) << c.name;
        EXPECT_EQ(std::string(buffer), c.line) << c.name;
        EXPECT_EQ(ReadString(stream, 64), c.rest) << c.name;
    }
}

TEST(NiByteStreamLines, WriteStringStopsWhenABytesIsRefused)
{
    NiMemoryByteStream sink;
    // The terminating zero is neither written nor counted, so 8 letters give 8.
    EXPECT_EQ(sink.WriteString("Radavado"), 8);
    EXPECT_EQ(std::string(sink.GetData(), sink.GetSize()), "Radavado");
    const char data[] = "x";
    NiMemoryByteStream readOnly(data, 1);
    EXPECT_EQ(readOnly.WriteString("abc"), 0);
}
