/*
 * Builds the small particle system and the placed nodes that the particle tests work on. A
 * particle goes in through Add(), after which a modifier can be run alone with Run() or through
 * the system's own update.
 */
#include "engine/particle/ModifierRig.h"

#include "engine/animation/AnimationTestSupport.h"
#include "engine/particle/ParticleTestSupport.h"

ModifierRig::ModifierRig(uint16_t maxCount)
    : m_spData(new NiPSysData(maxCount, true, true)), m_spSystem(new NiParticleSystem(m_spData))
{
}

uint16_t ModifierRig::Add(const NiPoint3& position, const NiPoint3& velocity, float lastUpdate,
                          float age, float lifeSpan, uint16_t generation)
{
    const uint16_t i = m_spData->AddParticle();
    Position(i) = position;
    NiPSysParticleRecord& record = Record(i);
    record.m_kVelocity = velocity;
    record.m_fLastUpdate = lastUpdate;
    record.m_fAge = age;
    record.m_fLifeSpan = lifeSpan;
    record.m_usGeneration = generation;
    // An added particle counts as active from here on, so its record is filled in first.
    m_spData->ActivateAddedParticles();
    return i;
}

void ModifierRig::Run(NiPSysModifier& modifier, float time)
{
    // Repeated runs must not add the modifier a second time.
    if (modifier.GetSystemPointer() != m_spSystem)
    {
        m_spSystem->AddModifier(&modifier);
    }
    modifier.Update(time, m_spData);
}

NiRefPtr<NiNode> PlacedNode(const char* name, const NiPoint3& position)
{
    NiRefPtr<NiNode> node = new NiNode;
    node->SetName(name);
    node->SetTranslate(position);
    // Works out the world transform from the translation just set.
    node->Update(0.0f);
    return node;
}

void EnsureParticlesAndAnimationStarted()
{
    // The engine first: it registers the engine tests' own classes too.
    EnsureParticlesStarted();
    EnsureAnimationStarted();
}
