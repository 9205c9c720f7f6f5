/*
 * Binds the shared float controller body to NiPSysGravityModifier's strength accessors.
 */
#pragma once
// Animates a gravity modifier's strength.

#include "engine/particle/controllers/NiPSysModifierValueCtlr.h"
#include "engine/particle/modifiers/NiPSysGravityModifier.h"

// The required class is NiPSysGravityModifier, so a name that leads to an emitter fails the
// interpolator target check.
class NiPSysGravityStrengthCtlr
    : public NiPSysModifierValueCtlr<NiPSysGravityStrengthCtlr, NiPSysGravityModifier,
                                     &NiPSysGravityModifier::GetStrength,
                                     &NiPSysGravityModifier::SetStrength>
{
    NI_DECLARE_CLASS;
};

using NiPSysGravityStrengthCtlrPtr = NiRefPtr<NiPSysGravityStrengthCtlr>;
