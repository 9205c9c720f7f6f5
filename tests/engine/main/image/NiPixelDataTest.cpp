/*
 * Tests NiPixelData with its layouts and palettes: packed layout keys, level counts and byte
 * sizes, copying, and streaming through NiSceneStream. The round trips save an object to a memory
 * buffer, load it with a second stream and compare. Two tests find a known record in such a
 * buffer, damage it and expect the load to fail. Input in older versions is put together by hand
 * in OldPixelDataFile.
 */
#include "engine/main/image/NiPixelData.h"
#include "engine/main/ImageTestSupport.h"
#include "engine/main/TestObjects.h"
#include "engine/main/image/NiPalette.h"
#include "engine/main/stream/NiSceneStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
class NiPixelDataTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureImageEngineStarted(); }
};

// One NiPixelData block of a 1 x 1 RGB24 image in a file of this version,
// with key 2 as given.
NifBytes OldPixelDataFile(uint32_t version, uint32_t key2)
{
    NifBytes bytes;
    bytes.Header(version, 1).U16(1).String("NiPixelData").U16(0).U32(0).U32(0);
    // The masks cover red, green and blue and leave alpha at zero, so a shift for alpha in the
    // loaded key 2 can come only from the file.
    bytes.U32(0).U32(0xFF).U32(0xFF00).U32(0xFF0000).U32(0).U32(24).U32(0x2083).U32(key2);
    bytes.U32(0); // extra word
    // A null link where the palette goes, then one level, stride 3, width 1, height 1, offset 0
    // and total 3, which matches the three pixel bytes after it.
    bytes.U32(NiSceneStream::NullLinkId).U32(1).U32(3).U32(1).U32(1).U32(0).U32(3);
    bytes.U8(1).U8(2).U8(3);
    bytes.U32(1).U32(0);
    return bytes;
}
} // namespace

TEST_F(NiPixelDataTest, PredefinedLayoutKeys)
{
    // Key 1 holds the format code in its low five bits and a size code above them: 0x22 is code 2
    // with size code 1, 0xA2 is code 2 with size code 5.
    EXPECT_EQ(NiPixelLayout().GetKey1(), 0x22u);
    EXPECT_EQ(NiPixelLayout::PAL4.GetKey1(), 0xA2u);
    EXPECT_EQ(NiPixelLayout::PALA8.GetKey1(), 0x23u);
    // RGB24: code 0, size code 3, 8 bits for red, green and blue.
    EXPECT_EQ(NiPixelLayout::RGB24.GetKey1(), 0x60u | (8u << 8) | (8u << 14) | (8u << 20));
    // Key 2 keeps one shift per byte, red lowest: 0, 8 and 16 give 0x00100800, and alpha at 24
    // adds the top byte 0x18.
    EXPECT_EQ(NiPixelLayout::RGB24.GetKey2(), 0x00100800u);
    EXPECT_EQ(NiPixelLayout::RGBA32.GetKey2(), 0x18100800u);
    EXPECT_EQ(NiPixelLayout::BUMPLUMA32.GetFormat(), NiPixelLayout::PF_BUMP_LUMA);
    EXPECT_EQ(NiPixelLayout::BUMPLUMA32.GetShift(3), 16u);
    EXPECT_EQ(NiPixelLayout::DXT5.GetKey1(), 6u);
    EXPECT_TRUE(NiPixelLayout::DXT3.IsCompressed());
    EXPECT_EQ(NiPixelLayout(NiPixelLayout::PF_RGB24_PLANAR, 24).GetKey1(), 7u | (3u << 5));
    EXPECT_EQ(NiPixelLayout::Palette(true, 4), NiPixelLayout::PALA4);
    EXPECT_EQ(NiPixelLayout::Palette(false, 7), NiPixelLayout::PAL8);
}

