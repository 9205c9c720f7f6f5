/*
 * Checks how shaders get from a name to a piece of geometry: the factory looks in its cache, asks
 * registered libraries on a miss, hands the shader its renderer and binds it. Tests call the
 * factory directly or through NiShaderCreator's static functions, which act on the same instance.
 * The factory is global, and tests expect no state left from earlier ones: generated names start
 * at 0 and the last test begins without any factory. Counted global constants and the forwarding
 * of device loss and reset are covered as well.
 */
#include "D3DShaderTestRenderer.h"
#include "NiDX9TestShader.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/renderer/FakeDX9Renderer.h"
#include "engine/renderer/NiD3DShader.h"
#include "engine/renderer/ShaderFactoryMessages.h"
#include "engine/renderer/shaderdesc/NiD3DGlobalConstant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// A shader whose geometry set-up can be made to fail.
class FactoryTestShader : public NiD3DShaderInterface
{
public:
    // A null name is allowed and leaves the naming to the factory when the shader is inserted.
    FactoryTestShader(const char* name, uint32_t implementation)
        : NiD3DShaderInterface(name, implementation)
    {
    }
    // The result decides whether the factory keeps the shader bound to the geometry.
    bool SetupGeometry(NiGeometry*) override { return m_bSetupSucceeds; }

    bool m_bSetupSucceeds = true;
};

// A library that knows one shader and counts what it is asked.
class FactoryTestLibrary : public NiShaderLibBase
{
public:
    FactoryTestLibrary(const char* name, NiD3DShaderInterface* shader)
        : NiShaderLibBase(name), m_spShader(shader)
    {
    }
    // Requests are counted before the comparison, so misses count too. The implementation number
    // is ignored, and a library built with a null shader finds nothing.
    NiShader* GetShader(NiRenderer*, const char* name, uint32_t) override
    {
        ++m_iRequests;
        return m_spShader && std::strcmp(name, m_spShader->GetName()) == 0 ? m_spShader.Get()
                                                                           : nullptr;
    }

    NiD3DShaderInterfacePtr m_spShader;
    int m_iRequests = 0;
};

// Members are destroyed in reverse order, so the fake renderer, whose address the factory is
// given, goes last.
class NiD3DShaderFactoryTest : public testing::Test
{
protected:
    NiD3DShaderFactoryTest()
    {
        m_pkFactory = NiD3DShaderFactory::GetD3DShaderFactory();
        // Without a renderer the factory retrieves nothing, not even from its cache.
        m_pkFactory->SetRenderer(&m_kRenderer);
        // Binding is what matters here, so the shape needs no mesh data.
        m_spGeometry = new NiTriShape(nullptr);
    }

    FakeDX9Renderer m_kRenderer;
    ShaderFactoryMessages m_kMessages;
    NiD3DShaderFactory* m_pkFactory = nullptr;
    NiRefPtr<NiTriShape> m_spGeometry;
};
} // namespace

TEST_F(NiD3DShaderFactoryTest, UnnamedShadersAreNumberedAndBoundToTheGeometry)
{
    NiD3DShaderInterfacePtr first = new FactoryTestShader(nullptr, 0);
    NiD3DShaderInterfacePtr second = new FactoryTestShader(nullptr, 0);
    // Insertion does several things at once: it names the shader if needed, caches it, initialises
    // it with the factory's renderer and binds it to the geometry.
    ASSERT_TRUE(m_pkFactory->InsertShader(m_spGeometry, first));
    ASSERT_TRUE(m_pkFactory->InsertShader(m_spGeometry, second));
    EXPECT_STREQ(first->GetName(), "NiD3DShader0");
    EXPECT_STREQ(second->GetName(), "NiD3DShader1");
    // The second insertion replaced the first on the geometry, while the first stays in the cache,
    // as the lookup further down shows.
    EXPECT_EQ(m_spGeometry->GetShader(), second);
    EXPECT_TRUE(second->IsInitialized());
    EXPECT_EQ(second->GetD3DRenderer(), &m_kRenderer);

    // Another shader under a cached name and implementation is refused.
    NiD3DShaderInterfacePtr impostor = new FactoryTestShader("NiD3DShader0", 0);
    // The refusal must also leave the cached entry alone, so the lookup still returns the first
    // shader.
    EXPECT_FALSE(m_pkFactory->InsertShader(m_spGeometry, impostor));
    EXPECT_EQ(m_pkFactory->FindShaderInCache("NiD3DShader0", 0), first);

    EXPECT_TRUE(m_pkFactory->RemoveShader(m_spGeometry));
    EXPECT_EQ(m_spGeometry->GetShader(), nullptr);
    EXPECT_FALSE(m_pkFactory->RemoveShader(nullptr));
}

