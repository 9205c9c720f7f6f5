/*
 * Checks array members described by a class's field list: one whose length is a separate field,
 * with or without a presence flag, and one that carries its own count. Small probe classes supply
 * the field lists, and NiFieldObject derives loading, saving, cloning, comparing and listing from
 * them. The tests build file bytes by hand, load them, save the result and compare the bytes or
 * the elements. A probe's class loader has to be registered before its files are loaded.
 */
#include "engine/main/TestObjects.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <tuple>
#include <vector>

namespace {
// A count and two arrays of that length: one always in the file, one that
// may be absent.
class ArrayProbe : public NiFieldObject<ArrayProbe, NiObject>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    uint16_t m_usCount = 0;
    std::unique_ptr<uint16_t[]> m_pusPlain;
    std::unique_ptr<NiPoint3[]> m_pkFlagged;

private:
    // Fields is private, and the base class has to call it.
    friend FieldObject;
    static constexpr auto Fields();
};

constexpr auto ArrayProbe::Fields()
{
    using Self = ArrayProbe;
    // The order here is the order in the file. The count stands before both arrays because a
    // reader needs it to know how many elements follow.
    return std::tuple{
        NiField(&Self::m_usCount, "Count"),
        NiArrayField(&Self::m_pusPlain, &Self::m_usCount, "Plain"),
        NiArrayField(&Self::m_pkFlagged, &Self::m_usCount, "Flagged").Flagged(),
    };
}

NI_IMPLEMENT_CLASS(ArrayProbe, NiObject);
NI_IMPLEMENT_STREAM_CREATE(ArrayProbe)
} // namespace

// This has to come after the body of Fields, whose auto return type is unknown until then. It
// stands outside the unnamed namespace because an explicit instantiation must be in a namespace
// that encloses the template.
template class NiFieldObject<ArrayProbe, NiObject>;

namespace {
class NiArrayFieldTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        EnsureEngineStarted();
        NiSceneStream::RegisterClassLoader("ArrayProbe", &ArrayProbe::CreateObject);
    }
    static void TearDownTestSuite() { NiSceneStream::UnregisterClassLoader("ArrayProbe"); }

    // A file of one probe whose fields are the given bytes.
    static NifBytes File(const NifBytes& fields)
    {
        NifBytes bytes;
        bytes.Header(NiSceneStream::CurrentVersion, 1).U16(1).String("ArrayProbe").U16(0).U32(0);
        for (char byte : fields.Bytes())
        {
            bytes.U8(static_cast<uint8_t>(byte));
        }
        bytes.U32(1).U32(0); // the root list
        return bytes;
    }

    // The probe's bytes in a saved file: those before the root list that
    // ends it.
    static std::vector<char> FieldsIn(const std::vector<char>& file, size_t size)
    {
        constexpr size_t RootList = 8;
        // Too short a file gives an empty result, which fails the comparison with the expected
        // bytes, instead of an iterator before the beginning.
        if (file.size() < size + RootList)
        {
            return {};
        }
        const auto end = file.end() - RootList;
        return std::vector<char>(end - static_cast<std::ptrdiff_t>(size), end);
    }

    static std::vector<char> Save(NiObject* root)
    {
        NiSceneStream stream;
        stream.AddRoot(root);
        std::unique_ptr<char[]> data;
        uint32_t size = 0;
        EXPECT_TRUE(stream.SaveToBuffer(data, size));
        return std::vector<char>(data.get(), data.get() + size);
    }

    static NiRefPtr<ArrayProbe> Load(const std::vector<char>& bytes)
    {
        NiSceneStream stream;
        if (!stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())))
        {
            return nullptr;
        }
        // The returned reference is taken before the local stream is destroyed, so the probe
        // outlives the stream that loaded it. A root of another class gives null.
        return NiDynamicCast<ArrayProbe>(stream.GetRootAt(0));
    }

    static NiRefPtr<ArrayProbe> TwoElements()
    {
        NiRefPtr<ArrayProbe> probe = new ArrayProbe;
        probe->m_usCount = 2;
        probe->m_pusPlain = std::make_unique<uint16_t[]>(2);
        probe->m_pusPlain[0] = 7;
        probe->m_pusPlain[1] = 8;
        probe->m_pkFlagged = std::make_unique<NiPoint3[]>(2);
        probe->m_pkFlagged[0] = NiPoint3(1.0f, 2.0f, 3.0f);
        probe->m_pkFlagged[1] = NiPoint3(4.0f, 5.0f, 6.0f);
        return probe;
    }
};

TEST_F(NiArrayFieldTest, ArraysAreReadAndWrittenAsTheirElementsAfterTheFlag)
{
    NifBytes fields;
    // The record is the count 2, the elements 7 and 8, a flag of 1 and six floats: 2 + 4 + 1 + 24
    // = 31 bytes.
    fields.U16(2).U16(7).U16(8).U8(1);
    for (float value : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f})
    {
        fields.Float(value);
    }
    const NifBytes file = File(fields);

    NiRefPtr<ArrayProbe> loaded = Load(file.Bytes());
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->m_pusPlain, nullptr);
    EXPECT_EQ(loaded->m_pusPlain[1], 8);
    ASSERT_NE(loaded->m_pkFlagged, nullptr);
    EXPECT_EQ(loaded->m_pkFlagged[1], NiPoint3(4.0f, 5.0f, 6.0f));
    EXPECT_TRUE(loaded->IsEqual(TwoElements()));
    EXPECT_EQ(FieldsIn(Save(loaded), fields.Size()), fields.Bytes());
}

