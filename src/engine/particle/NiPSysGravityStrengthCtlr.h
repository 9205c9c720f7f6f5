/*
 * Binds the shared value controller to the strength of a gravity modifier.
 */
#pragma once
// Animates a gravity modifier's strength.

#include "engine/particle/NiPSysGravityModifier.h"
#include "engine/particle/NiPSysModifierValueCtlr.h"

// Only the target type and its accessor pair are chosen here; the class adds no fields or update
// code.
class NiPSysGravityStrengthCtlr
    : public NiPSysModifierValueCtlr<NiPSysGravityStrengthCtlr, NiPSysGravityModifier,
                                     &NiPSysGravityModifier::GetStrength,
                                     &NiPSysGravityModifier::SetStrength>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysGravityStrengthCtlr() = default;
};

using NiPSysGravityStrengthCtlrPtr = NiRefPtr<NiPSysGravityStrengthCtlr>;
