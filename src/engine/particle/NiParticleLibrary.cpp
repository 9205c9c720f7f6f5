/*
 * Adds a table of particle classes to the scene stream's class loaders at start-up and takes the
 * same names out at shutdown. Register passes Startup and Shutdown to the static-data registry.
 * Two file-wide flags make repeated calls do nothing, one for being started and one for being
 * registered. They are independent, so a library that has been shut down stays registered and can
 * be started again. The table is the one source for registering, unregistering and the name
 * queries.
 */
#include "engine/particle/NiParticleLibrary.h"

#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiMeshPSysData.h"
#include "engine/particle/NiMeshParticleSystem.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiParticleSystem.h"
#include "engine/particle/colliders/NiPSysColliderManager.h"
#include "engine/particle/colliders/NiPSysPlanarCollider.h"
#include "engine/particle/colliders/NiPSysSphericalCollider.h"
#include "engine/particle/controllers/NiPSysEmitterCtlr.h"
#include "engine/particle/controllers/NiPSysEmitterCtlrData.h"
#include "engine/particle/controllers/NiPSysEmitterDeclinationCtlr.h"
#include "engine/particle/controllers/NiPSysEmitterInitialRadiusCtlr.h"
#include "engine/particle/controllers/NiPSysEmitterLifeSpanCtlr.h"
#include "engine/particle/controllers/NiPSysEmitterPlanarAngleCtlr.h"
#include "engine/particle/controllers/NiPSysEmitterSpeedCtlr.h"
#include "engine/particle/controllers/NiPSysGravityStrengthCtlr.h"
#include "engine/particle/controllers/NiPSysModifierActiveCtlr.h"
#include "engine/particle/controllers/NiPSysResetOnLoopCtlr.h"
#include "engine/particle/controllers/NiPSysUpdateCtlr.h"
#include "engine/particle/emitters/NiPSysBoxEmitter.h"
#include "engine/particle/emitters/NiPSysCylinderEmitter.h"
#include "engine/particle/emitters/NiPSysMeshEmitter.h"
#include "engine/particle/emitters/NiPSysSphereEmitter.h"
#include "engine/particle/fields/NiPSysAirFieldAirFrictionCtlr.h"
#include "engine/particle/fields/NiPSysAirFieldInheritVelocityCtlr.h"
#include "engine/particle/fields/NiPSysAirFieldModifier.h"
#include "engine/particle/fields/NiPSysAirFieldSpreadCtlr.h"
#include "engine/particle/fields/NiPSysDragFieldModifier.h"
#include "engine/particle/fields/NiPSysFieldAttenuationCtlr.h"
#include "engine/particle/fields/NiPSysFieldMagnitudeCtlr.h"
#include "engine/particle/fields/NiPSysFieldMaxDistanceCtlr.h"
#include "engine/particle/fields/NiPSysGravityFieldModifier.h"
#include "engine/particle/fields/NiPSysRadialFieldModifier.h"
#include "engine/particle/fields/NiPSysTurbulenceFieldModifier.h"
#include "engine/particle/fields/NiPSysVortexFieldModifier.h"
#include "engine/particle/modifiers/NiPSysAgeDeathModifier.h"
#include "engine/particle/modifiers/NiPSysBombModifier.h"
#include "engine/particle/modifiers/NiPSysBoundUpdateModifier.h"
#include "engine/particle/modifiers/NiPSysColorModifier.h"
#include "engine/particle/modifiers/NiPSysDragModifier.h"
#include "engine/particle/modifiers/NiPSysGravityModifier.h"
#include "engine/particle/modifiers/NiPSysGrowFadeModifier.h"
#include "engine/particle/modifiers/NiPSysMeshUpdateModifier.h"
#include "engine/particle/modifiers/NiPSysPositionModifier.h"
#include "engine/particle/modifiers/NiPSysRotationModifier.h"
#include "engine/particle/modifiers/NiPSysSpawnModifier.h"
#include "engine/system/NiStaticDataRegistry.h"

