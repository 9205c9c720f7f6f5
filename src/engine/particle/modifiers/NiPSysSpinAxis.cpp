#include "engine/particle/modifiers/NiPSysSpinAxis.h"

#include "engine/particle/NiPSysRandom.h"

#include <cmath>

namespace {
constexpr float SpinPi = 3.14159265f;
constexpr float SpinTwoPi = 2.0f * SpinPi;
} // namespace

NiPoint3 NiPSysSpinAxis::Draw() const
{
    if (!m_bRandom)
    {
        return m_kAxis;
    }
    // The angle from the pole and the turn about it are each uniform.
    const float z = std::cos(NiPSysRandom::Unit() * SpinPi);
    const float phi = NiPSysRandom::Unit() * SpinTwoPi;
    const float r = std::sqrt(1.0f - z * z);
    return NiPoint3(std::cos(phi) * r, std::sin(phi) * r, z);
}
