/*
 * Checks text keys and the string palette through saving, loading, copying, lookup, growth and
 * damaged input. Objects make a round trip through a stream and are compared both with IsEqual and
 * by their saved bytes, so a field that IsEqual overlooks can still show up. The malformed records
 * are built by hand, field by field, and loaded through a scene stream whose last error is then
 * read. The fixture starts the animation module before each test body.
 */
#include "engine/animation/AnimationTestSupport.h"

#include "engine/animation/text/NiStringPalette.h"
#include "engine/animation/text/NiTextKeyExtraData.h"
#include "engine/main/object/NiCloneContext.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
class TextKeysTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureAnimationStarted(); }
};
} // namespace

TEST_F(TextKeysTest, TextKeysSurviveASaveAndLoadAndEmptyTextsBecomeNone)
{
    NiTextKeyExtraDataPtr keys = new NiTextKeyExtraData(
        {NiTextKey(0.0f, "start"), NiTextKey(0.5f, ""), NiTextKey(1.0f, "end")});
    keys->SetName("text");
    EXPECT_EQ(keys->GetKeys()[1].GetText(), nullptr);
    NiObjectPtr loaded = AnimationRoundTrip(keys);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqual(keys));
    EXPECT_EQ(AnimationSaveBytes(loaded), AnimationSaveBytes(keys));

    NiCloneContext context;
    NiObjectPtr copy = keys->CreateCopy(context);
    ASSERT_NE(copy.Get(), keys.Get());
    EXPECT_TRUE(copy->IsEqual(keys));
    auto* typed = static_cast<NiTextKeyExtraData*>(copy.Get());
    // Different addresses for equal texts show that the copy holds its own characters, so
    // replacing the keys of one object leaves the other alone.
    EXPECT_NE(typed->GetKeys()[0].GetText(), keys->GetKeys()[0].GetText());

    // The null text matches the key that was made from an empty one, so the capital S is the sole
    // difference: texts compare with case.
    typed->SetKeys({NiTextKey(0.0f, "Start"), NiTextKey(0.5f, nullptr), NiTextKey(1.0f, "end")});
    EXPECT_FALSE(typed->IsEqual(keys));

    NiDebugStrings lines;
    keys->GetDebugStrings(lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TextKey = Time = 0.5 : Text = NULL"),
              lines.end());
}

TEST_F(TextKeysTest, PaletteFindsAddsAndGrowsByDoubling)
{
    NiStringPalettePtr palette = new NiStringPalette(8);
    EXPECT_EQ(palette->AddString("Bip01"), 0u);
    EXPECT_EQ(palette->AddString("Bip01 Head"), 6u);
    // Offsets count the terminating zero: 5 + 1 puts the second string at 6, and 6 + 10 + 1 uses
    // 17 bytes. The size goes 8, 16, 32, because 16 is still too small.
    EXPECT_EQ(palette->GetAllocatedSize(), 32u);
    EXPECT_EQ(palette->AddString("Bip01"), 0u);
    EXPECT_EQ(palette->GetUsedLength(), 17u);
    uint32_t offset = 0;
    EXPECT_TRUE(palette->FindString("Bip01 Head", offset));
    EXPECT_EQ(offset, 6u);
    EXPECT_FALSE(palette->FindString("bip01", offset));
    EXPECT_STREQ(palette->GetString(6), "Bip01 Head");
    // 17 is the used length, one past the last terminator, so no string starts there although the
    // buffer has 32 bytes.
    EXPECT_EQ(palette->GetString(17), nullptr);
    EXPECT_EQ(palette->GetString(NiStringPalette::NoOffset), nullptr);

    NiStringPalettePtr empty = new NiStringPalette;
    EXPECT_EQ(empty->AddString("abc"), 0u);
    EXPECT_STREQ(empty->GetString(0), "abc");
}

TEST_F(TextKeysTest, ALoadedPaletteIsFullAndGrowsAtItsFirstAddition)
{
    NiStringPalettePtr palette = new NiStringPalette(320);
    palette->AddString("Bip01");
    palette->AddString("NiTransformController");
    NiObjectPtr loaded = AnimationRoundTrip(palette);
    ASSERT_NE(loaded, nullptr);
    auto* full = static_cast<NiStringPalette*>(loaded.Get());
    EXPECT_EQ(full->GetAllocatedSize(), full->GetUsedLength());
    EXPECT_EQ(AnimationSaveBytes(full), AnimationSaveBytes(palette));
    EXPECT_TRUE(AnimationRoundTrip(full)->IsEqual(full));
    EXPECT_STREQ(full->GetString(6), "NiTransformController");
    // The two strings take 6 + 22 = 28 bytes, so the new one starts at 28 and the full buffer
    // doubles to 56. Offset 6 must still find its string after the growth.
    EXPECT_EQ(full->AddString("x"), 28u);
    EXPECT_EQ(full->GetAllocatedSize(), 56u);
    EXPECT_STREQ(full->GetString(6), "NiTransformController");
}

TEST_F(TextKeysTest, DamagedPalettesAndTextKeysAreRefused)
{
    const uint32_t v = AnimVersion(10, 2, 0, 0);
    struct Case
    {
        const char* name;
        AnimNifBytes bytes;
    };
    // The first record holds 4 characters but claims 9 used, the second promises almost 4 GiB and
    // brings one byte, and the third announces a billion keys and brings one.
    const Case cases[] = {
        {"used length beyond the size",
         AnimNifBytes(v, "NiStringPalette").U32(4).U8('a').U8(0).U8('b').U8(0).U32(9)},
        {"four gigabytes promised", AnimNifBytes(v, "NiStringPalette").U32(0xFFFFFFF0u).U8('a')},
        {"a billion text keys",
         AnimNifBytes(v, "NiTextKeyExtraData").U32(0).U32(1000000000).Float(0).String("a")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NiSceneStream stream;
        EXPECT_FALSE(c.bytes.Load(stream));
        EXPECT_EQ(stream.GetLastError(), NiSceneStream::DAMAGED_FILE);
    }
}