#include <iterator>

namespace {
// True between Startup and Shutdown. Startup returns early while it is set and Shutdown while it
// is clear, so the loaders are added and removed in pairs.
bool g_bParticleStarted = false;
// Holds the answer of AddLibrary. Shutdown leaves it alone, so Register does not hand the
// callbacks over a second time after a restart.
bool g_bParticleRegistered = false;

// One row of the table: the class name as a scene file gives it and the function that creates an
// object of that class. A further class that files are to name needs a row in the table and its
// header included above.
struct ParticleClassLoader
{
    // A string literal in every row, so the pointers handed out by GetClassLoaderName stay valid
    // for the whole run.
    const char* m_pcName;
    NiSceneStream::CreateFunction m_pfnCreate;
};

// In registration order; abstract classes have no loader.
const ParticleClassLoader ParticleClassLoaders[] = {
    {"NiMeshParticleSystem", &NiMeshParticleSystem::CreateObject},
    {"NiMeshPSysData", &NiMeshPSysData::CreateObject},
    {"NiParticleSystem", &NiParticleSystem::CreateObject},
    {"NiPSysAirFieldAirFrictionCtlr", &NiPSysAirFieldAirFrictionCtlr::CreateObject},
    {"NiPSysAirFieldInheritVelocityCtlr", &NiPSysAirFieldInheritVelocityCtlr::CreateObject},
    {"NiPSysAirFieldModifier", &NiPSysAirFieldModifier::CreateObject},
    {"NiPSysAirFieldSpreadCtlr", &NiPSysAirFieldSpreadCtlr::CreateObject},
    {"NiPSysAgeDeathModifier", &NiPSysAgeDeathModifier::CreateObject},
    {"NiPSysBombModifier", &NiPSysBombModifier::CreateObject},
    {"NiPSysBoundUpdateModifier", &NiPSysBoundUpdateModifier::CreateObject},
    {"NiPSysBoxEmitter", &NiPSysBoxEmitter::CreateObject},
    {"NiPSysColliderManager", &NiPSysColliderManager::CreateObject},
    {"NiPSysColorModifier", &NiPSysColorModifier::CreateObject},
    {"NiPSysCylinderEmitter", &NiPSysCylinderEmitter::CreateObject},
    {"NiPSysData", &NiPSysData::CreateObject},
    {"NiPSysDragFieldModifier", &NiPSysDragFieldModifier::CreateObject},
    {"NiPSysDragModifier", &NiPSysDragModifier::CreateObject},
    {"NiPSysEmitterCtlr", &NiPSysEmitterCtlr::CreateObject},
    {"NiPSysEmitterCtlrData", &NiPSysEmitterCtlrData::CreateObject},
    {"NiPSysEmitterDeclinationCtlr", &NiPSysEmitterDeclinationCtlr::CreateObject},
    {"NiPSysEmitterInitialRadiusCtlr", &NiPSysEmitterInitialRadiusCtlr::CreateObject},
    {"NiPSysEmitterLifeSpanCtlr", &NiPSysEmitterLifeSpanCtlr::CreateObject},
    {"NiPSysEmitterPlanarAngleCtlr", &NiPSysEmitterPlanarAngleCtlr::CreateObject},
    {"NiPSysEmitterSpeedCtlr", &NiPSysEmitterSpeedCtlr::CreateObject},
    {"NiPSysFieldAttenuationCtlr", &NiPSysFieldAttenuationCtlr::CreateObject},
    {"NiPSysFieldMagnitudeCtlr", &NiPSysFieldMagnitudeCtlr::CreateObject},
    {"NiPSysFieldMaxDistanceCtlr", &NiPSysFieldMaxDistanceCtlr::CreateObject},
    {"NiPSysGravityModifier", &NiPSysGravityModifier::CreateObject},
    {"NiPSysGravityFieldModifier", &NiPSysGravityFieldModifier::CreateObject},
    {"NiPSysGravityStrengthCtlr", &NiPSysGravityStrengthCtlr::CreateObject},
    {"NiPSysGrowFadeModifier", &NiPSysGrowFadeModifier::CreateObject},
    {"NiPSysMeshEmitter", &NiPSysMeshEmitter::CreateObject},
    {"NiPSysMeshUpdateModifier", &NiPSysMeshUpdateModifier::CreateObject},
    {"NiPSysModifierActiveCtlr", &NiPSysModifierActiveCtlr::CreateObject},
    {"NiPSysPlanarCollider", &NiPSysPlanarCollider::CreateObject},
    {"NiPSysPositionModifier", &NiPSysPositionModifier::CreateObject},
    {"NiPSysRadialFieldModifier", &NiPSysRadialFieldModifier::CreateObject},
    {"NiPSysResetOnLoopCtlr", &NiPSysResetOnLoopCtlr::CreateObject},
    {"NiPSysRotationModifier", &NiPSysRotationModifier::CreateObject},
    {"NiPSysSpawnModifier", &NiPSysSpawnModifier::CreateObject},
    {"NiPSysSphereEmitter", &NiPSysSphereEmitter::CreateObject},
    {"NiPSysSphericalCollider", &NiPSysSphericalCollider::CreateObject},
    {"NiPSysTurbulenceFieldModifier", &NiPSysTurbulenceFieldModifier::CreateObject},
    {"NiPSysUpdateCtlr", &NiPSysUpdateCtlr::CreateObject},
    {"NiPSysVortexFieldModifier", &NiPSysVortexFieldModifier::CreateObject},
};
} // namespace

