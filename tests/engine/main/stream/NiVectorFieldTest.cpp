/*
 * Runs one small streamed object through loading, saving, debug listing, cloning and comparison to
 * pin down how a vector field behaves in NiFieldObject. The probe writes none of those operations
 * itself: the base works from the tuple that Fields() returns. Static helpers build a one-object
 * file by hand, load it from memory and save it back to bytes. A load finds the class by the name
 * stored in the file, so the suite registers the loader before the first test and removes it after
 * the last.
 */
#include "engine/main/TestObjects.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {
// A growable list of numbers between two plain values, so a wrong count or
// element size shows in the value after it.
class VectorProbe : public NiFieldObject<VectorProbe, NiObject>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    uint16_t m_usBefore = 0;
    std::vector<float> m_kValues;
    uint16_t m_usAfter = 0;

private:
    // The base needs the private Fields(). Its return type is deduced, so the definition has to
    // come before the instantiation further down.
    friend FieldObject;
    static constexpr auto Fields();
};

std::string ValueLine(uint32_t index, const float& value)
{
    return NiDebugFormat("value[%u] = %g", index, static_cast<double>(value));
}

constexpr auto VectorProbe::Fields()
{
    using Self = VectorProbe;
    return std::tuple{
        NiField(&Self::m_usBefore, "Before"),
        NiVectorField(&Self::m_kValues, ValueLine),
        NiField(&Self::m_usAfter, "After"),
    };
}

NI_IMPLEMENT_CLASS(VectorProbe, NiObject);
NI_IMPLEMENT_STREAM_CREATE(VectorProbe)
} // namespace

// An explicit instantiation has to stand in a namespace that encloses its template, so the unnamed
// namespace is closed here and reopened afterwards.
template class NiFieldObject<VectorProbe, NiObject>;

namespace {
class NiVectorFieldTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        EnsureEngineStarted();
        NiSceneStream::RegisterClassLoader("VectorProbe", &VectorProbe::CreateObject);
    }
    static void TearDownTestSuite() { NiSceneStream::UnregisterClassLoader("VectorProbe"); }

    // A file of one probe whose fields are the given bytes.
    static NifBytes File(const NifBytes& fields)
    {
        NifBytes bytes;
        bytes.Header(NiSceneStream::CurrentVersion, 1).U16(1).String("VectorProbe").U16(0).U32(0);
        for (char byte : fields.Bytes())
        {
            bytes.U8(static_cast<uint8_t>(byte));
        }
        bytes.U32(1).U32(0); // the root list
        return bytes;
    }

    static NiRefPtr<VectorProbe> Load(const std::vector<char>& bytes)
    {
        NiSceneStream stream;
        if (!stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())))
        {
            return nullptr;
        }
        // The returned reference is taken before the local stream is destroyed, which keeps the
        // probe alive for the caller.
        return NiDynamicCast<VectorProbe>(stream.GetRootAt(0));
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
};

TEST_F(NiVectorFieldTest, TheCountAndElementsAreReadWrittenAndListed)
{
    NifBytes fields;
    fields.U16(3).U32(2).Float(0.5f).Float(-2.0f).U16(9);
    const NifBytes file = File(fields);

    NiRefPtr<VectorProbe> loaded = Load(file.Bytes());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->m_kValues, (std::vector<float>{0.5f, -2.0f}));
    EXPECT_EQ(loaded->m_usAfter, 9);
    // The probe's bytes stand before the root list that ends a saved file.
    const std::vector<char> saved = Save(loaded);
    const std::vector<char> expected = fields.Bytes();
    // The root list is two 32-bit numbers, a count of 1 and link 0, so the 16 probe bytes (2 + 4 +
    // 2 * 4 + 2) are compared just ahead of the last 8.
    constexpr size_t RootList = 8;
    ASSERT_GE(saved.size(), expected.size() + RootList);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(),
                           saved.end() - static_cast<std::ptrdiff_t>(RootList + expected.size())));

    NiDebugStrings strings;
    loaded->GetDebugStrings(strings);
    ASSERT_GE(strings.size(), 3u);
    // The After line comes last, so the elements stand third and second from the end. Counting
    // from the end leaves open how many lines the base class lists first.
    EXPECT_EQ(strings[strings.size() - 3], "value[0] = 0.5");
    EXPECT_EQ(strings[strings.size() - 2], "value[1] = -2");
}

TEST_F(NiVectorFieldTest, ACountBeyondTheFileIsRefused)
{
    NifBytes fields;
    // At 4 bytes each this count needs 0x3FFFFFFFC bytes, which wraps to 0xFFFFFFFC in 32 bits,
    // while two elements follow.
    fields.U16(3).U32(0xFFFFFFFFu).Float(0.5f).Float(-2.0f);
    EXPECT_EQ(Load(File(fields).Bytes()), nullptr);
}

TEST_F(NiVectorFieldTest, ACopyHasTheElementsAndComparisonSeesEachOne)
{
    NiRefPtr<VectorProbe> probe = new VectorProbe;
    probe->m_kValues = {1.0f, 2.0f};
    NiCloneContext context;
    NiRefPtr<VectorProbe> copy = NiDynamicCast<VectorProbe>(probe->Clone(context));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_kValues, probe->m_kValues);
    EXPECT_TRUE(copy->IsEqual(probe));

    // First an element differs at equal length, then the length differs with an equal first
    // element, so both parts of the comparison are covered.
    copy->m_kValues[1] = 3.0f;
    EXPECT_FALSE(copy->IsEqual(probe));
    copy->m_kValues = {1.0f};
    EXPECT_FALSE(copy->IsEqual(probe));
}
} // namespace
