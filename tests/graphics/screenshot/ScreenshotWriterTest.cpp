// The screenshot writer and the graphic system's screenshot step on the
// recording device: file names by a stopped clock, the writer thread's life,
// device loss, and writes that fail without harming what is there.
#include "graphics/screenshot/ScreenshotWriter.h"
#include "app/FrameServices.h"
#include "app/WorkingFolder.h"
#include "core/files/UserFolders.h"
#include "graphics/screenshot/ScreenshotCapture.h"
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/win32/DateTimeFormat.h"
#include "support/ShotTime.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {
// A file that is missing or cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> ShotBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

// The width and height in a PNG file's header.
std::pair<uint32_t, uint32_t> PngSize(const std::vector<uint8_t>& bytes)
{
    // PNG numbers are big-endian. The header's width follows the 8-byte signature and the 8 bytes
    // of chunk length and type, so it sits at 16 and the height at 20. Reading past a short file
    // throws through at().
    auto big = [&bytes](size_t at) {
        return uint32_t(bytes.at(at)) << 24 | uint32_t(bytes.at(at + 1)) << 16 |
               uint32_t(bytes.at(at + 2)) << 8 | bytes.at(at + 3);
    };
    return {big(16), big(20)};
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        names.push_back(entry.path().filename().string());
    }
    // The directory iterator promises no order, so the names are sorted to be compared with fixed
    // lists.
    std::sort(names.begin(), names.end());
    return names;
}

struct RecordingCursor : CursorLink
{
    // Only the kind is kept; the tests look at the sequence of kinds.
    void SetCursor(int kind, bool) override { kinds.push_back(kind); }
    void SetRenderedCursor(bool) override {}
    void DrawRenderCursor(int32_t, int32_t) override {}
    std::vector<int> kinds;
};

class ScreenshotFixture : public ::testing::Test
{
protected:
    // The members are built before this body runs, so the working folder is in place when the user
    // folders are set up.
    ScreenshotFixture()
    {
        SetFolderName(u".", kFolderCompany);
        SetFolderName(u".", kFolderApplication);
        SetFolderName(u"Screenshots", kFolderScreenshots);
        InitFolders(false);
        const SYSTEMTIME time = ShotTime();
        // With the clock stopped, every dated name in these tests has the stem 20120305_140709,
        // and repeated shots collide on purpose.
        SetTestLocalTime(&time);
        FRAMESERVICES().cursor = &cursor;
    }
    ~ScreenshotFixture() override
    {
        // The cursor and the clock are global settings. The pointer has to go before the cursor
        // member does, and the real clock has to come back for other tests.
        FRAMESERVICES().cursor = nullptr;
        SetTestLocalTime(nullptr);
        device->Release();
    }

    std::filesystem::path Shots() const
    {
        return platform::ToHostPath(GetFolderPath(kFolderScreenshots, false));
    }
    std::filesystem::path Host(const std::string& below) const
    {
        return std::filesystem::current_path() / below;
    }
    WString Wide(const std::string& below) const
    {
        return WString(platform::FromHostPath(Host(below).string()));
    }
    static bool WaitForWrite(ScreenshotWriter& writer)
    {
        return WaitUntil([&] { return writer.IsWriteDone(); });
    }
    // The pointer returned is borrowed: callers must not release it, and it is good only while the
    // device lives.
    IDirect3DSurface9* BackBuffer()
    {
        IDirect3DSurface9* back = nullptr;
        device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back);
        back->Release(); // the device keeps its own reference
        return back;
    }

    WorkingFolder folder;
    RecordingCursor cursor;
    RecordingDevice9* device = new RecordingDevice9();
    ScreenshotWriter::Settings settings;
};

// The suites that run the writer thread, also run under ThreadSanitizer.
using ScreenshotThreads = ScreenshotFixture;
} // namespace

