/*
 * Turns one particle into several children in the target system. SpawnFromParticle applies the
 * generation limit and the chance, draws a count and calls SpawnOne for each child. SpawnOne
 * brings the parent's state into the target's space, adds a particle, fills its record and
 * optional arrays, and then lets the target system initialise it.
 */
#include "engine/particle/modifiers/NiPSysSpawnModifier.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysPairField.h"
#include "engine/particle/NiPSysRandom.h"
#include "engine/particle/NiParticleSystem.h"

#include <cmath>

namespace {
constexpr float SpawnPi = 3.14159265f;
// Below this the direction is taken as lying along the parent's axis.
constexpr float SpawnTurnEpsilon = 0.0001f;

// The turn that takes the +Z axis onto the parent's direction (or onto
// (-vx, -vy, vz)/|v| with the other sign), applied to the local direction.
NiPoint3 TurnTowardsVelocity(const NiPoint3& local, const NiPoint3& v, float speed)
{
    const float across = v.x * v.x + v.y * v.y;
    const float side = v.z * (local.x * v.x + local.y * v.y) - local.z * across;
    // With no sideways velocity, side is 0 and this returns before the divisions by across and
    // speed, so a parent at rest is handled here too.
    if (side <= SpawnTurnEpsilon && side >= -SpawnTurnEpsilon)
    {
        return v.z < 0.0f ? -local : local;
    }
    const float sign = side > 0.0f ? 1.0f : -1.0f;
    // K has rows (0, 0, -vx), (0, 0, -vy), (vx, vy, 0).
    const NiPoint3 k(-v.x * local.z, -v.y * local.z, v.x * local.x + v.y * local.y);
    const NiPoint3 kk(-v.x * k.z, -v.y * k.z, v.x * k.x + v.y * k.y);
    // Rodrigues' rotation formula. For v (3, 0, 4) and local (0, 0, 1), side is -9, k is (-3, 0,
    // 0) and kk is (0, 0, -9), which gives (0.6, 0, 0.8), the unit vector along v.
    return local + k * (sign / speed) + kk * ((speed - v.z) / (speed * across));
}
} // namespace

constexpr auto NiPSysSpawnModifier::Fields()
{
    return std::tuple{
        NiField(&Self::m_usNumSpawnGenerations, "Num Spawn Generations"),
        NiField(&Self::m_fPercentageSpawned, "Percentage Spawned"),
        NiPSysPairField(&Self::m_kNumToSpawn, "Min Num to Spawn", "Max Num to Spawn"),
        NiField(&Self::m_fSpawnSpeedChaos, "Spawn Speed Chaos"),
        NiField(&Self::m_fSpawnDirChaos, "Spawn Dir Chaos"),
        NiPSysPairField(&Self::m_kLifeSpan, "Life Span", "Life Span Variation"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysSpawnModifier, NiPSysModifier);

void NiPSysSpawnModifier::SpawnFromParticle(float time, float eventTime, uint16_t index,
                                            NiParticleSystem* source)
{
    // A spawn modifier a file names without putting it in a system has
    // nowhere to put children.
    if (!source || !m_pkTarget || !source->GetPSysData() || !m_pkTarget->GetPSysData())
    {
        return;
    }
    const NiPSysParticleRecord& parent = source->GetPSysData()->GetParticleInfo()[index];
    // With the default limit of 1, generation 0 spawns and its children do not.
    if (parent.m_usGeneration >= m_usNumSpawnGenerations ||
        NiPSysRandom::Unit() > m_fPercentageSpawned)
    {
        return;
    }
    const int32_t count = m_kNumToSpawn.Draw();
    for (int32_t i = 0; i < count; ++i)
    {
        SpawnOne(time, eventTime, index, source);
    }
}

void NiPSysSpawnModifier::SpawnOne(float time, float eventTime, uint16_t index,
                                   NiParticleSystem* source)
{
    NiPSysData* sourceData = source->GetPSysData();
    NiPSysData* data = m_pkTarget->GetPSysData();
    NiPoint3 position = sourceData->GetVertices()[index];
    // Copied, because adding the child works on the same data when source is the target system.
    const NiPSysParticleRecord parent = sourceData->GetParticleInfo()[index];
    NiPoint3 velocity = parent.m_kVelocity;
    if (source != m_pkTarget)
    {
        NiXform inverse;
        m_pkTarget->GetWorldTransform().Invert(inverse);
        position = inverse * (source->GetWorldTransform() * position);
        // Velocity is a direction, so it takes only the rotations and no translation.
        velocity = inverse.m_Rotate * (source->GetWorldRotate() * velocity);
    }
    const uint16_t child = data->AddParticle();
    if (child == NiPSysData::kInvalidIndex)
    {
        return;
    }
    const float age = time - eventTime;
    const float parentSpeed = velocity.Length();
    const float speed = parentSpeed * (1.0f + NiPSysRandom::Unit() * m_fSpawnSpeedChaos);
    // The angle away from the parent's direction: chaos 0.5 and a draw of 0.5 give 45 degrees, and
    // chaos 0 keeps the parent's direction.
    const float a = NiPSysRandom::Unit() * m_fSpawnDirChaos * SpawnPi;
    const float b = NiPSysRandom::Unit() * 2.0f * SpawnPi;
    const NiPoint3 local(std::sin(a) * std::cos(b), std::sin(a) * std::sin(b), std::cos(a));

    NiPSysParticleRecord& record = data->GetParticleInfo()[child];
    record.m_kVelocity = TurnTowardsVelocity(local, velocity, parentSpeed) * speed;
    record.m_fAge = age;
    record.m_fLifeSpan = m_kLifeSpan.DrawCentred();
    record.m_usGeneration = uint16_t(parent.m_usGeneration + 1);
    record.m_kRotationAxis = parent.m_kRotationAxis;
    // This is the event time, so a child born at 1.75 in an update at 2.0 still gets its 0.25 of
    // motion.
    record.m_fLastUpdate = time - age;
    data->GetVertices()[child] = position;
    if (data->GetColors() && sourceData->GetColors())
    {
        data->GetColors()[child] = sourceData->GetColors()[index];
    }
    if (data->GetRadii() && sourceData->GetRadii())
    {
        data->GetRadii()[child] = sourceData->GetRadii()[index];
    }
    if (data->GetSizes() && sourceData->GetSizes())
    {
        data->GetSizes()[child] = sourceData->GetSizes()[index];
    }
    // Comes last, so that what it sets is not overwritten by the values inherited above.
    m_pkTarget->InitializeNewParticle(child);
}