TEST_F(NiArrayFieldTest, AMissingArrayIsWrittenAsZerosOrAsAnAbsentFlag)
{
    NiRefPtr<ArrayProbe> probe = new ArrayProbe;
    probe->m_usCount = 3;
    NifBytes fields;
    // The array without a flag has no way to say that it is missing, so three zeros hold its place
    // and keep the next field aligned. It therefore comes back as a real array of zeros, while the
    // flagged one comes back null.
    fields.U16(3).U16(0).U16(0).U16(0).U8(0);
    EXPECT_EQ(FieldsIn(Save(probe), fields.Size()), fields.Bytes());

    NiRefPtr<ArrayProbe> loaded = Load(Save(probe));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->m_pkFlagged, nullptr);
    ASSERT_NE(loaded->m_pusPlain, nullptr);
    EXPECT_EQ(loaded->m_pusPlain[2], 0);
}

TEST_F(NiArrayFieldTest, AFileShorterThanItsCountIsRefused)
{
    NifBytes fields;
    // The count promises three elements and two are there. A reader going on would take the third
    // from the root list, so no probe may come back.
    fields.U16(3).U16(7).U16(8);
    EXPECT_EQ(Load(File(fields).Bytes()), nullptr);
}

TEST_F(NiArrayFieldTest, ACopyOwnsEqualElementsAndComparisonSeesEveryElement)
{
    NiRefPtr<ArrayProbe> probe = TwoElements();
    NiCloneContext context;
    NiRefPtr<ArrayProbe> copy = NiDynamicCast<ArrayProbe>(probe->Clone(context));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->m_pusPlain.get(), probe->m_pusPlain.get());
    EXPECT_NE(copy->m_pkFlagged.get(), probe->m_pkFlagged.get());
    EXPECT_TRUE(copy->IsEqual(probe));

    // The last element is changed, so a comparison that stopped after the first one would be
    // caught.
    copy->m_pusPlain[1] = 9;
    EXPECT_FALSE(copy->IsEqual(probe));
    NiRefPtr<ArrayProbe> absent = TwoElements();
    absent->m_pkFlagged.reset();
    EXPECT_FALSE(absent->IsEqual(probe));
    // Asked from both sides, because either object may be the one without the array.
    EXPECT_FALSE(probe->IsEqual(absent));
}
} // namespace

namespace {
// A 32-bit count in the file just before its elements, at most three.
class CountedProbe : public NiFieldObject<CountedProbe, NiObject>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    uint32_t m_uiCount = 0;
    std::unique_ptr<uint16_t[]> m_pusValues;

private:
    friend FieldObject;
    static constexpr auto Fields();
};

constexpr auto CountedProbe::Fields()
{
    // The field covers both the count and the elements, so the count has no entry of its own. The
    // 3 is the largest count accepted when reading.
    return std::tuple{NiCountedArrayField(&CountedProbe::m_pusValues, &CountedProbe::m_uiCount,
                                          "Values", 3, "too many values")};
}

NI_IMPLEMENT_CLASS(CountedProbe, NiObject);
NI_IMPLEMENT_STREAM_CREATE(CountedProbe)
} // namespace

template class NiFieldObject<CountedProbe, NiObject>;

namespace {
TEST(NiCountedArrayFieldTest, ReadsCountThenElementsRefusesTooManyAndCopiesItsOwn)
{
    EnsureEngineStarted();
    NiSceneStream::RegisterClassLoader("CountedProbe", &CountedProbe::CreateObject);
    // The return type is spelled out because the two returns, nullptr and a cast result, would not
    // deduce to one type.
    const auto load = [](uint32_t count, std::vector<uint16_t> values) -> NiRefPtr<CountedProbe> {
        NifBytes bytes;
        bytes.Header(NiSceneStream::CurrentVersion, 1).U16(1).String("CountedProbe").U16(0).U32(0);
        bytes.U32(count);
        for (uint16_t value : values)
        {
            bytes.U16(value);
        }
        bytes.U32(1).U32(0);
        NiSceneStream stream;
        if (!stream.LoadFromBuffer(bytes.Data(), bytes.Size()))
        {
            return nullptr;
        }
        return NiDynamicCast<CountedProbe>(stream.GetRootAt(0));
    };
    NiRefPtr<CountedProbe> three = load(3, {7, 8, 9});
    ASSERT_NE(three, nullptr);
    ASSERT_EQ(three->m_uiCount, 3u);
    EXPECT_EQ(three->m_pusValues[2], 9);
    // All four elements are present here, so it is the maximum of three that refuses the file; the
    // next file keeps to the maximum but lacks an element.
    EXPECT_EQ(load(4, {7, 8, 9, 10}), nullptr);
    EXPECT_EQ(load(3, {7, 8}), nullptr);
    NiRefPtr<CountedProbe> empty = load(0, {});
    ASSERT_NE(empty, nullptr);
    // A count of zero leaves the pointer null instead of holding an array of no elements, and
    // comparing must cope with that.
    EXPECT_EQ(empty->m_pusValues, nullptr);
    EXPECT_FALSE(empty->IsEqual(three));

    NiCloneContext context;
    NiRefPtr<CountedProbe> copy = NiDynamicCast<CountedProbe>(three->Clone(context));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->m_pusValues.get(), three->m_pusValues.get());
    EXPECT_TRUE(copy->IsEqual(three));
    copy->m_pusValues[0] = 1;
    EXPECT_FALSE(copy->IsEqual(three));
    NiDebugStrings lines;
    copy->GetDebugStrings(lines);
    // The listing shows the number of elements under the field's label, not the elements.
    EXPECT_EQ(lines.back(), NiDebugString("Values", 3u));
    NiSceneStream::UnregisterClassLoader("CountedProbe");
}
} // namespace
