#include "engine/particle/modifiers/NiPSysColorModifier.h"

#include "engine/animation/keys/KeyTypeOps.h"
#include "engine/animation/keys/NiKeyEvaluation.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysData.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiPSysColorModifier, NiPSysModifier);
NI_IMPLEMENT_STREAM_CREATE(NiPSysColorModifier)

void NiPSysColorModifier::SetColorData(NiColorData* data)
{
    m_spColorData = data;
    m_fFirstKeyTime = 0.0f;
    m_fLastKeyTime = 0.0f;
    if (data && data->GetNumKeys())
    {
        const uint8_t size = data->GetKeySize();
        m_fFirstKeyTime = data->GetKeys()->m_fTime;
        m_fLastKeyTime = KeyTypeOps::KeyAt(data->GetKeys(), data->GetNumKeys() - 1, size)->m_fTime;
    }
}

void NiPSysColorModifier::Update(float, NiPSysData* data)
{
    NiColorA* colors = data->GetColors();
    if (!colors || !m_spColorData || m_spColorData->GetNumKeys() == 0)
    {
        return;
    }
    const NiPSysParticleRecord* records = data->GetParticleInfo();
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        // A life span of 0 gives no fraction: such a particle takes the
        // first key.
        const float life = records[i].m_fAge / records[i].m_fLifeSpan;
        const float t = life > m_fFirstKeyTime ? std::min(life, m_fLastKeyTime) : m_fFirstKeyTime;
        uint32_t hint = 0;
        colors[i] = EvaluateColorKeysWithHint(
            t, m_spColorData->GetKeys(), m_spColorData->GetKeyKind(), m_spColorData->GetNumKeys(),
            hint, m_spColorData->GetKeySize());
    }
}

NiObject* NiPSysColorModifier::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysColorModifier;
    CopyFieldsTo(copy, context);
    copy->SetColorData(m_spColorData);
    return copy;
}

void NiPSysColorModifier::LoadBinary(NiSceneStream& stream)
{
    NiPSysModifier::LoadBinary(stream);
    stream.ReadObjectLink();
}

void NiPSysColorModifier::LinkObjects(NiSceneStream& stream)
{
    NiPSysModifier::LinkObjects(stream);
    SetColorData(stream.LookupLinkedObjectAs<NiColorData>());
}

bool NiPSysColorModifier::RegisterForStream(NiSceneStream& stream)
{
    if (!NiPSysModifier::RegisterForStream(stream))
    {
        return false;
    }
    if (m_spColorData)
    {
        m_spColorData->RegisterForStream(stream);
    }
    return true;
}

void NiPSysColorModifier::SaveBinary(NiSceneStream& stream)
{
    NiPSysModifier::SaveBinary(stream);
    stream.WriteLinkId(m_spColorData);
}

bool NiPSysColorModifier::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPSysColorModifier>(const_cast<NiObject*>(other));
    if (!NiPSysModifier::IsEqual(other) || !typed || !m_spColorData != !typed->m_spColorData)
    {
        return false;
    }
    return !m_spColorData || m_spColorData->IsEqual(typed->m_spColorData);
}

void NiPSysColorModifier::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysModifier::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysColorModifier"));
    if (m_spColorData)
    {
        m_spColorData->GetDebugStrings(strings);
    }
}
