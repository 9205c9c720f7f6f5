/*
 * Tests active particles against the collider chain and lets the collider that is hit first
 * respond. The shapes are refreshed once, before any particle is tested.
 */
#include "engine/particle/colliders/NiPSysColliderManager.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiParticleSystem.h"

// The chain is compared by presence alone.
constexpr auto NiPSysColliderManager::Fields()
{
    return std::tuple{NiOwnedLinkField<NiPSysListedPresenceRule>(&Self::m_spColliders)};
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysColliderManager, NiPSysModifier);

void NiPSysColliderManager::Update(float time, NiPSysData* data)
{
    if (m_spColliders && data->GetActiveVertexCount() > 0)
    {
        m_spColliders->UpdateColliderTransform();
    }
    // Still the previous update's time: the system stores the new one after its modifiers have
    // run.
    const float previousTime = m_pkTarget->GetLastTime();
    NiPSysParticleRecord* records = data->GetParticleInfo();
    // The count is read anew on each pass, since a response may remove a particle.
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        // Lowered by the chain to the earliest hit, say from 2.0 to 1.4.
        float collisionTime = time;
        NiPSysCollider* hit =
            m_spColliders ? m_spColliders->FindCollision(previousTime, collisionTime, data, i)
                          : nullptr;
        // Set before the response, which may remove the particle and move
        // another one into its slot.
        records[i].m_fLastUpdate = hit ? collisionTime : previousTime;
        if (hit)
        {
            hit->ResolveCollision(time, data, i);
        }
    }
}
