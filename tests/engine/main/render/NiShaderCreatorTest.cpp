#include "engine/main/GeometryTestSupport.h"

#include "engine/main/render/NiShaderCreator.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::vector<std::string> g_messages;
int g_libraryCalls = 0;

uint32_t RecordMessage(const char* text, uint32_t code, uint32_t)
{
    g_messages.push_back(std::to_string(code) + " " + text);
    return 7;
}

bool CreateLibrary(const char*, NiRenderer*, int, const char*[], bool, NiShaderLibBase** library)
{
    ++g_libraryCalls;
    *library = reinterpret_cast<NiShaderLibBase*>(&g_libraryCalls);
    return true;
}

class RecordingCreator : public NiShaderCreator
{
public:
    bool BindShaderByName(NiGeometry*, const char* name, uint32_t implementation) override
    {
        m_bound.push_back(std::string(name ? name : "") + "/" + std::to_string(implementation));
        return true;
    }
    void RegisterShaderLibrary(NiShaderLibBase*) override { ++m_iLibraries; }
    std::vector<std::string> m_bound;
    int m_iLibraries = 0;
};
} // namespace

TEST(NiShaderCreatorTest, WithoutCreatorEverythingFailsQuietly)
{
    ASSERT_EQ(NiShaderCreator::GetInstance(), nullptr);
    NiTriShapePtr shape =
        new NiTriShape(MakeTriShapeData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}));
    NiShaderPtr shader = new NiShader("Water", 1);
    EXPECT_FALSE(NiShaderCreator::SetShader(shape, shader));
    EXPECT_FALSE(NiShaderCreator::SetShaderByName(shape, "Water", 1));
    EXPECT_FALSE(NiShaderCreator::SetMessageCallback(&RecordMessage));
    EXPECT_EQ(NiShaderCreator::ReportError(1, 2, "%s", "lost"), 0u);
    EXPECT_FALSE(NiShaderCreator::LoadAndRegisterShaderLibrary("lib", 0, nullptr, false));
}

TEST(NiShaderCreatorTest, LibrariesNeedTheirCallbacks)
{
    NiRefPtr<RecordingCreator> creator = new RecordingCreator;
    NiShaderCreator::SetInstance(creator);
    g_messages.clear();
    ASSERT_TRUE(NiShaderCreator::SetMessageCallback(&RecordMessage));
    EXPECT_EQ(NiShaderCreator::ReportError(3, 4, "%d shaders", 12), 7u);
    EXPECT_FALSE(NiShaderCreator::LoadAndRegisterShaderLibrary("lib", 0, nullptr, false));
    EXPECT_EQ(NiShaderCreator::RunShaderParser("lib", "shaders", true), 0u);
    EXPECT_EQ(g_messages,
              (std::vector<std::string>{
                  "3 12 shaders", "1 LoadAndRegisterShaderLibrary: No valid ClassCreate call\n",
                  "1 LoadAndRegisterShaderLibrary: No valid RunParser call\n"}));
    ASSERT_TRUE(NiShaderCreator::SetClassCreateCallback(&CreateLibrary));
    EXPECT_TRUE(NiShaderCreator::LoadAndRegisterShaderLibrary("lib", 0, nullptr, false));
    EXPECT_EQ(creator->m_iLibraries, 1);
    NiShaderCreator::SetInstance(nullptr);
}

TEST(NiShaderCreatorTest, LoadedAndClonedGeometryIsBoundByName)
{
    EnsureGeometryClassesRegistered();
    NiRefPtr<RecordingCreator> creator = new RecordingCreator;
    NiShaderCreator::SetInstance(creator);
    NiTriShapePtr shape =
        new NiTriShape(MakeTriShapeData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}));
    shape->SetShader(new NiShader("Glass", 3));
    NiObjectPtr loaded = RoundTrip(shape);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(creator->m_bound, (std::vector<std::string>{"Glass/3"}));
    NiObjectPtr clone = shape->Clone();
    // A plain reference is copied, not bound.
    EXPECT_EQ(creator->m_bound.size(), 1u);
    ASSERT_TRUE(static_cast<NiGeometry*>(clone.Get())->GetShader());
    EXPECT_STREQ(static_cast<NiGeometry*>(clone.Get())->GetShader()->GetName(), "Glass");
    NiShaderCreator::SetInstance(nullptr);
}