TEST_F(NiPixelDataTest, LayoutsWithEqualKeysButOtherMasksAreEqual)
{
    NiPixelLayout a(0xFF, 0xFF00, 0xFF0000, 0, 24);
    NiPixelLayout b(0xFF, 0xFF00, 0xFF0000, 0, 24);
    b.SetExtra(5);
    EXPECT_EQ(a, b);
    // A mask with a gap above its first run keeps the same keys.
    NiPixelLayout c(0xFF | 0x80000000, 0xFF00, 0xFF0000, 0, 24);
    // The red mask 0x800000FF begins with 8 bits at shift 0. Bit 31 lies past the gap and is not
    // counted, so the keys match.
    EXPECT_NE(a.GetRedMask(), c.GetRedMask());
    EXPECT_EQ(a, c);
    EXPECT_NE(NiPixelLayout::RGBA16, NiPixelLayout::BGRA16);
}

TEST_F(NiPixelDataTest, FullChainOfRgba32)
{
    NiPixelDataPtr data = new NiPixelData(256, 64, NiPixelLayout::RGBA32, 0);
    // A level count of 0 asks for the full chain: 256 halves to 1 in 8 steps, giving 9 levels.
    // Height reaches 1 at level 6 and stays there.
    ASSERT_EQ(data->GetNumMipmapLevels(), 9u);
    EXPECT_EQ(data->GetWidth(8), 1u);
    EXPECT_EQ(data->GetHeight(8), 1u);
    EXPECT_EQ(data->GetHeight(6), 1u);
    EXPECT_EQ(data->GetWidth(6), 4u);
    // The levels hold 16384, 4096, 1024, 256, 64, 16, 4, 2 and 1 pixels, together 21847, at 4
    // bytes each.
    EXPECT_EQ(data->GetTotalSizeInBytes(), 87388u);
    EXPECT_EQ(data->GetPixelStride(), 4u);
    EXPECT_EQ(data->GetRevisionID(), 1u);
    EXPECT_EQ(data->GetPixelAddress(1, 1, 0), data->GetPixels(0) + (1 + 256) * 4);
}

TEST_F(NiPixelDataTest, LevelCountsAndSizes)
{
    struct Case
    {
        const char* name;
        uint32_t width, height;
        NiPixelLayout layout;
        uint32_t levels;
        std::vector<uint32_t> sizes;
        uint32_t stride;
    };
    // 100 is not a power of two, so count 0 gives one level there. DXT sizes are whole 4 x 4
    // blocks: 8 x 8 takes four of 8 bytes, and the smaller levels one each. PAL4 packs two pixels
    // in a byte, so 256 pixels take 128. Stride 0 goes with layouts whose pixels have no byte
    // address of their own.
    const Case cases[] = {
        {"not a power of two", 100, 64, NiPixelLayout::RGB24, 0, {100 * 64 * 3}, 3},
        {"DXT1 chain", 8, 8, NiPixelLayout::DXT1, 0, {32, 8, 8, 8}, 0},
        {"DXT5 2x2", 2, 2, NiPixelLayout::DXT5, 1, {16}, 0},
        {"PAL4", 16, 16, NiPixelLayout::PAL4, 1, {128}, 0},
        {"empty", 0, 16, NiPixelLayout::RGB24, 0, {}, 3},
    };
    for (const Case& c : cases)
    {
        NiPixelDataPtr data = new NiPixelData(c.width, c.height, c.layout, c.levels);
        ASSERT_EQ(data->GetNumMipmapLevels(), c.sizes.size()) << c.name;
        for (uint32_t i = 0; i < c.sizes.size(); ++i)
        {
            EXPECT_EQ(data->GetSizeInBytes(i), c.sizes[i]) << c.name << " level " << i;
        }
        EXPECT_EQ(data->GetPixelStride(), c.stride) << c.name;
    }
    NiPixelDataPtr dxt = new NiPixelData(8, 8, NiPixelLayout::DXT1, 0);
    EXPECT_EQ(dxt->GetPixelAddress(0, 0, 0), nullptr);
}

TEST_F(NiPixelDataTest, AbsurdSizeGivesAnEmptyImageInsteadOfAnAllocation)
{
    // The 4294836225 pixels still fit 32 bits, but at 4 bytes each the size, about 17 GB, does
    // not. A check on the pixel count alone would let it through.
    NiPixelDataPtr data = new NiPixelData(65535, 65535, NiPixelLayout::RGBA32, 1);
    EXPECT_EQ(data->GetNumMipmapLevels(), 0u);
    EXPECT_EQ(data->GetPixels(), nullptr);
}

