/*
 * Evaluates one float key array at the controller's scaled time. The data and the index hint
 * m_uiLastIdx belong together: the hint speeds up the key search and is only meaningful for the
 * array it was found in.
 */
#include "engine/animation/controllers/NiFloatController.h"

#include "engine/animation/keys/NiKeyEvaluation.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

// The link goes through SetFloatData rather than the member, so data that arrives this way also
// resets the key hint to 0.
constexpr auto NiFloatController::Fields()
{
    return std::tuple{
        NiLinkAccessorField<NiWholeObjectRule>(&Self::GetFloatData, &Self::SetFloatData, nullptr),
    };
}

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiFloatController, NiTimeController);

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

// Float data must be set before this is called, since the pointer is used without a null test.
float NiFloatController::EvaluateAtScaledTime()
{
    return EvaluateKeysWithHint<float>(m_fDerivedTime, m_spFloatData->GetKeys(),
                                       m_spFloatData->GetKeyKind(), m_spFloatData->GetNumKeys(),
                                       m_uiLastIdx, m_spFloatData->GetKeySize());
}
