/*
 * Ties the shared objects of the effect code to one module state, which decides whether a start or
 * stop takes effect. Shutting down then frees them in a fixed order, the factory before the state
 * manager.
 */
#include "engine/shaders/effects/NiD3DXEffectShaderLibModule.h"

#include "engine/shaders/NiShaderModuleState.h"
#include "engine/shaders/effects/NiD3DXEffectFactory.h"
#include "engine/shaders/effects/NiD3DXEffectParameter.h"
#include "engine/shaders/effects/NiD3DXEffectStateManager.h"

namespace {
// Constant-initialised: registration objects of other files may use it first.
constinit NiShaderModuleState g_kD3DXEffectModule;
} // namespace

void NiD3DXEffectShaderLibModule::Register()
{
    g_kD3DXEffectModule.Register([] { Startup(); }, [] { Shutdown(); });
}

void NiD3DXEffectShaderLibModule::Startup()
{
    g_kD3DXEffectModule.Start();
}

void NiD3DXEffectShaderLibModule::Shutdown()
{
    // When Stop returns false, the shared objects are left alone.
    if (!g_kD3DXEffectModule.Stop())
    {
        return;
    }
    NiD3DXEffectParameter::FreeBoneScratch();
    NiD3DXEffectFactory::Shutdown();
    NiD3DXEffectStateManager::Shutdown();
}

bool NiD3DXEffectShaderLibModule::IsStarted()
{
    return g_kD3DXEffectModule.IsStarted();
}
