#include "engine/particle/NiParticleLibrary.h"

#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiMeshPSysData.h"
#include "engine/particle/NiMeshParticleSystem.h"
#include "engine/particle/NiPSysBoxEmitter.h"
#include "engine/particle/NiPSysCylinderEmitter.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysMeshEmitter.h"
#include "engine/particle/NiPSysMeshUpdateModifier.h"
#include "engine/particle/NiPSysResetOnLoopCtlr.h"
#include "engine/particle/NiPSysSphereEmitter.h"
#include "engine/particle/NiPSysUpdateCtlr.h"
#include "engine/particle/NiParticleSystem.h"
#include "engine/system/NiStaticDataRegistry.h"

#include <iterator>

namespace {
bool g_bParticleStarted = false;
bool g_bParticleRegistered = false;

struct ParticleClassLoader
{
    const char* m_pcName;
    NiSceneStream::CreateFunction m_pfnCreate;
};

// In registration order; abstract classes have no loader.
const ParticleClassLoader ParticleClassLoaders[] = {
    {"NiMeshParticleSystem", &NiMeshParticleSystem::CreateObject},
    {"NiMeshPSysData", &NiMeshPSysData::CreateObject},
    {"NiParticleSystem", &NiParticleSystem::CreateObject},
    {"NiPSysBoxEmitter", &NiPSysBoxEmitter::CreateObject},
    {"NiPSysCylinderEmitter", &NiPSysCylinderEmitter::CreateObject},
    {"NiPSysData", &NiPSysData::CreateObject},
    {"NiPSysMeshEmitter", &NiPSysMeshEmitter::CreateObject},
    {"NiPSysMeshUpdateModifier", &NiPSysMeshUpdateModifier::CreateObject},
    {"NiPSysResetOnLoopCtlr", &NiPSysResetOnLoopCtlr::CreateObject},
    {"NiPSysSphereEmitter", &NiPSysSphereEmitter::CreateObject},
    {"NiPSysUpdateCtlr", &NiPSysUpdateCtlr::CreateObject},
};
} // namespace

void NiParticleLibrary::Register()
{
    if (!g_bParticleRegistered)
    {
        g_bParticleRegistered = NiStaticDataRegistry::AddLibrary(&Startup, &Shutdown);
    }
}

void NiParticleLibrary::Startup()
{
    if (g_bParticleStarted)
    {
        return;
    }
    g_bParticleStarted = true;
    for (const ParticleClassLoader& loader : ParticleClassLoaders)
    {
        NiSceneStream::RegisterClassLoader(loader.m_pcName, loader.m_pfnCreate);
    }
}

void NiParticleLibrary::Shutdown()
{
    if (!g_bParticleStarted)
    {
        return;
    }
    g_bParticleStarted = false;
    for (const ParticleClassLoader& loader : ParticleClassLoaders)
    {
        NiSceneStream::UnregisterClassLoader(loader.m_pcName);
    }
}

bool NiParticleLibrary::IsStarted()
{
    return g_bParticleStarted;
}

uint32_t NiParticleLibrary::GetClassLoaderCount()
{
    return static_cast<uint32_t>(std::size(ParticleClassLoaders));
}

const char* NiParticleLibrary::GetClassLoaderName(uint32_t index)
{
    return index < GetClassLoaderCount() ? ParticleClassLoaders[index].m_pcName : nullptr;
}
