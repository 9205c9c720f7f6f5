#pragma once
// A particle setting drawn anew for each particle: a base value and the width
// of the random spread about it.

#include "engine/particle/NiPSysRandom.h"

struct NiPSysVariedValue
{
    float m_fValue = 0.0f;
    float m_fVariation = 0.0f;

    // Uniform over the variation's width, centred on the value.
    float DrawCentred() const { return m_fValue + m_fVariation * (NiPSysRandom::Unit() - 0.5f); }
    // Uniform up to the whole variation on either side of the value.
    float DrawSpread() const { return m_fValue + m_fVariation * NiPSysRandom::Signed(); }
};
