// Screenshots of a real GL back buffer (Mesa through SDL's offscreen driver
// when headless): the pixels come back through the capture texture.
#include "graphics/screenshot/ScreenshotWriter.h"
#include "platform/d3d9/GLDeviceFixture.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {
// The blue, green and red bytes of the top-left pixel of a 24-bit BMP file.
std::vector<uint8_t> TopLeftOfBmp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // A BMP file starts with a 14-byte file header and a 40-byte info header; anything shorter has
    // no pixels to look at.
    if (bytes.size() < 54)
    {
        return {};
    }
    // Fields are little-endian, and the low two bytes are enough for values below 65536.
    const uint32_t offset = bytes[10] | bytes[11] << 8;
    const uint32_t width = bytes[18] | bytes[19] << 8;
    const uint32_t height = bytes[22] | bytes[23] << 8;
    // Rows are stored from the bottom up, so the top row is the last one, and each is padded to a
    // multiple of 4 bytes. A 16 by 16 picture with its pixels at 54 has its top row at 54 + 15 *
    // 48 = 774.
    const size_t top = offset + size_t(height - 1) * ((width * 3 + 3) & ~3u);
    return {bytes.at(top), bytes.at(top + 1), bytes.at(top + 2)};
}

class ScreenshotGLTest : public GLDeviceFixture
{
protected:
    WString Wide(const std::string& name) const { return folder.Wide(name); }

    TempFolder folder;
    ScreenshotWriter::Settings settings = ScreenshotWriter::Settings::FromValues({16, 16}, "bmp");
};
} // namespace

TEST_F(ScreenshotGLTest, ClearedBackBufferReadsBackInEveryPath)
{
    // Red, green and blue all differ, so a swapped channel shows. BMP stores blue first, hence 99,
    // 66, 33 below.
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF336699, 1.0f, 0), D3D_OK);
    IDirect3DSurface9* back = nullptr;
    ASSERT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back), D3D_OK);
    ScreenshotWriter writer(device, kSize, kSize, settings);
    ASSERT_TRUE(writer.Capture(Wide("captured"), ScreenshotWriter::Naming::Replace, back));
    ASSERT_TRUE(writer.StartWrite());
    ASSERT_TRUE(WaitUntil([&] { return writer.IsWriteDone(); }))
        << "the writer thread never finished the picture";
    EXPECT_TRUE(writer.SaveSurface(Wide("direct"), ScreenshotWriter::Naming::Replace, back, false));
    EXPECT_TRUE(writer.SaveSurface(Wide("scaled"), ScreenshotWriter::Naming::Replace, back, true));
    // GetBackBuffer added a reference; it is given back only after the last save that reads the
    // surface.
    back->Release();
    for (const char* name : {"captured.bmp", "direct.bmp", "scaled.bmp"})
    {
        EXPECT_EQ(TopLeftOfBmp(folder.Host(name)), (std::vector<uint8_t>{0x99, 0x66, 0x33}))
            << name;
    }
}