TEST(ScreenshotSettings, FormatsAndShotSizesFromTheRecord)
{
    struct Case
    {
        std::vector<uint32_t> resolutions;
        const char* format;
        D3DXIMAGE_FILEFORMAT expectedFormat;
        const char16_t* extension;
        uint32_t width;
        uint32_t height;
    };
    // A size needs two numbers, both from 1 to 4096; more numbers are ignored. If either is
    // missing or out of range, both fall back to 256, so {800, 4097} does not keep its 800. The
    // case of the format's letters does not matter.
    const Case cases[] = {
        {{}, "png", D3DXIFF_PNG, u".png", 256, 256},
        {{800}, "JPG", D3DXIFF_JPG, u".jpg", 256, 256},
        {{1024, 768, 5}, "bmp", D3DXIFF_BMP, u".bmp", 1024, 768},
        {{4096, 1}, "Tga", D3DXIFF_TGA, u".tga", 4096, 1},
        {{0, 600}, "dds", D3DXIFF_DDS, u".dds", 256, 256},
        {{800, 4097}, "png", D3DXIFF_PNG, u".png", 256, 256},
        // A format the writer does not know writes PNG under its own extension.
        {{}, "gif", D3DXIFF_PNG, u".png", 256, 256},
        {{}, "", D3DXIFF_PNG, u".png", 256, 256},
    };
    for (const Case& c : cases)
    {
        const auto settings = ScreenshotWriter::Settings::FromValues(c.resolutions, c.format);
        EXPECT_EQ(settings.format, c.expectedFormat) << c.format;
        EXPECT_EQ(settings.extension, c.extension) << c.format;
        EXPECT_EQ(settings.shotWidth, c.width) << c.format;
        EXPECT_EQ(settings.shotHeight, c.height) << c.format;
    }
}

TEST_F(ScreenshotFixture, FileNamesByFolderNameAndTheClock)
{
    ScreenshotWriter writer(device, 640, 480, settings);
    ScreenshotCapture capture(device, &writer);
    folder.Write("F/forest.png", "old");
    struct Case
    {
        std::string folder;
        std::u16string name;
        std::filesystem::path expected;
    };
    // The rows build on each other. The first takes the plain dated name, so the fifth and sixth,
    // with the same clock, get _2 and _3. A given name replaces the file that has it instead of
    // taking a number. In the name with separators, each slash, backslash, colon and control
    // character becomes an underscore, while the dots stay.
    const Case cases[] = {
        {"", u"", Shots() / "20120305_140709.png"},
        {"", u"Tolvenar", Shots() / "Tolvenar_20120305_140709.png"},
        {"F", u"", Host("F/20120305_140709.png")},
        {"F", u"forest", Host("F/forest.png")},
        // The same second again takes the next free number.
        {"", u"", Shots() / "20120305_140709_2.png"},
        {"", u"", Shots() / "20120305_140709_3.png"},
        // A name cannot leave its folder or hold control characters.
        {"F", u"../a/b\\c:d\x01", Host("F/.._a_b_c_d_.png")},
        // A missing folder is made.
        {"G/H", u"", Host("G/H/20120305_140709.png")},
    };
    for (const Case& c : cases)
    {
        // An empty folder name stands for the screenshots folder.
        const WString folderName = c.folder.empty() ? WString() : Wide(c.folder);
        // This form writes the file before it returns, so the check for existence needs no
        // waiting.
        EXPECT_TRUE(capture.SaveScreenshot(folderName, c.name)) << c.expected;
        EXPECT_TRUE(std::filesystem::exists(c.expected)) << c.expected;
    }
    // The named shot replaced the old file; nothing else is left in its folder.
    EXPECT_NE(ShotBytes(Host("F/forest.png")), (std::vector<uint8_t>{'o', 'l', 'd'}));
    // Three names and no more: the temporary files are gone, and the unsafe name did not end up in
    // another folder.
    EXPECT_EQ(FilesIn(Host("F")),
              (std::vector<std::string>{".._a_b_c_d_.png", "20120305_140709.png", "forest.png"}));
    // The wait cursor shows while each shot is written.
    ASSERT_EQ(cursor.kinds.size(), 16u);
    // Eight shots make two cursor calls each, hence 16: kind 5 when a shot begins and kind 2 when
    // it is over.
    EXPECT_EQ(cursor.kinds[0], 5);
    EXPECT_EQ(cursor.kinds[1], 2);
}

