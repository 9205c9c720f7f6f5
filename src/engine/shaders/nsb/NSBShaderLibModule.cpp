/*
 * Ties the reader of binary shader files to the module's life: Register hands both callbacks to
 * the shared state object, Startup installs the reader and Shutdown removes it.
 */
#include "engine/shaders/nsb/NSBShaderLibModule.h"

#include "engine/shaders/NiShaderModuleState.h"
#include "engine/shaders/nsb/NSBShaderLib.h"

namespace {
// Constant-initialised: registration objects of other files may use it first.
constinit NiShaderModuleState g_kNSBModule;
} // namespace

void NSBShaderLibModule::Register()
{
    g_kNSBModule.Register([] { Startup(); }, [] { Shutdown(); });
}

bool NSBShaderLibModule::Startup()
{
    const bool started = g_kNSBModule.Start();
    // Installed on each call, whatever Start answered.
    NSBShaderLib::SetShaderLoader(&NSBShader::LoadShaderFile);
    return started;
}

void NSBShaderLibModule::Shutdown()
{
    // When Stop answers false the reader stays installed.
    if (!g_kNSBModule.Stop())
    {
        return;
    }
    NSBShaderLib::SetShaderLoader(nullptr);
}

bool NSBShaderLibModule::IsStarted()
{
    return g_kNSBModule.IsStarted();
}
