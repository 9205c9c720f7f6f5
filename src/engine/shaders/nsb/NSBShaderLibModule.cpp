#include "engine/shaders/nsb/NSBShaderLibModule.h"

#include "engine/shaders/nsb/NSBShaderLib.h"
#include "engine/system/NiStaticDataRegistry.h"

namespace {
bool g_bNSBModuleStarted = false;
bool g_bNSBModuleRegistered = false;
} // namespace

void NSBShaderLibModule::Register()
{
    if (g_bNSBModuleRegistered)
    {
        return;
    }
    g_bNSBModuleRegistered = true;
    NiStaticDataRegistry::AddLibrary([] { Startup(); }, [] { Shutdown(); });
}

bool NSBShaderLibModule::Startup()
{
    const bool started = g_bNSBModuleStarted;
    g_bNSBModuleStarted = true;
    NSBShaderLib::SetShaderLoader(&NSBShader::LoadShaderFile);
    return started;
}

void NSBShaderLibModule::Shutdown()
{
    if (!g_bNSBModuleStarted)
    {
        return;
    }
    g_bNSBModuleStarted = false;
    NSBShaderLib::SetShaderLoader(nullptr);
}

bool NSBShaderLibModule::IsStarted()
{
    return g_bNSBModuleStarted;
}
