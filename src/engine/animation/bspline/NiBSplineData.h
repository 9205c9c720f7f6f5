#pragma once
// The control points of every channel of the B-spline interpolators that
// share this object: full-precision floats, and 16-bit values that compact
// channels scale back with an offset and a half range.

#include "engine/main/object/NiObject.h"
#include "engine/main/stream/NiFieldObject.h"

#include <vector>

class NiBSplineBasis;

class NiBSplineData : public NiFieldObject<NiBSplineData, NiObject>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiBSplineData() = default;

    void SetControlPoints(std::vector<float> points) { m_afControlPoints = std::move(points); }
    void SetCompactControlPoints(std::vector<int16_t> points)
    {
        m_asCompactControlPoints = std::move(points);
    }
    uint32_t GetControlPointCount() const { return uint32_t(m_afControlPoints.size()); }
    uint32_t GetCompactControlPointCount() const
    {
        return uint32_t(m_asCompactControlPoints.size());
    }

    // True when a channel of the dimension starting at the handle lies
    // wholly inside the array and the basis makes a curve.
    bool HasChannel(uint32_t handle, uint32_t dimension, const NiBSplineBasis& basis,
                    bool compact) const;
    // The channel's value at u into out[0 .. dimension - 1]; false, with
    // out untouched, for a channel HasChannel refuses.
    bool GetValue(float u, float* out, uint32_t dimension, NiBSplineBasis& basis,
                  uint32_t handle) const;
    bool GetCompactValue(float u, float* out, uint32_t dimension, NiBSplineBasis& basis,
                         uint32_t handle, float offset, float halfRange) const;

private:
    template <class Element, class Decode>
    bool Evaluate(const std::vector<Element>& points, float u, float* out, uint32_t dimension,
                  NiBSplineBasis& basis, uint32_t handle, Decode decode) const;

    std::vector<float> m_afControlPoints;
    std::vector<int16_t> m_asCompactControlPoints;
};

extern template class NiFieldObject<NiBSplineData, NiObject>;

using NiBSplineDataPtr = NiRefPtr<NiBSplineData>;