TEST_F(ScreenshotFixture, DatedNamesNeverReplaceAndGiveUpAfterNinetyNine)
{
    ScreenshotWriter writer(device, 640, 480, settings);
    folder.Write("F/20120305_140709.png", "first");
    // Together with the plain name this takes all 99 names the writer will try, _2 to _99 being 98
    // of them.
    for (int i = 2; i <= 99; ++i)
    {
        folder.Write("F/20120305_140709_" + std::to_string(i) + ".png", "taken");
    }
    ScreenshotCapture capture(device, &writer);
    EXPECT_FALSE(capture.SaveScreenshot(Wide("F"), u""));
    EXPECT_EQ(ShotBytes(Host("F/20120305_140709.png")),
              (std::vector<uint8_t>{'f', 'i', 'r', 's', 't'}));
    EXPECT_EQ(FilesIn(Host("F")).size(), 99u) << "no temporary is left";
}

TEST_F(ScreenshotFixture, FailedWritesLeaveNoFileNoTemporaryAndTheOldFile)
{
    // The shot size applies to scaled saves only, and differs from the writer's 640 by 480 so that
    // the two cannot be confused.
    settings.shotWidth = 8;
    settings.shotHeight = 4;
    ScreenshotWriter writer(device, 640, 480, settings);
    folder.Write("F/forest.png", "old");
    // The temporary file's name is taken by a folder, so nothing can be written.
    std::filesystem::create_directories(Host("F/forest.png.tmp"));
    // Both ways of saving go through the temporary file, so both have to fail here and leave the
    // old picture untouched.
    for (const bool scaled : {false, true})
    {
        EXPECT_FALSE(writer.SaveSurface(Wide("F/forest"), ScreenshotWriter::Naming::Replace,
                                        BackBuffer(), scaled))
            << scaled;
        EXPECT_EQ(ShotBytes(Host("F/forest.png")), (std::vector<uint8_t>{'o', 'l', 'd'}));
    }
    // Removes the empty folder that blocked the name; the same save then succeeds and replaces the
    // old file.
    std::filesystem::remove(Host("F/forest.png.tmp"));
    // A scaled shot has the shot size.
    ASSERT_TRUE(writer.SaveSurface(Wide("F/forest"), ScreenshotWriter::Naming::Replace,
                                   BackBuffer(), true));
    EXPECT_EQ(PngSize(ShotBytes(Host("F/forest.png"))), std::make_pair(8u, 4u));
    EXPECT_EQ(FilesIn(Host("F")), std::vector<std::string>{"forest.png"});
    // A back buffer that cannot be read writes nothing.
    device->GetLog().FailCall("GetRenderTargetData", D3DERR_INVALIDCALL);
    // The failed GetRenderTargetData means there are no pixels to save, so the call answers false
    // before any file appears under the name.
    EXPECT_FALSE(writer.SaveSurface(Wide("F/other"), ScreenshotWriter::Naming::Replace,
                                    BackBuffer(), false));
    EXPECT_FALSE(std::filesystem::exists(Host("F/other.png")));
}

TEST_F(ScreenshotFixture, JpgSettingWritesJpegFilesNamedJpg)
{
    ScreenshotWriter writer(device, 640, 480, ScreenshotWriter::Settings::FromValues({}, "JPG"));
    ScreenshotCapture capture(device, &writer);
    ASSERT_TRUE(capture.SaveScreenshot(Wide("F"), u"forest"));
    const std::vector<uint8_t> bytes = ShotBytes(Host("F/forest.jpg"));
    // Checked first, because the lines below index the bytes directly.
    ASSERT_GE(bytes.size(), 3u);
    // A JPEG file opens with the marker FF D8, and the next marker begins with FF again.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    EXPECT_EQ(bytes[2], 0xFF);
}

