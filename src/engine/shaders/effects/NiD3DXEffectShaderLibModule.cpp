#include "engine/shaders/effects/NiD3DXEffectShaderLibModule.h"

#include "engine/shaders/effects/NiD3DXEffectFactory.h"
#include "engine/shaders/effects/NiD3DXEffectParameter.h"
#include "engine/shaders/effects/NiD3DXEffectStateManager.h"
#include "engine/system/NiStaticDataRegistry.h"

namespace {
bool g_bD3DXEffectModuleStarted = false;
bool g_bD3DXEffectModuleRegistered = false;
} // namespace

void NiD3DXEffectShaderLibModule::Register()
{
    if (g_bD3DXEffectModuleRegistered)
    {
        return;
    }
    g_bD3DXEffectModuleRegistered = true;
    NiStaticDataRegistry::AddLibrary([] { Startup(); }, [] { Shutdown(); });
}

void NiD3DXEffectShaderLibModule::Startup()
{
    g_bD3DXEffectModuleStarted = true;
}

void NiD3DXEffectShaderLibModule::Shutdown()
{
    if (!g_bD3DXEffectModuleStarted)
    {
        return;
    }
    g_bD3DXEffectModuleStarted = false;
    NiD3DXEffectParameter::FreeBoneScratch();
    NiD3DXEffectFactory::Shutdown();
    NiD3DXEffectStateManager::Shutdown();
}

bool NiD3DXEffectShaderLibModule::IsStarted()
{
    return g_bD3DXEffectModuleStarted;
}
