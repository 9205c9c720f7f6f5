#include "engine/particle/controllers/NiPSysModifierBoolCtlr.h"

#include "engine/animation/controllers/NiControllerFields.h"
#include "engine/animation/data/NiBoolData.h"
#include "engine/animation/interp/NiBoolTimelineInterpolator.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiPSysModifierBoolCtlr, NiPSysModifierCtlr);

constexpr auto NiPSysModifierBoolCtlr::Fields()
{
    using Self = NiPSysModifierBoolCtlr;
    return std::tuple{
        NiOldKeyDataField<NiBoolData, NiBoolTimelineInterpolator>(&Self::m_spInterpolator)};
}

template class NiFieldObject<NiPSysModifierBoolCtlr, NiPSysModifierBoolLayer>;

void NiPSysModifierBoolCtlr::Update(float time)
{
    bool value = false;
    if (GetUpdateValue(time, value) && m_pkModifier)
    {
        SetTargetBoolValue(value);
    }
}
