/*
 * Checks the extra-data classes for saving, loading, cloning, comparison and bounds.
 * Current-format cases save real objects through the shared helpers and load the bytes back.
 * Older-format cases spell out a whole file with NifBytes, because the fields differ by version:
 * names, links and the number of floats. The refusal cases start from bytes that were just saved,
 * then shorten them or change a size, and expect the load to fail.
 */
#include "engine/main/SceneTestSupport.h"
#include "engine/main/TestObjects.h"
#include "engine/main/extradata/NiBinaryExtraData.h"
#include "engine/main/extradata/NiBooleanExtraData.h"
#include "engine/main/extradata/NiColorExtraData.h"
#include "engine/main/extradata/NiFloatExtraData.h"
#include "engine/main/extradata/NiFloatsExtraData.h"
#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/extradata/NiIntegersExtraData.h"
#include "engine/main/extradata/NiStringExtraData.h"
#include "engine/main/extradata/NiStringsExtraData.h"
#include "engine/main/extradata/NiSwitchStringExtraData.h"
#include "engine/main/extradata/NiVectorExtraData.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace {
// The classes must be registered before a stream can create them by name, so this runs ahead of
// every test.
class NiExtraDataFamilyTest : public testing::Test
{
protected:
    void SetUp() override { EnsureSceneClassesRegistered(); }
};

// Passes the same pointer back as the base type, so that records of different classes can be named
// inside one array initialiser.
NiExtraData* Named(NiExtraData* extra, const char* name)
{
    extra->SetName(name);
    return extra;
}
} // namespace

TEST_F(NiExtraDataFamilyTest, EveryClassRoundTripsOnANode)
{
    const int32_t integers[] = {1, -2, 3};
    const float floats[] = {0.5f, 1.5f};
    // The null in the middle checks that a missing string stays null and does not shift the entry
    // after it.
    const char* texts[] = {"one", nullptr, "three"};
    auto* strings = new NiStringsExtraData;
    strings->SetArray(3, texts);
    auto* switched = new NiSwitchStringExtraData;
    // Only the first two texts are used, so index 1 selects the null entry. The selection has to
    // survive the round trip even so.
    switched->SetArray(2, texts);
    switched->SetIndex(1);
    // The binary block holds a zero byte in its middle and passes its length explicitly. Handling
    // it as text would lose the last byte. Every name is different because the records are looked
    // up by name after loading.
    NiExtraData* records[] = {
        Named(new NiBinaryExtraData("\x01\x00\x02", 3), "binary"),
        Named(new NiBooleanExtraData(true), "boolean"),
        Named(new NiColorExtraData(NiColorA(0.1f, 0.2f, 0.3f, 0.4f)), "colour"),
        Named(new NiFloatExtraData(2.5f), "float"),
        Named(new NiFloatsExtraData(2, floats), "floats"),
        Named(new NiIntegerExtraData(-7), "integer"),
        Named(new NiIntegersExtraData(3, integers), "integers"),
        Named(new NiStringExtraData("text"), "string"),
        Named(strings, "strings"),
        Named(switched, "switch"),
        Named(new NiVectorExtraData(1, 2, 3, 4), "vector"),
    };
    NiNodePtr node = new NiNode;
    for (NiExtraData* extra : records)
    {
        ASSERT_TRUE(node->AddExtraData(extra));
    }

    NiObjectPtr loaded = RoundTrip(node);
    auto* copy = NiDynamicCast<NiNode>(loaded);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetExtraDataSize(), node->GetExtraDataSize());
    for (uint32_t i = 0; i < node->GetExtraDataSize(); ++i)
    {
        NiExtraData* original = node->GetExtraDataAt(i);
        // Looking up by name leaves the order of the loaded records unchecked. The equal sizes
        // checked above rule out extra ones.
        NiExtraData* read = copy->GetExtraData(original->GetName());
        ASSERT_NE(read, nullptr) << original->GetName();
        EXPECT_STREQ(read->GetClassName(), original->GetClassName());
        EXPECT_TRUE(read->IsEqual(original)) << original->GetName();
    }
    auto* readStrings = static_cast<NiStringsExtraData*>(copy->GetExtraData("strings"));
    EXPECT_EQ(readStrings->GetValue(1), nullptr);
    EXPECT_STREQ(readStrings->GetValue(2), "three");
    EXPECT_EQ(static_cast<NiSwitchStringExtraData*>(copy->GetExtraData("switch"))->GetIndex(), 1);
}