TEST_F(NiPixelDataTest, CopyAndStreamKeepPixelsAndPalette)
{
    NiPalette::PaletteEntry entries[2] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    // Count 0 on 4 x 2 gives levels of 8, 2 and 1 pixels, so the loop below writes 11 index bytes.
    NiPixelDataPtr data = new NiPixelData(4, 2, NiPixelLayout::PALA8, 0);
    data->SetPalette(new NiPalette(true, 2, entries));
    for (uint32_t i = 0; i < data->GetTotalSizeInBytes(); ++i)
    {
        data->GetPixels()[i] = static_cast<uint8_t>(i & 1);
    }
    NiPixelDataPtr copy = new NiPixelData(*data);
    EXPECT_TRUE(copy->IsEqual(data));
    EXPECT_NE(copy->GetPalette(), data->GetPalette());

    NiSceneStream saver;
    saver.AddRoot(data);
    std::unique_ptr<char[]> buffer;
    uint32_t size = 0;
    ASSERT_TRUE(saver.SaveToBuffer(buffer, size));
    NiSceneStream loader;
    ASSERT_TRUE(loader.LoadFromBuffer(buffer.get(), size)) << loader.GetLastErrorMessage();
    auto* loaded = NiDynamicCast<NiPixelData>(loader.GetRootAt(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqual(data));
    ASSERT_NE(loaded->GetPalette(), nullptr);
    EXPECT_EQ(loaded->GetPalette()->GetEntries()[1], entries[1]);

    // Turns one byte of the copy from 1 to 0. With shared pixels the two would still be equal, so
    // this also shows that the copy is separate.
    copy->GetPixels()[3] ^= 1;
    EXPECT_FALSE(copy->IsEqual(data));
}

TEST_F(NiPixelDataTest, DamagedLevelTableIsRefused)
{
    NiPixelDataPtr data = new NiPixelData(2, 2, NiPixelLayout::RGBA32, 1);
    std::memset(data->GetPixels(), 0, 16);
    NiSceneStream saver;
    saver.AddRoot(data);
    std::unique_ptr<char[]> buffer;
    uint32_t size = 0;
    ASSERT_TRUE(saver.SaveToBuffer(buffer, size));
    // levels 1, stride 4, width 2, height 2, offset 0, total 16.
    const uint32_t table[] = {1, 4, 2, 2, 0, 16};
    char* found = nullptr;
    // Tries each byte offset, as the table need not be aligned. Adding on the left avoids a
    // subtraction that would wrap if the buffer were smaller than the table.
    for (uint32_t i = 0; i + sizeof(table) <= size; ++i)
    {
        if (std::memcmp(buffer.get() + i, table, sizeof(table)) == 0)
        {
            found = buffer.get() + i;
        }
    }
    ASSERT_NE(found, nullptr);
    const uint32_t wide = 4000; // a level wider than its 16 bytes
    // Byte 8 is the third word, the width. Two rows of 4000 pixels at 4 bytes need 32000 bytes
    // against a total of 16, so a loader that believed the table would expose a level reaching
    // past its pixels.
    std::memcpy(found + 8, &wide, 4);
    NiSceneStream loader;
    EXPECT_FALSE(loader.LoadFromBuffer(buffer.get(), size));
}

TEST_F(NiPixelDataTest, OldFilesWidenTheShiftFieldsOfKey2)
{
    // The shifts 0, 8, 16 and 24 sit in 5-bit fields here, which makes 0xC4100.
    const uint32_t packed = 0 | (8u << 5) | (16u << 10) | (24u << 15);
    NifBytes older = OldPixelDataFile(V(10, 1, 0, 102), packed);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(older.Data(), older.Size())) << stream.GetLastErrorMessage();
    auto* data = NiDynamicCast<NiPixelData>(stream.GetRootAt(0));
    ASSERT_NE(data, nullptr);
    // The masks alone would give 0x00100800; the top byte 0x18 shows that the stored key was
    // converted and not worked out anew.
    EXPECT_EQ(data->GetPixelFormat().GetKey2(), 0x18100800u);

    // One version later the same bits must come through untouched, which pins the boundary.
    NifBytes newer = OldPixelDataFile(V(10, 1, 0, 103), packed);
    NiSceneStream stream2;
    ASSERT_TRUE(stream2.LoadFromBuffer(newer.Data(), newer.Size()))
        << stream2.GetLastErrorMessage();
    auto* kept = NiDynamicCast<NiPixelData>(stream2.GetRootAt(0));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetPixelFormat().GetKey2(), packed);
}

