/*
 * Checks that the main library starts once, shuts down completely and can be started again through
 * the static-data registry, and that its class loaders and default properties are in place while
 * it runs. The shutdown sequence runs in a child process and reports back through its exit code
 * and error stream. The remaining tests use the library as started in this process and leave it
 * running.
 */
#include "engine/main/TestObjects.h"

#include "engine/main/image/NiImageHandler.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiStaticDataRegistry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {
// Shutting the library down changes process-wide state that other suites of
// this program rely on, so the checks run in a child process and report the
// first failure on the error stream.
[[noreturn]] void Fail(const char* what)
{
    // Either effect is enough to fail the parent's check, which wants exit code 0 and an empty
    // error stream.
    std::fprintf(stderr, "failed: %s\n", what);
    std::exit(1);
}

void StartOnceAndShutDownCompletely()
{
    EnsureEngineStarted();
    // Kept to compare identity: a second start that rebuilt the defaults would put another object
    // at this type.
    NiProperty* alpha = NiProperty::GetDefaultProperty(NiProperty::ALPHA);
    NiMainLibrary::Startup();
    if (NiProperty::GetDefaultProperty(NiProperty::ALPHA) != alpha)
    {
        Fail("a second start-up made new defaults");
    }
    // A single call has to undo both starts, so starts are not counted.
    NiMainLibrary::Shutdown();
    if (NiMainLibrary::IsStarted())
    {
        Fail("still started");
    }
    for (uint32_t type = 0; type < NiProperty::MAX_TYPES; ++type)
    {
        if (NiProperty::GetDefaultProperty(type))
        {
            Fail("a default property survived shutdown");
        }
    }
    if (NiSceneStream::CreateObjectByClassName("NiAlphaProperty"))
    {
        Fail("the registry survived shutdown");
    }
    if (NiImageHandler::GetImageHandler())
    {
        Fail("the image handler survived shutdown");
    }

    // Started again through the static-data registry's hooks.
    NiStaticDataRegistry::Clear();
    // Register adds the library's hooks to the registry just cleared, and Init then runs them.
    // Registering after Init would leave the library stopped.
    NiMainLibrary::Register();
    NiStaticDataRegistry::Init();
    if (!NiMainLibrary::IsStarted())
    {
        Fail("the registry hooks did not start the library");
    }
    NiRefPtr<NiObject> created = NiSceneStream::CreateObjectByClassName("NiZBufferProperty");
    if (!created)
    {
        Fail("no create function after start-up");
    }
    // Released before shutdown so that no object outlives the library that created it.
    created = nullptr;
    NiStaticDataRegistry::Shutdown();
    if (NiMainLibrary::IsStarted())
    {
        Fail("the registry hooks did not shut the library down");
    }
    // EXPECT_EXIT needs the statement to end the process; a plain return would count as a failure.
    std::exit(0);
}
} // namespace

TEST(NiMainLibraryDeathTest, StartsOnceAndShutsDownCompletely)
{
    // This style runs the test program anew for the child instead of continuing from a fork, so
    // the child goes through its own start-up.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StartOnceAndShutDownCompletely(), testing::ExitedWithCode(0), "^$");
}

TEST(NiMainLibraryTest, RegistersEveryClassOnce)
{
    EnsureEngineStarted();
    // An assertion, because the fixed indices below make sense only with this count. Valid indices
    // are 0 to 70, and 71 yields null.
    ASSERT_EQ(NiMainLibrary::GetClassLoaderCount(), 71u);
    EXPECT_STREQ(NiMainLibrary::GetClassLoaderName(0), "NiAlphaAccumulator");
    EXPECT_STREQ(NiMainLibrary::GetClassLoaderName(33), "NiParticlesData");
    EXPECT_STREQ(NiMainLibrary::GetClassLoaderName(70), "NiZBufferProperty");
    EXPECT_EQ(NiMainLibrary::GetClassLoaderName(71), nullptr);
    // Older names load as today's classes.
    const std::set<std::string> legacy = {"NiAutoNormalParticles", "NiAutoNormalParticlesData",
                                          "NiRotatingParticles",   "NiRotatingParticlesData",
                                          "NiClusterAccumulator",  "NiCollisionSwitch"};
    std::set<std::string> names;
    for (uint32_t i = 0; i < NiMainLibrary::GetClassLoaderCount(); ++i)
    {
        const char* name = NiMainLibrary::GetClassLoaderName(i);
        names.insert(name);
        NiRefPtr<NiObject> object = NiSceneStream::CreateObjectByClassName(name);
        ASSERT_TRUE(object) << name;
        // The two sides must agree. NiAlphaAccumulator creates its own class, so both are false;
        // NiCollisionSwitch creates a NiNode, so both are true.
        EXPECT_EQ(std::strcmp(object->GetClassName(), name) != 0, legacy.count(name) == 1) << name;
    }
    // A name registered twice would be stored once and make the set smaller than 71.
    EXPECT_EQ(names.size(), 71u);
    NiRefPtr<NiObject> collisionSwitch =
        NiSceneStream::CreateObjectByClassName("NiCollisionSwitch");
    // The exact test also rules out classes derived from NiNode.
    EXPECT_TRUE(NiClassRecord::IsExactKindOf(NiNode::ms_kClassRecord, collisionSwitch));
    NiRefPtr<NiObject> cluster = NiSceneStream::CreateObjectByClassName("NiClusterAccumulator");
    EXPECT_STREQ(cluster->GetClassName(), "NiAlphaAccumulator");
    EXPECT_EQ(NiSceneStream::CreateObjectByClassName("NiNoSuchClass"), nullptr);
}

TEST(NiMainLibraryTest, StartupInstallsDefaultsOfEveryType)
{
    EnsureEngineStarted();
    for (uint32_t type = 0; type < NiProperty::MAX_TYPES; ++type)
    {
        ASSERT_TRUE(NiProperty::GetDefaultProperty(type)) << type;
        // The table index and the property's own type have to match, since lookups go by index.
        EXPECT_EQ(NiProperty::GetDefaultProperty(type)->Type(), type);
    }
    EXPECT_TRUE(NiImageHandler::GetImageHandler());
}
