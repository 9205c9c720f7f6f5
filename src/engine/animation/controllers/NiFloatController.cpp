#include "engine/animation/controllers/NiFloatController.h"

#include "engine/animation/keys/NiKeyEvaluation.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiFloatController, NiTimeController);

NiAnimationKey* NiFloatController::GetKeys(uint32_t& count, KeyKind& kind, uint8_t& keySize) const
{
    if (!m_spFloatData)
    {
        count = 0;
        kind = KEY_NONE;
        keySize = 0;
        return nullptr;
    }
    count = m_spFloatData->GetNumKeys();
    kind = m_spFloatData->GetKeyKind();
    keySize = m_spFloatData->GetKeySize();
    return m_spFloatData->GetKeys();
}

float NiFloatController::EvaluateAtScaledTime()
{
    return EvaluateKeysWithHint<float>(m_fDerivedTime, m_spFloatData->GetKeys(),
                                       m_spFloatData->GetKeyKind(), m_spFloatData->GetNumKeys(),
                                       m_uiLastIdx, m_spFloatData->GetKeySize());
}

void NiFloatController::LoadBinary(NiSceneStream& stream)
{
    NiTimeController::LoadBinary(stream);
    stream.ReadObjectLink();
}

void NiFloatController::LinkObjects(NiSceneStream& stream)
{
    NiTimeController::LinkObjects(stream);
    SetFloatData(stream.LookupLinkedObjectAs<NiFloatData>());
}

void NiFloatController::SaveBinary(NiSceneStream& stream)
{
    NiTimeController::SaveBinary(stream);
    stream.WriteLinkId(m_spFloatData);
}

bool NiFloatController::RegisterForStream(NiSceneStream& stream)
{
    if (!NiTimeController::RegisterForStream(stream))
    {
        return false;
    }
    if (m_spFloatData)
    {
        m_spFloatData->RegisterForStream(stream);
    }
    return true;
}

bool NiFloatController::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiFloatController>(const_cast<NiObject*>(other));
    return NiTimeController::IsEqual(other) && typed && !m_spFloatData == !typed->m_spFloatData &&
           (!m_spFloatData || m_spFloatData->IsEqual(typed->m_spFloatData));
}