TEST_F(ScreenshotThreads, CapturedWritesWaitForTheirStart)
{
    ScreenshotWriter writer(device, 640, 480, settings);
    ScreenshotCapture capture(device, &writer);
    // A writer that has been given nothing counts as done, which is what lets the first shot be
    // taken.
    EXPECT_TRUE(writer.IsWriteDone());
    // Unlike the form with two arguments, this one captures the pixels and holds the write until
    // StartWrite.
    ASSERT_TRUE(capture.SaveScreenshot(nullptr, false, false, false, Wide("F"), u"first"));
    // Held: not written before it is started, and no second shot meanwhile.
    EXPECT_FALSE(writer.IsWriteDone());
    EXPECT_FALSE(std::filesystem::exists(Host("F/first.png")));
    // While a write is held, all three ways to ask for another shot are refused: a held one, an
    // immediate one and a direct Capture. The held one stays pending through it all.
    EXPECT_FALSE(capture.SaveScreenshot(nullptr, false, false, false, Wide("F"), u"second"));
    EXPECT_FALSE(capture.SaveScreenshot(Wide("F"), u"third"));
    EXPECT_FALSE(writer.Capture(Wide("F/fourth"), ScreenshotWriter::Naming::Replace, BackBuffer()));
    EXPECT_FALSE(writer.IsWriteDone());
    ASSERT_TRUE(writer.StartWrite());
    ASSERT_TRUE(WaitForWrite(writer)) << "the writer thread never finished the picture";
    // The refused shots have left no files behind.
    EXPECT_EQ(FilesIn(Host("F")), std::vector<std::string>{"first.png"});
    // A captured shot keeps the writer's full size and is not scaled to the shot size.
    EXPECT_EQ(PngSize(ShotBytes(Host("F/first.png"))), std::make_pair(640u, 480u));
    // Done: the next shot is taken.
    EXPECT_TRUE(capture.SaveScreenshot(nullptr, false, false, false, Wide("F"), u"second"));
}

TEST_F(ScreenshotThreads, DeviceLossAndDestructionFinishAHeldWrite)
{
    {
        // The inner block ends the writer's life before the last checks, so they see what its
        // destructor finished.
        ScreenshotWriter writer(device, 640, 480, settings);
        ASSERT_TRUE(
            writer.Capture(Wide("F/lost"), ScreenshotWriter::Naming::Replace, BackBuffer()));
        // Never started: the loss starts it and waits for it.
        EXPECT_TRUE(writer.OnDeviceLost(true, 0, 0));
        // No waiting is needed here: OnDeviceLost returns only once the held write is done.
        EXPECT_TRUE(std::filesystem::exists(Host("F/lost.png")));
        EXPECT_TRUE(writer.IsWriteDone());
        EXPECT_EQ(writer.GetCaptureTexture(), nullptr);
        // Without the capture texture there is nothing to read the back buffer through, so the
        // shot is refused.
        EXPECT_FALSE(
            writer.Capture(Wide("F/none"), ScreenshotWriter::Naming::Replace, BackBuffer()));
        // The device comes back with a new size, and the capture texture is made again to fit it:
        // 320 wide instead of 640.
        EXPECT_TRUE(writer.OnDeviceLost(false, 320, 240));
        ASSERT_NE(writer.GetCaptureTexture(), nullptr);
        D3DSURFACE_DESC desc;
        writer.GetCaptureTexture()->GetLevelDesc(0, &desc);
        EXPECT_EQ(desc.Width, 320u);
        ASSERT_TRUE(
            writer.Capture(Wide("F/ended"), ScreenshotWriter::Naming::Replace, BackBuffer()));
        // Destroyed with the write held: it is finished first.
    }
    // Nothing ever called StartWrite for this shot, so the file can only come from the writer's
    // destructor.
    EXPECT_TRUE(std::filesystem::exists(Host("F/ended.png")));
    EXPECT_FALSE(std::filesystem::exists(Host("F/none.png")));
}

TEST_F(ScreenshotFixture, NothingWithoutADeviceAndNoFileWithTheSwitch)
{
    ScreenshotWriter writer(device, 640, 480, settings);
    // A missing device is answered with false, even though the writer itself has one.
    EXPECT_FALSE(ScreenshotCapture(nullptr, &writer).SaveScreenshot(Wide("F"), u"a"));
    // Counts as a success although nothing is written.
    EXPECT_TRUE(ScreenshotCapture(device, &writer)
                    .SaveScreenshot(nullptr, true, true, false, Wide("F"), u"b"));
    // Not even the folder is made, while a shot that is really saved creates a missing one.
    EXPECT_FALSE(std::filesystem::exists(Host("F")));
}