TEST_F(NiD3DShaderFactoryTest, ABestImplementationIsCachedForAnyImplementation)
{
    NiRefPtr<NiD3DShader> best = new NiD3DShader("water", 2);
    // Must be set before insertion, because the flag decides the number under which the shader is
    // cached.
    best->SetIsBestImplementation(true);
    ASSERT_TRUE(m_pkFactory->InsertShader(m_spGeometry, best));
    EXPECT_EQ(m_pkFactory->FindShaderInCache("water", NiD3DShader::ANY_IMPLEMENTATION), best);
    // The shader's own number 2 is not a second key, and a lookup does not fall back to the entry
    // for any implementation.
    EXPECT_EQ(m_pkFactory->FindShaderInCache("water", 2), nullptr);
    EXPECT_EQ(m_spGeometry->GetShader(), best);
}

TEST_F(NiD3DShaderFactoryTest, ImplementationsOfOneNameAreSeparateEntries)
{
    NiD3DShaderInterfacePtr two = new FactoryTestShader("water", 2);
    NiD3DShaderInterfacePtr three = new FactoryTestShader("water", 3);
    // This only fills the cache. The number passed here forms the key, and no geometry is
    // involved.
    m_pkFactory->InsertShaderIntoCache(two, 2);
    m_pkFactory->InsertShaderIntoCache(three, 3);
    EXPECT_EQ(m_pkFactory->FindShaderInCache("water", 2), two);
    EXPECT_EQ(m_pkFactory->FindShaderInCache("water", 3), three);
    // The key is the name followed by the number: "water" 23 is not "water2" 3.
    EXPECT_EQ(m_pkFactory->FindShaderInCache("water2", 3), nullptr);

    // Removal takes the name and number together, so the other implementation survives.
    m_pkFactory->RemoveShaderFromCache("water", 2);
    EXPECT_EQ(m_pkFactory->FindShaderInCache("water", 2), nullptr);
    EXPECT_EQ(m_pkFactory->FindShaderInCache("water", 3), three);
}

TEST_F(NiD3DShaderFactoryTest, RetrievalAsksLibrariesOnceAndReportsWhatItCannotFind)
{
    NiRefPtr<FactoryTestLibrary> library =
        new FactoryTestLibrary("lib", new FactoryTestShader("glass", 1));
    m_pkFactory->RegisterShaderLibrary(library);
    // Registration passes the factory's renderer on to the library.
    EXPECT_EQ(library->GetRenderer(), &m_kRenderer);
    // Dropped so that the exact comparison below sees just the messages of the two bad names.
    ShaderFactoryMessages::Texts().clear();

    EXPECT_EQ(m_pkFactory->RetrieveShader("", 0, true), nullptr);
    EXPECT_EQ(m_pkFactory->RetrieveShader(nullptr, 0, true), nullptr);
    // Empty and null names are turned away before any library is asked.
    EXPECT_EQ(library->m_iRequests, 0);
    EXPECT_EQ(
        ShaderFactoryMessages::Texts(),
        (std::vector<std::string>{"1 0: Attempting to RetrieveShader w/out a valid name!\n",
                                  "1 0: Attempting to RetrieveShader w/out a valid name!\n"}));

    NiD3DShaderInterface* glass = m_pkFactory->RetrieveShader("glass", 1, true);
    ASSERT_EQ(glass, library->m_spShader);
    // A retrieved shader receives the renderer even though it has not been bound to geometry yet.
    EXPECT_EQ(glass->GetD3DRenderer(), &m_kRenderer);
    EXPECT_EQ(m_pkFactory->RetrieveShader("glass", 1, true), glass);
    // The second retrieval was answered from the cache, so the library still counts one request.
    EXPECT_EQ(library->m_iRequests, 1);

    ShaderFactoryMessages::Texts().clear();
    // No library knows this name. The failure leaves two messages in a fixed order, and comparing
    // whole lists also rules out a third.
    EXPECT_FALSE(NiShaderCreator::SetShaderByName(m_spGeometry, "stone", 4));
    EXPECT_EQ(ShaderFactoryMessages::Texts(),
              (std::vector<std::string>{"1 0: Failed to find shader stone, Implementation 4\n",
                                        "256 0: Cannot find shader stone, Implementation 4\n"}));
    EXPECT_TRUE(NiShaderCreator::SetShaderByName(m_spGeometry, "glass", 1));
    EXPECT_EQ(m_spGeometry->GetShader(), glass);
}

