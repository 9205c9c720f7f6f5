/*
 * Drives one element of a float-array extra data. ReadTargetValue and Update both go through the
 * extra data that the base class resolved by name, and both test the signed index before casting
 * it to unsigned. GetControllerID builds its text on first use and keeps it in m_kID.
 */
#include "engine/animation/controllers/extradata/NiFloatsExtraDataController.h"

#include "engine/animation/controllers/NiControllerFields.h"
#include "engine/main/extradata/NiFloatsExtraData.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiFloatsExtraDataController::Fields()
{
    return std::tuple{
        NiField(&Self::m_iFloatsExtraDataIndex, "m_iFloatsExtraDataIndex"),
        NiOldKeyDataField<NiFloatData, NiFloatInterpolator>(&Self::m_spInterpolator),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiFloatsExtraDataController, NiFloatsExtraDataControllerBase);

void NiFloatsExtraDataController::SetFloatsExtraDataIndex(int32_t index)
{
    m_iFloatsExtraDataIndex = index;
    // The cached ID contains the index. Without emptying it, a change from 2 to 3 would still give
    // "name[2]".
    m_kID.clear();
}

void NiFloatsExtraDataController::ReadTargetValue(float& value) const
{
    const auto* extra = NiDynamicCast<NiFloatsExtraData>(m_spExtraData.Get());
    value = (extra && m_iFloatsExtraDataIndex >= 0)
                ? extra->GetValue(uint32_t(m_iFloatsExtraDataIndex))
                : 0.0f;
}

void NiFloatsExtraDataController::Update(float time)
{
    float value = 0.0f;
    auto* extra = NiDynamicCast<NiFloatsExtraData>(m_spExtraData.Get());
    // The default index -1 would become 4294967295 in the cast below, so negative indices stop
    // here.
    if (GetUpdateValue(time, value) && extra && m_iFloatsExtraDataIndex >= 0)
    {
        extra->SetValue(uint32_t(m_iFloatsExtraDataIndex), value);
    }
}

const char* NiFloatsExtraDataController::GetControllerID()
{
    if (!m_pcExtraDataName)
    {
        return nullptr;
    }
    if (m_kID.empty())
    {
        m_kID = std::string(m_pcExtraDataName.get()) + "[" +
                std::to_string(m_iFloatsExtraDataIndex) + "]";
    }
    // The text belongs to m_kID, so callers must not keep the pointer across an index change.
    return m_kID.c_str();
}
