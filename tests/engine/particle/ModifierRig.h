#pragma once
// A particle system with room for a few particles, for driving modifiers,
// colliders and controllers by hand, and scene objects placed in the world.

#include "engine/main/scene/NiNode.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiParticleSystem.h"

#include <cstdint>

class ModifierRig
{
public:
    explicit ModifierRig(uint16_t maxCount = 16);

    NiParticleSystem& System() { return *m_spSystem; }
    NiPSysData& Data() { return *m_spData; }
    NiPSysParticleRecord& Record(uint16_t i) { return m_spData->GetParticleInfo()[i]; }
    NiPoint3& Position(uint16_t i) { return m_spData->GetVertices()[i]; }

    // An active particle at the position with the velocity, last updated at
    // lastUpdate.
    uint16_t Add(const NiPoint3& position, const NiPoint3& velocity, float lastUpdate = 0.0f,
                 float age = 0.0f, float lifeSpan = 10.0f, uint16_t generation = 0);
    // Adds the modifier to the system (once) and runs its update.
    void Run(NiPSysModifier& modifier, float time);

private:
    NiPSysDataPtr m_spData;
    NiParticleSystemPtr m_spSystem;
};

// A named node whose world transform puts it at the position.
NiRefPtr<NiNode> PlacedNode(const char* name, const NiPoint3& position);

// Starts the engine, animation and particle libraries once.
void EnsureParticlesAndAnimationStarted();
