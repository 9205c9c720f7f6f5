#pragma once
// The cubic B-spline basis over Q control points on a clamped uniform knot
// vector: for a parameter in [0, 1] it finds the four control points that
// shape the curve there and their weights, and keeps them for the next call
// at the same parameter.

#include <cstdint>

class NiBSplineBasis
{
public:
    static constexpr uint32_t Degree = 3;

    uint32_t GetNumControlPoints() const { return m_uiQuantity; }
    // Fewer than four control points make no curve: Compute is not called
    // for such a basis.
    void SetNumControlPoints(uint32_t quantity);
    bool IsUsable() const { return m_uiQuantity > Degree; }

    // The first and last of the four control points at u (which the caller
    // keeps in [0, 1]); the weights are left in GetValue(0..3).
    void Compute(float u, int32_t& first, int32_t& last);
    float GetValue(uint32_t index) const { return m_afValue[index]; }

    bool operator==(const NiBSplineBasis& other) const;

private:
    uint32_t m_uiQuantity = 0;
    float m_afValue[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float m_fLastTime = -1.0f;
    int32_t m_iLastMin = 0;
    int32_t m_iLastMax = 3;
};