TEST_F(NiD3DShaderFactoryTest, FailedGeometrySetUpLeavesTheGeometryUnbound)
{
    NiRefPtr<FactoryTestShader> shader = new FactoryTestShader("fail", 0);
    shader->m_bSetupSucceeds = false;
    // Setting the shader fails as a whole when its geometry set-up fails, and the geometry ends up
    // with no shader rather than a half-prepared one.
    EXPECT_FALSE(NiShaderCreator::SetShader(m_spGeometry, shader));
    EXPECT_EQ(m_spGeometry->GetShader(), nullptr);
    EXPECT_EQ(ShaderFactoryMessages::Texts(),
              std::vector<std::string>{"1 0: SetupGeometry on fail failed\n"});
}

TEST_F(NiD3DShaderFactoryTest, WithoutRendererNothingIsRetrieved)
{
    m_pkFactory->SetRenderer(nullptr);
    // Cached on purpose: a null result can then come from the missing renderer alone, not from an
    // unknown name.
    m_pkFactory->InsertShaderIntoCache(new FactoryTestShader("cached", 0), 0);
    EXPECT_EQ(m_pkFactory->RetrieveShader("cached", 0, true), nullptr);
}

TEST_F(NiD3DShaderFactoryTest, LibrariesAreReplacedByNameAndRemovedOnlyWhenUnused)
{
    NiRefPtr<FactoryTestLibrary> first = new FactoryTestLibrary("lib", nullptr);
    NiRefPtr<FactoryTestLibrary> second = new FactoryTestLibrary("lib", nullptr);
    m_pkFactory->InsertLibrary(first);
    // The same name replaces the earlier library instead of adding a second one.
    m_pkFactory->InsertLibrary(second);
    EXPECT_EQ(m_pkFactory->FindLibrary("lib"), second);
    // The one reference left is the test's own, which shows that the factory let go of the
    // replaced library.
    EXPECT_EQ(first->GetRefCount(), 1u);

    m_pkFactory->RemoveLibrary("lib"); // the test still holds it
    EXPECT_EQ(m_pkFactory->FindLibrary("lib"), second);
    // This leaves the factory as the sole holder, the condition under which removal by name takes
    // effect.
    second = nullptr;
    m_pkFactory->RemoveLibrary("lib");
    EXPECT_EQ(m_pkFactory->FindLibrary("lib"), nullptr);
}

TEST_F(NiD3DShaderFactoryTest, GlobalConstantsCountRegistrationsAndGrowTheirData)
{
    // Named for its size in bytes, four floats of four bytes, as is the larger array below.
    const float sixteen[4] = {1, 2, 3, 4};
    // The first registration stores type and data. The second passes no data, raises the count to
    // 2 and leaves the stored values as they are.
    ASSERT_TRUE(NiShaderCreator::RegisterGlobalConstant("sun", 4, sizeof(sixteen), sixteen));
    ASSERT_TRUE(NiShaderCreator::RegisterGlobalConstant("sun", 4, sizeof(sixteen), nullptr));
    // Type 9 does not match the registered type 4. The refusal must not count either, since two
    // releases are enough to remove the constant below.
    EXPECT_FALSE(NiShaderCreator::RegisterGlobalConstant("sun", 9, sizeof(sixteen), sixteen));
    NiD3DGlobalConstant* constant = NiD3DShaderFactory::FindGlobalConstant("sun");
    ASSERT_NE(constant, nullptr);
    EXPECT_EQ(constant->GetType(), 4u);
    EXPECT_EQ(std::memcmp(constant->GetData(), sixteen, sizeof(sixteen)), 0);

    float sixtyFour[16];
    for (int i = 0; i < 16; ++i)
    {
        sixtyFour[i] = static_cast<float>(i);
    }
    // Writes 64 bytes into a constant registered with 16, so its storage has to grow and the
    // reported size has to follow.
    ASSERT_TRUE(NiShaderCreator::SetGlobalConstant("sun", sizeof(sixtyFour), sixtyFour));
    uint32_t size = 0;
    const void* data = nullptr;
    ASSERT_TRUE(NiShaderCreator::GetGlobalConstant("sun", size, data));
    EXPECT_EQ(size, 64u);
    EXPECT_EQ(std::memcmp(data, sixtyFour, sizeof(sixtyFour)), 0);

    // The count falls from 2 to 1 and the constant stays. The next release brings it to 0 and
    // removes it, after which release, read and write all fail.
    EXPECT_TRUE(NiShaderCreator::ReleaseGlobalConstant("sun"));
    EXPECT_NE(NiD3DShaderFactory::FindGlobalConstant("sun"), nullptr);
    EXPECT_TRUE(NiShaderCreator::ReleaseGlobalConstant("sun"));
    EXPECT_EQ(NiD3DShaderFactory::FindGlobalConstant("sun"), nullptr);
    EXPECT_FALSE(NiShaderCreator::ReleaseGlobalConstant("sun"));
    EXPECT_FALSE(NiShaderCreator::GetGlobalConstant("sun", size, data));
    EXPECT_FALSE(NiShaderCreator::SetGlobalConstant("sun", 4, sixteen));
}

