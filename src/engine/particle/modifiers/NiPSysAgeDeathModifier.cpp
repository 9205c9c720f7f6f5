#include "engine/particle/modifiers/NiPSysAgeDeathModifier.h"

#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiParticleSystem.h"
#include "engine/particle/modifiers/NiPSysSpawnModifier.h"

NI_IMPLEMENT_CLASS(NiPSysAgeDeathModifier, NiPSysModifier);
NI_IMPLEMENT_STREAM_CREATE(NiPSysAgeDeathModifier)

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
            const float deathTime = time + record.m_fLifeSpan - record.m_fAge;
            m_spSpawnModifier->SpawnFromParticle(time, deathTime, i, m_pkTarget);
        }
        data->RemoveParticle(i);
    }
}

NiObject* NiPSysAgeDeathModifier::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysAgeDeathModifier;
    CopyFieldsTo(copy, context);
    copy->m_bSpawnOnDeath = m_bSpawnOnDeath;
    copy->m_spSpawnModifier = m_spSpawnModifier;
    return copy;
}

void NiPSysAgeDeathModifier::FinishCopy(NiCloneContext& context)
{
    NiPSysModifier::FinishCopy(context);
    if (auto* copy = NiPSysCopyOf<NiPSysAgeDeathModifier>(context, this))
    {
        copy->m_spSpawnModifier = NiPSysClonedOrSame(context, m_spSpawnModifier.Get());
    }
}

void NiPSysAgeDeathModifier::LoadBinary(NiSceneStream& stream)
{
    NiPSysModifier::LoadBinary(stream);
    m_bSpawnOnDeath = stream.ReadBool();
    stream.ReadObjectLink();
}

void NiPSysAgeDeathModifier::LinkObjects(NiSceneStream& stream)
{
    NiPSysModifier::LinkObjects(stream);
    m_spSpawnModifier = stream.LookupLinkedObjectAs<NiPSysSpawnModifier>();
}

bool NiPSysAgeDeathModifier::RegisterForStream(NiSceneStream& stream)
{
    if (!NiPSysModifier::RegisterForStream(stream))
    {
        return false;
    }
    if (m_spSpawnModifier)
    {
        m_spSpawnModifier->RegisterForStream(stream);
    }
    return true;
}

void NiPSysAgeDeathModifier::SaveBinary(NiSceneStream& stream)
{
    NiPSysModifier::SaveBinary(stream);
    stream.WriteBool(m_bSpawnOnDeath);
    stream.WriteLinkId(m_spSpawnModifier);
}

bool NiPSysAgeDeathModifier::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPSysAgeDeathModifier>(const_cast<NiObject*>(other));
    if (!NiPSysModifier::IsEqual(other) || !typed || m_bSpawnOnDeath != typed->m_bSpawnOnDeath ||
        !m_spSpawnModifier != !typed->m_spSpawnModifier)
    {
        return false;
    }
    return !m_spSpawnModifier || m_spSpawnModifier->IsEqual(typed->m_spSpawnModifier);
}

void NiPSysAgeDeathModifier::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysModifier::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysAgeDeathModifier"));
    strings.push_back(NiDebugString("Spawn on Death", m_bSpawnOnDeath));
    strings.push_back(NiPSysNameDebugString(
        "Spawn Modifier", m_spSpawnModifier ? m_spSpawnModifier->GetName() : nullptr));
}
