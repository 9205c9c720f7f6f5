#include "engine/particle/colliders/NiPSysColliderManager.h"

#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiParticleSystem.h"

NI_IMPLEMENT_CLASS(NiPSysColliderManager, NiPSysModifier);
NI_IMPLEMENT_STREAM_CREATE(NiPSysColliderManager)

void NiPSysColliderManager::Update(float time, NiPSysData* data)
{
    if (m_spColliders && data->GetActiveVertexCount() > 0)
    {
        m_spColliders->UpdateColliderTransform();
    }
    const float previousTime = m_pkTarget->GetLastTime();
    NiPSysParticleRecord* records = data->GetParticleInfo();
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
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

NiObject* NiPSysColliderManager::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysColliderManager;
    CopyFieldsTo(copy, context);
    if (m_spColliders)
    {
        copy->m_spColliders = static_cast<NiPSysCollider*>(m_spColliders->CreateCopy(context));
    }
    return copy;
}

void NiPSysColliderManager::FinishCopy(NiCloneContext& context)
{
    NiPSysModifier::FinishCopy(context);
    if (m_spColliders)
    {
        m_spColliders->FinishCopy(context);
    }
}

void NiPSysColliderManager::LoadBinary(NiSceneStream& stream)
{
    NiPSysModifier::LoadBinary(stream);
    stream.ReadObjectLink();
}

void NiPSysColliderManager::LinkObjects(NiSceneStream& stream)
{
    NiPSysModifier::LinkObjects(stream);
    m_spColliders = stream.LookupLinkedObjectAs<NiPSysCollider>();
}

bool NiPSysColliderManager::RegisterForStream(NiSceneStream& stream)
{
    if (!NiPSysModifier::RegisterForStream(stream))
    {
        return false;
    }
    if (m_spColliders)
    {
        m_spColliders->RegisterForStream(stream);
    }
    return true;
}

void NiPSysColliderManager::SaveBinary(NiSceneStream& stream)
{
    NiPSysModifier::SaveBinary(stream);
    stream.WriteLinkId(m_spColliders);
}

bool NiPSysColliderManager::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPSysColliderManager>(const_cast<NiObject*>(other));
    return NiPSysModifier::IsEqual(other) && typed && !m_spColliders == !typed->m_spColliders;
}

void NiPSysColliderManager::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysModifier::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysColliderManager"));
    if (m_spColliders)
    {
        m_spColliders->GetDebugStrings(strings);
    }
}