void NiParticleLibrary::Register()
{
    if (!g_bParticleRegistered)
    {
        // A refusal leaves the flag false, so a later Register tries again; once it is true,
        // further calls do nothing.
        g_bParticleRegistered = NiStaticDataRegistry::AddLibrary(&Startup, &Shutdown);
    }
}

// Walks the table from the first row to the last, passing name and create function to the scene
// stream. A second call before Shutdown registers nothing; a call after Shutdown registers the
// whole table again.
void NiParticleLibrary::Startup()
{
    if (g_bParticleStarted)
    {
        return;
    }
    // Set before the loop, so a Startup reached again from inside a registration would return at
    // once.
    g_bParticleStarted = true;
    for (const ParticleClassLoader& loader : ParticleClassLoaders)
    {
        NiSceneStream::RegisterClassLoader(loader.m_pcName, loader.m_pfnCreate);
    }
}

// Undoes Startup by name, and does nothing if Startup has not run or has already been undone. The
// names come from the same table, so they match what Startup passed.
void NiParticleLibrary::Shutdown()
{
    if (!g_bParticleStarted)
    {
        return;
    }
    // Cleared so that a later Startup registers the loaders again instead of returning early.
    g_bParticleStarted = false;
    for (const ParticleClassLoader& loader : ParticleClassLoaders)
    {
        NiSceneStream::UnregisterClassLoader(loader.m_pcName);
    }
}

// Tells whether Startup has run, not whether Register has been called: a direct call of Startup
// makes it true as well.
bool NiParticleLibrary::IsStarted()
{
    return g_bParticleStarted;
}

// Taken from the array itself, so it follows the table when a row is added or removed, and is the
// same before Startup and after Shutdown.
uint32_t NiParticleLibrary::GetClassLoaderCount()
{
    return static_cast<uint32_t>(std::size(ParticleClassLoaders));
}

// Reads the table, not the stream, so it answers without Startup. With 45 rows, index 0 gives
// NiMeshParticleSystem, 44 gives NiPSysVortexFieldModifier, and 45 or more gives null.
const char* NiParticleLibrary::GetClassLoaderName(uint32_t index)
{
    return index < GetClassLoaderCount() ? ParticleClassLoaders[index].m_pcName : nullptr;
}