TEST_F(NiExtraDataFamilyTest, ValueClassesCompareValuesNotNames)
{
    NiRefPtr<NiIntegerExtraData> a = new NiIntegerExtraData(5);
    NiRefPtr<NiIntegerExtraData> b = new NiIntegerExtraData(5);
    a->SetName("a");
    b->SetName("b");
    EXPECT_TRUE(a->IsEqual(b));
    b->SetValue(6);
    EXPECT_FALSE(a->IsEqual(b));
    EXPECT_FALSE(a->IsEqual(nullptr));
    // The number is the same but the class is not, which is enough to make the records differ.
    NiRefPtr<NiFloatExtraData> other = new NiFloatExtraData(5.0f);
    EXPECT_FALSE(a->IsEqual(other));
}

TEST_F(NiExtraDataFamilyTest, ArrayAccessOutOfRange)
{
    const float values[] = {1, 2, 3};
    NiRefPtr<NiFloatsExtraData> floats = new NiFloatsExtraData(3, values);
    // Three values have indexes 0 to 2, so 3 is the first one outside. Reading there gives zero
    // and writing reports false.
    EXPECT_EQ(floats->GetValue(3), 0.0f);
    EXPECT_FALSE(floats->SetValue(3, 9.0f));
    EXPECT_TRUE(floats->SetValue(2, 9.0f));
    EXPECT_EQ(floats->GetValue(2), 9.0f);

    NiRefPtr<NiIntegersExtraData> integers = new NiIntegersExtraData;
    // A null source gives an empty array in spite of the count of 4, so even index 0 is then out
    // of range.
    integers->SetArray(4, nullptr);
    EXPECT_EQ(integers->GetSize(), 0u);
    EXPECT_EQ(integers->GetValue(0), 0);
}

TEST_F(NiExtraDataFamilyTest, EmptyNameReadsBackAsNull)
{
    NiRefPtr<NiStringExtraData> extra = new NiStringExtraData("x");
    extra->SetName("");
    // The empty name has already become null before anything is saved. The round trip then shows
    // that null survives as well.
    EXPECT_EQ(extra->GetName(), nullptr);
    NiObjectPtr loaded = RoundTrip(extra);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(static_cast<NiExtraData*>(loaded.Get())->GetName(), nullptr);
}

TEST_F(NiExtraDataFamilyTest, SwitchStringCopyDropsAnIndexOutOfRange)
{
    const char* texts[] = {"a", "b"};
    NiRefPtr<NiSwitchStringExtraData> extra = new NiSwitchStringExtraData;
    extra->SetArray(2, texts);
    // Two strings allow indexes 0 and 1. With 5 set, the clone reports -1, meaning that the index
    // was not carried over.
    extra->SetIndex(5);
    NiObjectPtr clone = extra->Clone();
    EXPECT_EQ(static_cast<NiSwitchStringExtraData*>(clone.Get())->GetIndex(), -1);
    // An index within range is kept, which shows that the clone above lost it because of its value
    // and not because cloning ignores it.
    extra->SetIndex(1);
    clone = extra->Clone();
    EXPECT_EQ(static_cast<NiSwitchStringExtraData*>(clone.Get())->GetIndex(), 1);
    EXPECT_STREQ(static_cast<NiSwitchStringExtraData*>(clone.Get())->GetValue(0), "a");
}

