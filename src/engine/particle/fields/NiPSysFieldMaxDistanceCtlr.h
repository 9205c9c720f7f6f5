/*
 * Drives the distance through SetMaxDistance, because range tests read only the square derived
 * there. The animated value has no effect on them while the field's use of a maximum distance is
 * off.
 */
#pragma once
// Animates a field's maximum distance (and so its square).

#include "engine/particle/controllers/NiPSysModifierValueCtlr.h"
#include "engine/particle/fields/NiPSysFieldModifier.h"

class NiPSysFieldMaxDistanceCtlr
    : public NiPSysModifierValueCtlr<NiPSysFieldMaxDistanceCtlr, NiPSysFieldModifier,
                                     &NiPSysFieldModifier::GetMaxDistance,
                                     &NiPSysFieldModifier::SetMaxDistance>
{
    NI_DECLARE_CLASS;
};

using NiPSysFieldMaxDistanceCtlrPtr = NiRefPtr<NiPSysFieldMaxDistanceCtlr>;
