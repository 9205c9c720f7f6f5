/*
 * Defines the field list and class record shared by the bool modifier controllers.
 */
#include "engine/particle/controllers/NiPSysModifierBoolCtlr.h"

#include "engine/animation/controllers/NiControllerFields.h"
#include "engine/animation/data/NiBoolData.h"
#include "engine/animation/interp/NiBoolTimelineInterpolator.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiPSysModifierBoolCtlr::Fields()
{
    // Pairs NiBoolData with the timeline interpolator, not with the plain NiBoolInterpolator named
    // in the layer.
    return std::tuple{
        NiOldKeyDataField<NiBoolData, NiBoolTimelineInterpolator>(&Self::m_spInterpolator)};
}

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiPSysModifierBoolCtlr, NiPSysModifierBoolLayer);