TEST_F(NiExtraDataFamilyTest, ColourWithoutAlphaInOlderFiles)
{
    // A 5.0.0.13 file: class table, an empty group table, one colour record
    // (group index, name, three floats) and the root list.
    NifBytes bytes;
    // After the class name, the 16-bit zero is the record's index into the class table. The next
    // two 32-bit zeros are the empty group table and the record's group index. The last two values
    // are one root and its link, 0.
    bytes.Header(NiSceneStream::GetVersion(5, 0, 0, 13), 1)
        .U16(1)
        .String("NiColorExtraData")
        .U16(0)
        .U32(0)
        .U32(0)
        .String("tint")
        .Float(0.25f)
        .Float(0.5f)
        .Float(0.75f)
        .U32(1)
        .U32(0);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.Data(), bytes.Size())) << stream.GetLastErrorMessage();
    auto* colour = NiDynamicCast<NiColorExtraData>(stream.GetRootAt(0));
    ASSERT_NE(colour, nullptr);
    // The file supplies three floats, and the missing alpha reads as 1.
    EXPECT_EQ(colour->GetValue(), NiColorA(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_STREQ(colour->GetName(), "tint");
}

TEST_F(NiExtraDataFamilyTest, OlderFilesChainRecordsAndPassOverTheirBytes)
{
    // A 5.0.0.10 file: records hold no name but a link to the next record
    // and a counted block of raw bytes. Both records are roots, as no owner
    // takes the chain apart here.
    NifBytes bytes;
    // Two objects need two 16-bit class indexes, both 0. After the empty group table, the first
    // record holds group 0, a link to object 1 and three raw bytes. The second holds group 0, the
    // null link and no bytes. The root list then names objects 0 and 1. If the raw bytes were not
    // passed over exactly, the second record would be read from the wrong place.
    bytes.Header(NiSceneStream::GetVersion(5, 0, 0, 10), 2)
        .U16(1)
        .String("NiExtraData")
        .U16(0)
        .U16(0)
        .U32(0)
        .U32(0)
        .U32(1)
        .U32(3)
        .U8(7)
        .U8(8)
        .U8(9)
        .U32(0)
        .U32(NiSceneStream::NullLinkId)
        .U32(0)
        .U32(2)
        .U32(0)
        .U32(1);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.Data(), bytes.Size())) << stream.GetLastErrorMessage();
    auto* first = NiDynamicCast<NiExtraData>(stream.GetRootAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), nullptr);
    // Taking the link also clears it: the first call returns the second record, and the repeated
    // call at the end returns null.
    NiExtraData* next = first->TakeLegacyNext();
    EXPECT_EQ(next, stream.GetRootAt(1));
    EXPECT_EQ(next->TakeLegacyNext(), nullptr);
    EXPECT_EQ(first->TakeLegacyNext(), nullptr);
}

TEST_F(NiExtraDataFamilyTest, UnnamedRecordsMatchNoRecord)
{
    NiRefPtr<NiExtraData> named = Named(new NiExtraData, "tag");
    NiRefPtr<NiExtraData> sameName = Named(new NiExtraData, "tag");
    NiRefPtr<NiExtraData> unnamed = new NiExtraData;
    EXPECT_TRUE(named->IsEqual(sameName));
    EXPECT_FALSE(named->IsEqual(unnamed));
    EXPECT_FALSE(unnamed->IsEqual(named));
    // Having no name rules out a match even with the very same object, so this comparison can't
    // serve as an identity test.
    EXPECT_FALSE(unnamed->IsEqual(unnamed));

    NiObjectPtr clone = named->Clone();
    EXPECT_STREQ(static_cast<NiExtraData*>(clone.Get())->GetName(), "tag");
    EXPECT_TRUE(named->IsEqual(clone));

    // A file may hold a name whose first byte ends it: read as an empty
    // text, it is left unnamed in a copy.
    NifBytes bytes;
    // The name here has length 1 and consists of a single zero byte. It is therefore present in
    // the file, yet ends at once when read as a C string.
    bytes.Header(NiSceneStream::GetVersion(5, 0, 0, 13), 1)
        .U16(1)
        .String("NiExtraData")
        .U16(0)
        .U32(0)
        .U32(0)
        .U32(1)
        .U8(0)
        .U32(1)
        .U32(0);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.Data(), bytes.Size())) << stream.GetLastErrorMessage();
    auto* emptyName = NiDynamicCast<NiExtraData>(stream.GetRootAt(0));
    ASSERT_NE(emptyName, nullptr);
    // Loading keeps the empty text, unlike SetName, which turns it into null. The clone below ends
    // up with null.
    ASSERT_STREQ(emptyName->GetName(), "");
    clone = emptyName->Clone();
    EXPECT_EQ(static_cast<NiExtraData*>(clone.Get())->GetName(), nullptr);
}

