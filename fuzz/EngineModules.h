#pragma once
// The engine's libraries as at engine start: they register, the registry
// starts them, the collision, animation and particle modules among them (the
// particle controllers take the animation's interpolators).

#include "engine/animation/NiAnimationLibrary.h"
#include "engine/collision/NiCollisionLibrary.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/particle/NiParticleLibrary.h"
#include "engine/system/NiStaticDataRegistry.h"

namespace fuzzing {
inline bool StartEngineModules()
{
    NiMainLibrary::Register();
    NiCollisionLibrary::Register();
    NiAnimationLibrary::Register();
    NiParticleLibrary::Register();
    NiStaticDataRegistry::Init();
    return true;
}
} // namespace fuzzing
