#include "engine/particle/colliders/NiPSysCollider.h"

#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiParticleSystem.h"
#include "engine/particle/colliders/NiPSysColliderManager.h"
#include "engine/particle/modifiers/NiPSysSpawnModifier.h"
#include "engine/system/NiErrorReport.h"

#include <string>

NI_IMPLEMENT_CLASS(NiPSysCollider, NiObject);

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
    NiPSysCollider* later =
        m_spNext ? m_spNext->FindCollision(previousTime, collisionTime, data, index) : nullptr;
    return later ? later : (found ? this : nullptr);
}

void NiPSysCollider::ResolveCollision(float time, NiPSysData* data, uint16_t index)
{
    data->GetVertices()[index] = m_kCollisionPoint;
    NiParticleSystem* system = GetSystem();
    if (m_bSpawnOnCollide && m_spSpawnModifier && system)
    {
        m_spSpawnModifier->SpawnFromParticle(time, m_fCollisionTime, index, system);
    }
    if (m_bDieOnCollide)
    {
        data->RemoveParticle(index);
    }
}

void NiPSysCollider::CopyFieldsTo(NiPSysCollider* destination, NiCloneContext& context) const
{
    NiObject::CopyFieldsTo(destination, context);
    destination->m_fBounce = m_fBounce;
    destination->m_bSpawnOnCollide = m_bSpawnOnCollide;
    destination->m_bDieOnCollide = m_bDieOnCollide;
    destination->m_spSpawnModifier = m_spSpawnModifier;
    destination->m_pkManager = m_pkManager;
    destination->m_pkColliderObj = m_pkColliderObj;
    if (m_spNext)
    {
        destination->m_spNext = static_cast<NiPSysCollider*>(m_spNext->CreateCopy(context));
    }
}

void NiPSysCollider::FinishCopy(NiCloneContext& context)
{
    NiObject::FinishCopy(context);
    if (auto* copy = NiCopyOf<NiPSysCollider>(context, this))
    {
        copy->m_spSpawnModifier = NiClonedOrSame(context, m_spSpawnModifier.Get());
        copy->m_pkManager = NiClonedOrSame(context, m_pkManager);
        copy->m_pkColliderObj = NiClonedOrSame(context, m_pkColliderObj);
    }
    if (m_spNext)
    {
        m_spNext->FinishCopy(context);
    }
}

void NiPSysCollider::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    m_fBounce = stream.ReadFloat();
    m_bSpawnOnCollide = stream.ReadBool();
    m_bDieOnCollide = stream.ReadBool();
    stream.ReadObjectLink();
    stream.ReadObjectLink();
    stream.ReadObjectLink();
}

void NiPSysCollider::LinkObjects(NiSceneStream& stream)
{
    NiObject::LinkObjects(stream);
    m_spSpawnModifier = stream.LookupLinkedObjectAs<NiPSysSpawnModifier>();
    m_pkManager = stream.LookupLinkedObjectAs<NiPSysColliderManager>();
    m_spNext = stream.LookupLinkedObjectAs<NiPSysCollider>();
    // A loop closes when its last collider links: refuse it then, before it
    // keeps itself alive.
    uint32_t length = 1;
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
    NiObject::AfterLinkObjects(stream);
    // Every collider of a file gets here, so every over-long chain (and a
    // loop too long to be seen while linking) is cut into pieces.
    uint32_t length = 1;
    for (const NiPSysCollider* walk = m_spNext; walk; walk = walk->m_spNext)
    {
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

bool NiPSysCollider::RegisterForStream(NiSceneStream& stream)
{
    if (!NiObject::RegisterForStream(stream))
    {
        return false;
    }
    if (m_spNext)
    {
        m_spNext->RegisterForStream(stream);
    }
    return true;
}

void NiPSysCollider::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    stream.WriteFloat(m_fBounce);
    stream.WriteBool(m_bSpawnOnCollide);
    stream.WriteBool(m_bDieOnCollide);
    stream.WriteLinkId(m_spSpawnModifier);
    stream.WriteLinkId(m_pkManager);
    stream.WriteLinkId(m_spNext);
}

bool NiPSysCollider::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPSysCollider>(const_cast<NiObject*>(other));
    if (!NiObject::IsEqual(other) || !typed || m_fBounce != typed->m_fBounce ||
        m_bSpawnOnCollide != typed->m_bSpawnOnCollide ||
        m_bDieOnCollide != typed->m_bDieOnCollide ||
        !m_spSpawnModifier != !typed->m_spSpawnModifier || !m_pkManager != !typed->m_pkManager ||
        !NiPSysSameObject(m_pkColliderObj, typed->m_pkColliderObj) || !m_spNext != !typed->m_spNext)
    {
        return false;
    }
    return !m_spNext || m_spNext->IsEqual(typed->m_spNext);
}

void NiPSysCollider::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysCollider"));
    strings.push_back(NiDebugString("Bounce", m_fBounce));
    strings.push_back(NiDebugString("Spawn on Collide", m_bSpawnOnCollide));
    strings.push_back(NiDebugString("Die on Collide", m_bDieOnCollide));
    strings.push_back(NiPSysNameDebugString(
        "Spawn Modifier", m_spSpawnModifier ? m_spSpawnModifier->GetName() : nullptr));
    strings.push_back(NiDebugString("Manager", static_cast<const void*>(m_pkManager)));
    if (m_spNext)
    {
        m_spNext->GetDebugStrings(strings);
    }
    strings.push_back(NiPSysObjectDebugString("Collider Object", m_pkColliderObj));
}
