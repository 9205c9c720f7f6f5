/*
 * Advances ages by the time since each particle's last update, then spawns from and removes the
 * expired ones. It does not advance m_fLastUpdate, so a second run before that changes would age
 * particles twice.
 */
#include "engine/particle/modifiers/NiPSysAgeDeathModifier.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiParticleSystem.h"
#include "engine/particle/modifiers/NiPSysSpawnModifier.h"

constexpr auto NiPSysAgeDeathModifier::Fields()
{
    return std::tuple{
        NiField(&Self::m_bSpawnOnDeath, "Spawn on Death"),
        NiLinkField<NiPSysModifierLinkRule>(&Self::m_spSpawnModifier, "Spawn Modifier"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysAgeDeathModifier, NiPSysModifier);

void NiPSysAgeDeathModifier::Update(float time, NiPSysData* data)
{
    NiPSysParticleRecord* records = data->GetParticleInfo();
    // A removal moves the last particle into slot i; it is examined next
    // update, as i advances regardless.
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        NiPSysParticleRecord& record = records[i];
        record.m_fAge += time - record.m_fLastUpdate;
        if (record.m_fAge <= record.m_fLifeSpan)
        {
            continue;
        }
        if (m_bSpawnOnDeath && m_spSpawnModifier)
        {
            // The moment the life span ran out, not the current time: at time 10 with life span 2
            // and age 2.3 it is 9.7.
            const float deathTime = time + record.m_fLifeSpan - record.m_fAge;
            // Must come before the removal, after which index i no longer names the dying
            // particle.
            m_spSpawnModifier->SpawnFromParticle(time, deathTime, i, m_pkTarget);
        }
        data->RemoveParticle(i);
    }
}
