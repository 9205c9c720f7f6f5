/*
 * Defines the field list and class record shared by the float modifier controllers.
 */
#include "engine/particle/controllers/NiPSysModifierFloatCtlr.h"

#include "engine/animation/controllers/NiControllerFields.h"
#include "engine/animation/data/NiFloatData.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiPSysModifierFloatCtlr::Fields()
{
    // Pairs NiFloatData with NiFloatInterpolator, the same pose class the layer uses.
    return std::tuple{NiOldKeyDataField<NiFloatData, NiFloatInterpolator>(&Self::m_spInterpolator)};
}

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiPSysModifierFloatCtlr, NiPSysModifierFloatLayer);
