#pragma once
// Wind that spreads out of its field object within a cone about its heading:
// whether it does, and the cone's half angle as a share of a right angle.

#include <cmath>

struct NiPSysSpreadCone
{
    bool m_bEnabled = false;
    float m_fSpread = 0.0f;

    // The cosine of the half angle: directions closer to the heading lie
    // inside.
    float Cosine() const { return std::cos(m_fSpread * HalfPi); }

private:
    static constexpr float HalfPi = 1.57079633f;
};
