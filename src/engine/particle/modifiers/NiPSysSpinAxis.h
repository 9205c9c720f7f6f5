#pragma once
// The axis a new particle spins about: a random unit axis, or always the
// given one.

#include "engine/main/math/NiPoint3.h"

struct NiPSysSpinAxis
{
    bool m_bRandom = true;
    NiPoint3 m_kAxis{1.0f, 0.0f, 0.0f};

    NiPoint3 Draw() const;
};