TEST_F(NiExtraDataFamilyTest, VectorWithoutWInOlderFiles)
{
    NifBytes bytes;
    // The layout is that of the older colour record, with three floats where the class holds four.
    bytes.Header(NiSceneStream::GetVersion(5, 0, 0, 13), 1)
        .U16(1)
        .String("NiVectorExtraData")
        .U16(0)
        .U32(0)
        .U32(0)
        .String("aim")
        .Float(1.5f)
        .Float(-2.0f)
        .Float(3.0f)
        .U32(1)
        .U32(0);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.Data(), bytes.Size())) << stream.GetLastErrorMessage();
    auto* vector = NiDynamicCast<NiVectorExtraData>(stream.GetRootAt(0));
    ASSERT_NE(vector, nullptr);
    // The missing fourth component reads as 0, whereas a missing alpha reads as 1.
    EXPECT_EQ(std::vector<float>(vector->GetValue(), vector->GetValue() + 4),
              (std::vector<float>{1.5f, -2.0f, 3.0f, 0.0f}));
    EXPECT_STREQ(vector->GetName(), "aim");
}

TEST_F(NiExtraDataFamilyTest, CutOffArraysAreRefused)
{
    NiRefPtr<NiIntegersExtraData> extra = new NiIntegersExtraData;
    const int32_t values[] = {1, 2, 3, 4};
    extra->SetArray(4, values);
    std::vector<char> bytes = SaveBytes(extra);
    ASSERT_FALSE(bytes.empty());
    // A file cut short inside the values is refused.
    NiSceneStream stream;
    // Eight lengths are tried, from eight bytes short to one byte short. The complete length is
    // left out, since it is expected to load.
    for (size_t cut = bytes.size() - 8; cut < bytes.size(); ++cut)
    {
        EXPECT_FALSE(stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(cut)));
    }
}

TEST_F(NiExtraDataFamilyTest, BinaryBlockBeyondTheFileIsRefused)
{
    NiRefPtr<NiBinaryExtraData> extra = new NiBinaryExtraData("\x05\x06\x07", 3);
    std::vector<char> bytes = SaveBytes(extra);
    // This is the saved form of the block: the size 3 as four little-endian bytes, then the data.
    // Searching for all seven bytes finds the size field without fixing its offset in the file.
    const char block[] = {3, 0, 0, 0, 5, 6, 7};
    const auto at = std::search(bytes.begin(), bytes.end(), std::begin(block), std::end(block));
    ASSERT_NE(at, bytes.end());
    NiSceneStream stream;
    // The unchanged bytes must load first, so that the later refusal can be put down to the
    // altered size alone.
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())));
    // A size of a gigabyte in a file of a few dozen bytes.
    at[3] = 0x40;
    // Offset 3 is the top byte of the size, which turns 3 into 0x40000003, or 1,073,741,827 bytes.
    EXPECT_FALSE(stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())));
}
