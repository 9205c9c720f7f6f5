#include "engine/particle/controllers/NiPSysModifierFloatCtlr.h"

#include "engine/animation/controllers/NiControllerFields.h"
#include "engine/animation/data/NiFloatData.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiPSysModifierFloatCtlr, NiPSysModifierCtlr);

constexpr auto NiPSysModifierFloatCtlr::Fields()
{
    using Self = NiPSysModifierFloatCtlr;
    return std::tuple{NiOldKeyDataField<NiFloatData, NiFloatInterpolator>(&Self::m_spInterpolator)};
}

template class NiFieldObject<NiPSysModifierFloatCtlr, NiPSysModifierFloatLayer>;

void NiPSysModifierFloatCtlr::Update(float time)
{
    float value = 0.0f;
    if (GetUpdateValue(time, value) && m_pkModifier)
    {
        SetTargetFloatValue(value);
    }
}