TEST(NiD3DShaderFactory, ShadersItHandsOutHearOfDeviceLossAndReset)
{
    ShaderFactoryMessages messages;
    D3DShaderTestRenderer renderer;
    NiD3DShaderFactory* factory = NiD3DShaderFactory::GetD3DShaderFactory();
    // Renderer creation hands the factory its renderer.
    ASSERT_EQ(factory->GetRenderer(), renderer.Get());
    NiDX9TestShaderPtr fromLibrary = new NiDX9TestShader;
    NiDX9TestShaderPtr inserted = new NiDX9TestShader;
    // Both test shaders start out with the name "test", and the factory refuses a second shader
    // under a cached name and number.
    inserted->SetName("inserted");
    factory->RegisterShaderLibrary(new FactoryTestLibrary("lib", fromLibrary));
    // Retrieval alone brings this shader into the factory's care. It is never bound to geometry,
    // which matters for the re-initialisation below.
    ASSERT_EQ(factory->RetrieveShader("test", 0, true), fromLibrary);
    NiRefPtr<NiTriShape> geometry = new NiTriShape(nullptr);
    ASSERT_TRUE(factory->InsertShader(geometry, inserted));

    ASSERT_TRUE(renderer->Recreate());
    // The order is part of the check: loss has to be announced before the device is recreated, and
    // reset after it.
    const std::vector<std::string> lostAndReset = {"lost", "reset"};
    EXPECT_EQ(fromLibrary->m_kSteps, lostAndReset);
    EXPECT_EQ(inserted->m_kSteps, lostAndReset);

    // Re-initialising registers the shaders that are not initialised again.
    renderer->UnregisterAllShaders();
    // Both records start empty, so the last comparisons show what the second recreation alone
    // delivered.
    fromLibrary->m_kSteps.clear();
    inserted->m_kSteps.clear();
    factory->ReinitializeShaders();
    EXPECT_EQ(fromLibrary->GetD3DRenderer(), renderer.Get());
    ASSERT_TRUE(renderer->Recreate());
    EXPECT_EQ(fromLibrary->m_kSteps, lostAndReset);
    // Insertion had already initialised this shader, so re-initialising passes over it. Once
    // unregistered, it no longer hears from the renderer.
    EXPECT_TRUE(inserted->m_kSteps.empty());
}

TEST(NiD3DShaderFactory, WithoutFactoryGlobalConstantsFail)
{
    // A precondition rather than a result: a factory left over from another test would make the
    // failures below meaningless.
    ASSERT_EQ(NiD3DShaderFactory::GetD3DShaderFactory(), nullptr);
    const float value = 1;
    uint32_t size = 0;
    const void* data = nullptr;
    // The static functions must cope with a missing instance and report failure.
    EXPECT_FALSE(NiShaderCreator::RegisterGlobalConstant("sun", 4, 4, &value));
    EXPECT_FALSE(NiShaderCreator::GetGlobalConstant("sun", size, data));
    EXPECT_FALSE(NiShaderCreator::SetGlobalConstant("sun", 4, &value));
    EXPECT_FALSE(NiShaderCreator::ReleaseGlobalConstant("sun"));
    EXPECT_EQ(NiD3DShaderFactory::FindGlobalConstant("sun"), nullptr);

    NiD3DShaderFactory::CreateFactory();
    // Creating the factory also installs it as the general shader creator, and destroying it has
    // to clear that pointer too.
    EXPECT_EQ(NiShaderCreator::GetInstance(), NiD3DShaderFactory::GetD3DShaderFactory());
    NiD3DShaderFactory::DestroyFactory();
    EXPECT_EQ(NiShaderCreator::GetInstance(), nullptr);
}
