/*
 * Checks which files NiFullImageHandler refuses and what it reports when it does. The first test
 * makes damaged, foreign or oversized files in memory, writes them to a temporary RefusalFolder
 * and reads them back by path, while a RecordedReports object collects the messages. The second
 * test covers calls that must stay silent.
 */
#include "engine/main/ImageTestSupport.h"
#include "engine/main/RecordedReports.h"
#include "engine/main/image/NiFullImageHandler.h"
#include "engine/main/image/NiPngFileReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
class RefusalFolder
{
public:
    RefusalFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("tolvenar_image_refusals_" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed())))
    {
        std::filesystem::create_directories(m_path);
    }
    ~RefusalFolder()
    {
        // This overload hands a failure back in the error code; an exception leaving a destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        const std::string path = (m_path / name).string();
        // The stream is a temporary, destroyed at the end of this statement, which flushes and
        // closes the file before its path is used.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
    std::string PathOf(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// Works on its own copy. A size above the current one would pad with zeros.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}

// An 18-byte TGA header of the given type, depth and size.
std::vector<uint8_t> TgaHeader(uint8_t type, uint8_t depth, uint16_t width, uint16_t height)
{
    // Sizes are little-endian: a width of 300 gives the bytes 44 and 1.
    return {0,
            0,
            type,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            uint8_t(width),
            uint8_t(width >> 8),
            uint8_t(height),
            uint8_t(height >> 8),
            depth,
            0};
}

// A PNG signature and IHDR chunk claiming the given size, 8-bit RGBA.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height)
{
    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // PNG numbers are big-endian: 0x40000000 becomes 0x40, 0, 0, 0.
    for (uint32_t value : {width, height})
    {
        for (int shift = 24; shift >= 0; shift -= 8)
        {
            bytes.push_back(uint8_t(value >> shift));
        }
    }
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return bytes;
}
} // namespace

TEST(NiImageRefusal, EachRefusedFileIsReportedOnceWithItsReason)
{
    EnsureImageEngineStarted();
    NiFullImageHandlerPtr handler = new NiFullImageHandler;
    // Only the PNG reader is added by hand; the reasons expected for the other formats need their
    // readers to be present already.
    handler->AddReader(new NiPngFileReader);
    RefusalFolder folder;
    // The lengths decide which check fires. 10 bytes end inside the 18-byte TGA header, and 25
    // leave at most 7 of 12 pixel bytes. 128 and 512 zeros are full DDS and SGI headers, so the
    // signature is at fault and not the length. huge.png claims rows of 2^30 pixels at 4 bytes, a
    // product that wraps to 0 in 32 bits.
    const struct
    {
        const char* name;
        std::vector<uint8_t> bytes;
        // Null selects the check of the message's start, where rfind limited to position 0 returns
        // 0 on a match.
        const char* reason;
    } cases[] = {
        {"cut.tga", Cut(ReadImageFixture("tga_grey.tga"), 10), "the data ends too early"},
        {"cut_pixels.tga", Cut(ReadImageFixture("tga_bottomup_24.tga"), 25),
         "the data ends too early"},
        {"cut.png", Cut(ReadImageFixture("png_rgb.png"), 60), "the data ends too early"},
        {"crc.png", ReadImageFixture("png_bad_crc.png"), nullptr},
        {"magic.png", std::vector<uint8_t>(40, 0), "the file is not a PNG image"},
        {"magic.bmp", std::vector<uint8_t>(60, 'X'), "the file is not a BMP image"},
        {"magic.dds", std::vector<uint8_t>(128, 0), "the file is not a DDS texture"},
        {"magic.sgi", std::vector<uint8_t>(512, 0), "the file is not an SGI image"},
        {"type.tga", TgaHeader(7, 24, 4, 4), "the image type is not supported"},
        {"depth.tga", TgaHeader(2, 12, 4, 4), "the pixel depth is not supported"},
        {"empty.tga", TgaHeader(2, 24, 0, 0), "the image size is zero or too large"},
        {"huge.png", PngHeader(0x40000000, 0x40000000),
         "the image size or format is not supported"},
        {"notes.xyz", {1, 2, 3}, "no image reader takes this file type"},
        {"pixels.nif", {'h', 'i', '\n'}, "Not a NIF file"},
    };
    for (const auto& c : cases)
    {
        const std::string path = folder.Write(c.name, c.bytes);
        // Fresh for each file, so the count below covers this read alone.
        RecordedReports reports;
        EXPECT_EQ(handler->ReadImage(path.c_str(), nullptr), nullptr) << c.name;
        ASSERT_EQ(reports.entries.size(), 1u) << c.name;
        if (c.reason)
        {
            EXPECT_EQ(reports.entries[0], path + ": " + c.reason) << c.name;
        }
        else
        {
            // libpng's own words follow the reader's.
            EXPECT_EQ(reports.entries[0].rfind(path + ": the PNG data is damaged: ", 0), 0u)
                << reports.entries[0];
        }
    }

    RecordedReports reports;
    const std::string missing = folder.PathOf("missing.tga");
    EXPECT_EQ(handler->ReadImage(missing.c_str(), nullptr), nullptr);
    EXPECT_FALSE(handler->CanReadImage(missing.c_str()));
    // One entry for two calls: ReadImage reports the missing file and CanReadImage adds nothing.
    EXPECT_EQ(reports.entries, std::vector<std::string>{missing + ": the file cannot be opened"});
}

TEST(NiImageRefusal, ReadImagesAndQuestionsReportNothing)
{
    EnsureImageEngineStarted();
    NiFullImageHandlerPtr handler = new NiFullImageHandler;
    RecordedReports reports;
    const std::string tga = ImageFixturePath("tga_grey.tga");
    EXPECT_NE(handler->ReadImage(tga.c_str(), nullptr), nullptr);
    EXPECT_FALSE(handler->CanReadImage("picture.xyz"));
    // A null path gives null without a report, unlike a path that cannot be opened.
    EXPECT_EQ(handler->ReadImage(nullptr, nullptr), nullptr);
    EXPECT_TRUE(reports.entries.empty());
}
