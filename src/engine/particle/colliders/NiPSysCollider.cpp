/*
 * Links colliders into a chain, picks the one hit first and applies the part of the response that
 * the shapes share. A subclass's FindCollision records its own hit and ends in AskNext;
 * ResolveCollision then uses the recorded point and time. On loading, LinkObjects breaks loops and
 * AfterLinkObjects limits the length, because calls pass down the chain recursively.
 */
#include "engine/particle/colliders/NiPSysCollider.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiParticleSystem.h"
#include "engine/particle/colliders/NiPSysColliderManager.h"
#include "engine/particle/modifiers/NiPSysSpawnModifier.h"
#include "engine/system/NiErrorReport.h"

#include <string>

// The collider object is streamed by each shape at the start of its own
// block.
constexpr auto NiPSysCollider::Fields()
{
    return std::tuple{
        NiField(&Self::m_fBounce, "Bounce"),
        NiField(&Self::m_bSpawnOnCollide, "Spawn on Collide"),
        NiField(&Self::m_bDieOnCollide, "Die on Collide"),
        NiLinkField<NiPSysSpawnLinkRule>(&Self::m_spSpawnModifier, "Spawn Modifier"),
        NiLinkField<NiPSysBackLinkRule>(&Self::m_pkManager, "Manager"),
        NiOwnedLinkField<NiListedWholeObjectRule>(&Self::m_spNext),
        NiLinkField<NiPSysSceneObjectRule>(&Self::m_pkColliderObj, "Collider Object")
            .Only(NI_FIELD_COMPARE | NI_FIELD_COPY | NI_FIELD_DEBUG),
    };
}

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiPSysCollider, NiObject);

NiParticleSystem* NiPSysCollider::GetSystem() const
{
    return m_pkManager ? m_pkManager->GetSystemPointer() : nullptr;
}

void NiPSysCollider::Record(const NiPoint3& point, float collisionTime)
{
    m_kCollisionPoint = point;
    m_fCollisionTime = collisionTime;
}

NiPSysCollider* NiPSysCollider::AskNext(bool found, float previousTime, float& collisionTime,
                                        NiPSysData* data, uint16_t index)
{
    // collisionTime must already hold this collider's hit if it has one, so that the next answers
    // only with an earlier one: with an own hit at 1.6, a hit at 1.3 further on wins, and nothing
    // before 1.6 leaves this one.
    NiPSysCollider* later =
        m_spNext ? m_spNext->FindCollision(previousTime, collisionTime, data, index) : nullptr;
    return later ? later : (found ? this : nullptr);
}

void NiPSysCollider::ResolveCollision(float time, NiPSysData* data, uint16_t index)
{
    data->GetVertices()[index] = m_kCollisionPoint;
    NiParticleSystem* system = GetSystem();
    // Spawning comes before the removal below, while index still means this particle. Without a
    // manager there is no system, and so no children.
    if (m_bSpawnOnCollide && m_spSpawnModifier && system)
    {
        m_spSpawnModifier->SpawnFromParticle(time, m_fCollisionTime, index, system);
    }
    if (m_bDieOnCollide)
    {
        data->RemoveParticle(index);
    }
}

void NiPSysCollider::LinkObjects(NiSceneStream& stream)
{
    FieldObject::LinkObjects(stream);
    // A loop closes when its last collider links: refuse it then, before it
    // keeps itself alive.
    uint32_t length = 1;
    // In a ring of three, the last collider to link meets itself on the third step and drops its
    // link. The length bound ends the walk when it enters a loop that does not contain this
    // collider.
    for (const NiPSysCollider* walk = m_spNext; walk && length <= MaxChainLength;
         walk = walk->m_spNext, ++length)
    {
        if (walk == this)
        {
            m_spNext = nullptr;
            stream.SetDamaged("particle colliders form a loop");
            return;
        }
    }
}

void NiPSysCollider::AfterLinkObjects(NiSceneStream& stream)
{
    FieldObject::AfterLinkObjects(stream);
    // Every collider of a file gets here, so every over-long chain (and a
    // loop too long to be seen while linking) is cut into pieces.
    uint32_t length = 1;
    for (const NiPSysCollider* walk = m_spNext; walk; walk = walk->m_spNext)
    {
        // The count includes this collider: a chain of 256 passes, while the head of 257 counts to
        // 257 and drops its link. The limit also ends the walk in a loop.
        if (++length > MaxChainLength)
        {
            m_spNext = nullptr;
            const std::string& name = stream.GetFileName();
            NiErrorReport::Report(name.empty() ? NiSceneStream::MemoryName : name.c_str(),
                                  "a particle collider chain is too long; it is cut.");
            return;
        }
    }
}