TEST_F(NiPixelDataTest, PaletteAssignmentAndList)
{
    // Made before the palette, because building one with entries causes the call that is checked.
    RecordingRenderer renderer;
    NiPalette::PaletteEntry entries[3] = {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}};
    NiPalettePtr a = new NiPalette(false, 3, entries);
    EXPECT_EQ(renderer.m_kCalls, std::vector<std::string>{"PreparePalette"});
    NiPalettePtr b = new NiPalette;
    *b = *a;
    EXPECT_TRUE(b->IsEqual(a));
    EXPECT_EQ(b->GetNumEntries(), 3u);
    b->GetEntries()[2].m_ucAlpha = 9;
    EXPECT_FALSE(b->IsEqual(a));
    bool foundA = false;
    bool foundB = false;
    for (NiPalette* p = NiPalette::GetListHead(); p; p = p->GetListNext())
    {
        foundA = foundA || p == a;
        foundB = foundB || p == b;
    }
    EXPECT_TRUE(foundA && foundB);
}

TEST_F(NiPixelDataTest, PaletteRecordsRoundTripAndRefuseTooManyEntries)
{
    RecordingRenderer renderer;
    NiPalette::PaletteEntry entries[2] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    NiPalettePtr palette = new NiPalette(true, 2, entries);
    NiSceneStream saver;
    saver.AddRoot(palette);
    std::unique_ptr<char[]> buffer;
    uint32_t size = 0;
    ASSERT_TRUE(saver.SaveToBuffer(buffer, size));
    // The record: the alpha flag, the entry count, then four bytes an entry.
    const char record[] = {1, 2, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    char* count = nullptr;
    for (uint32_t i = 0; i + sizeof(record) <= size; ++i)
    {
        if (std::memcmp(buffer.get() + i, record, sizeof(record)) == 0)
        {
            // One past the match skips the alpha flag, so count points at the four-byte entry
            // count.
            count = buffer.get() + i + 1;
        }
    }
    ASSERT_NE(count, nullptr);

    // Drops the call caused by building the palette, so the check after the load sees the loader's
    // call alone.
    renderer.m_kCalls.clear();
    NiSceneStream loader;
    ASSERT_TRUE(loader.LoadFromBuffer(buffer.get(), size)) << loader.GetLastErrorMessage();
    auto* loaded = NiDynamicCast<NiPalette>(loader.GetRootAt(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqual(palette));
    EXPECT_TRUE(loaded->GetAlpha());
    EXPECT_EQ(renderer.m_kCalls, std::vector<std::string>{"PreparePalette"});
    // Clones share the palette; its debug text is the class header alone.
    EXPECT_EQ(palette->Clone(), palette.Get());
    NiDebugStrings lines;
    palette->GetDebugStrings(lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), NiDebugClassHeader("NiPalette"));

    const uint32_t tooMany = NiPalette::MaxEntries + 1;
    // Just the count changes; two entries still follow it. The loader has to refuse before it
    // prepares a palette, hence the empty call list at the end.
    std::memcpy(count, &tooMany, 4);
    renderer.m_kCalls.clear();
    NiSceneStream refuser;
    EXPECT_FALSE(refuser.LoadFromBuffer(buffer.get(), size));
    EXPECT_EQ(refuser.GetLastError(), NiSceneStream::DAMAGED_FILE);
    EXPECT_TRUE(renderer.m_kCalls.empty());
}
