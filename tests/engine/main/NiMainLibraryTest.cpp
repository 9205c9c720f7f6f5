#include "TestObjects.h"

#include "engine/main/NiMainLibrary.h"
#include "engine/main/NiSceneStream.h"
#include "engine/system/NiStaticDataRegistry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {
// Shutting the library down changes process-wide state that other suites of
// this program rely on, so the checks run in a child process and report the
// first failure on the error stream.
[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "failed: %s\n", what);
    std::exit(1);
}

void StartOnceAndShutDownCompletely()
{
    EnsureEngineStarted();
    NiProperty* alpha = NiProperty::GetDefaultProperty(NiProperty::ALPHA);
    NiMainLibrary::Startup();
    if (NiProperty::GetDefaultProperty(NiProperty::ALPHA) != alpha)
    {
        Fail("a second start-up made new defaults");
    }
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

    // Started again through the static-data registry's hooks.
    NiStaticDataRegistry::Clear();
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
    created = nullptr;
    NiStaticDataRegistry::Shutdown();
    if (NiMainLibrary::IsStarted())
    {
        Fail("the registry hooks did not shut the library down");
    }
    std::exit(0);
}
} // namespace

TEST(NiMainLibraryDeathTest, StartsOnceAndShutsDownCompletely)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StartOnceAndShutDownCompletely(), testing::ExitedWithCode(0), "^$");
}
