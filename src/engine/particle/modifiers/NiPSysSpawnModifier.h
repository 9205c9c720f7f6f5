#pragma once
// Creates new particles from an existing one when it dies or collides: they
// start where the parent is, fly roughly in its direction and carry its
// generation plus one. The parent may belong to another system; children
// always go into this modifier's system. Its own Update does nothing.

#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/NiPSysVariedValue.h"
#include "engine/particle/modifiers/NiPSysCountRange.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

class NiPSysSpawnModifier : public NiFieldObject<NiPSysSpawnModifier, NiPSysModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysSpawnModifier() = default;

    uint16_t GetNumSpawnGenerations() const { return m_usNumSpawnGenerations; }
    void SetNumSpawnGenerations(uint16_t count) { m_usNumSpawnGenerations = count; }
    float GetPercentageSpawned() const { return m_fPercentageSpawned; }
    void SetPercentageSpawned(float percentage) { m_fPercentageSpawned = percentage; }
    uint16_t GetMinNumToSpawn() const { return m_kNumToSpawn.m_usMin; }
    void SetMinNumToSpawn(uint16_t count) { m_kNumToSpawn.m_usMin = count; }
    uint16_t GetMaxNumToSpawn() const { return m_kNumToSpawn.m_usMax; }
    void SetMaxNumToSpawn(uint16_t count) { m_kNumToSpawn.m_usMax = count; }
    float GetSpawnSpeedChaos() const { return m_fSpawnSpeedChaos; }
    void SetSpawnSpeedChaos(float chaos) { m_fSpawnSpeedChaos = chaos; }
    float GetSpawnDirChaos() const { return m_fSpawnDirChaos; }
    void SetSpawnDirChaos(float chaos) { m_fSpawnDirChaos = chaos; }
    float GetLifeSpan() const { return m_kLifeSpan.m_fValue; }
    void SetLifeSpan(float lifeSpan) { m_kLifeSpan.m_fValue = lifeSpan; }
    float GetLifeSpanVar() const { return m_kLifeSpan.m_fVariation; }
    void SetLifeSpanVar(float variation) { m_kLifeSpan.m_fVariation = variation; }

    void Update(float, NiPSysData*) override {}

    // Decides whether and how many children particle index of source spawns
    // at eventTime (its death or collision, not later than time).
    virtual void SpawnFromParticle(float time, float eventTime, uint16_t index,
                                   NiParticleSystem* source);
    // One child of that particle; nothing when this system is full.
    virtual void SpawnOne(float time, float eventTime, uint16_t index, NiParticleSystem* source);

private:
    uint16_t m_usNumSpawnGenerations = 1;
    float m_fPercentageSpawned = 1.0f;
    // Children per spawning particle.
    NiPSysCountRange m_kNumToSpawn;
    float m_fSpawnSpeedChaos = 0.0f;
    float m_fSpawnDirChaos = 0.0f;
    NiPSysVariedValue m_kLifeSpan;
};

extern template class NiFieldObject<NiPSysSpawnModifier, NiPSysModifier>;

using NiPSysSpawnModifierPtr = NiRefPtr<NiPSysSpawnModifier>;
