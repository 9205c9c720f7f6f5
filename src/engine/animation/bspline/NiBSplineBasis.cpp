/*
 * Finds the four cubic weights for a parameter and the control points they apply to. The last
 * parameter, range and weights are kept, so channels evaluated at the same parameter share one
 * computation. Changing the number of control points drops that cache.
 */
#include "engine/animation/bspline/NiBSplineBasis.h"

#include <bit>

void NiBSplineBasis::SetNumControlPoints(uint32_t quantity)
{
    m_uiQuantity = quantity;
    // -1 lies outside [0, 1], so the next Compute cannot match it and reuse weights of the old
    // count.
    m_fLastTime = -1.0f;
    m_iLastMin = 0;
    m_iLastMax = 3;
}

void NiBSplineBasis::Compute(float u, int32_t& first, int32_t& last)
{
    if (std::bit_cast<uint32_t>(u) == std::bit_cast<uint32_t>(m_fLastTime))
    {
        first = m_iLastMin;
        last = m_iLastMax;
        return;
    }
    m_fLastTime = u;
    const int32_t spans = static_cast<int32_t>(m_uiQuantity) - 3;
    const float e = u * static_cast<float>(spans);
    // With Q = 6 and u = 0.5, e is 1.5 and the span is 4, so points 1 to 4 apply. At u = 1
    // truncation would give 6, past the last point, so the last span, 5, is taken.
    const int32_t span =
        u < 1.0f ? static_cast<int32_t>(e) + 3 : static_cast<int32_t>(m_uiQuantity) - 1;
    // Knot k of the clamped vector is k - 3 kept inside [0, Q - 3].
    auto knot = [spans](int32_t k) {
        const int32_t value = k - 3;
        return static_cast<float>(value < 0 ? 0 : (value > spans ? spans : value));
    };
    // Cox-de Boor in the triangular form: the degree-3 functions that are
    // not zero on the span.
    float left[Degree + 1];
    float right[Degree + 1];
    m_afValue[0] = 1.0f;
    for (uint32_t j = 1; j <= Degree; ++j)
    {
        left[j] = e - knot(span + 1 - static_cast<int32_t>(j));
        right[j] = knot(span + static_cast<int32_t>(j)) - e;
        float saved = 0.0f;
        for (uint32_t r = 0; r < j; ++r)
        {
            // For a usable basis these knots enclose the whole span, which is one wide, so the
            // divisor does not vanish.
            const float temp = m_afValue[r] / (right[r + 1] + left[j - r]);
            m_afValue[r] = saved + right[r + 1] * temp;
            // Carries the other share of this term into the next function. For Q = 6 and u = 0.5
            // the final weights are 0.03125, 0.46875, 0.46875 and 0.03125, which sum to 1.
            saved = left[j - r] * temp;
        }
        m_afValue[j] = saved;
    }
    m_iLastMin = span - 3;
    m_iLastMax = span;
    first = m_iLastMin;
    last = m_iLastMax;
}

bool NiBSplineBasis::operator==(const NiBSplineBasis& other) const
{
    // The cached parameter and weights are left out, since they do not change the curve.
    return m_uiQuantity == other.m_uiQuantity;
}
