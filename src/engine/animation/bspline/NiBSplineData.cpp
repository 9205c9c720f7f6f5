/*
 * Evaluates spline channels stored in shared arrays of control points, either floats or 16-bit
 * values. A handle is the index of a channel's first element, and its points follow one another
 * with their components side by side. Both public getters go through Evaluate, which checks the
 * range, has the basis compute the weights and sums four points, differing only in how an element
 * is decoded.
 */
#include "engine/animation/bspline/NiBSplineData.h"

#include "engine/animation/bspline/NiBSplineBasis.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiBSplineData::Fields()
{
    return std::tuple{
        NiVectorField(&Self::m_afControlPoints, "m_uiControlPointCount"),
        NiVectorField(&Self::m_asCompactControlPoints, "m_uiCompactControlPointCount"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiBSplineData, NiObject);

bool NiBSplineData::HasChannel(uint32_t handle, uint32_t dimension, const NiBSplineBasis& basis,
                               bool compact) const
{
    const uint64_t size = compact ? m_asCompactControlPoints.size() : m_afControlPoints.size();
    // The 64-bit sum keeps a large handle from wrapping round to a small index. With handle 8, six
    // points and dimension 4, the channel ends at 32, so an array of 32 elements just suffices.
    return basis.IsUsable() && dimension != 0 &&
           uint64_t(handle) + uint64_t(basis.GetNumControlPoints()) * dimension <= size;
}

template <class Element, class Decode>
bool NiBSplineData::Evaluate(const std::vector<Element>& points, float u, float* out,
                             uint32_t dimension, NiBSplineBasis& basis, uint32_t handle,
                             Decode decode) const
{
    // The element size tells which array's length to check; it must be the array passed in as
    // points.
    if (!HasChannel(handle, dimension, basis, sizeof(Element) != sizeof(float)))
    {
        return false;
    }
    int32_t first = 0;
    int32_t last = 0;
    basis.Compute(u, first, last);
    // Handle 8, first point 1 and dimension 4 start the read at element 12.
    const Element* point = points.data() + handle + size_t(first) * dimension;
    for (uint32_t k = 0; k < dimension; ++k)
    {
        // The first point assigns rather than adds, so the caller need not clear out.
        out[k] = basis.GetValue(0) * decode(point[k]);
    }
    for (uint32_t j = 1; j < 4; ++j)
    {
        point += dimension;
        for (uint32_t k = 0; k < dimension; ++k)
        {
            out[k] += basis.GetValue(j) * decode(point[k]);
        }
    }
    return true;
}

bool NiBSplineData::GetValue(float u, float* out, uint32_t dimension, NiBSplineBasis& basis,
                             uint32_t handle) const
{
    return Evaluate(m_afControlPoints, u, out, dimension, basis, handle,
                    [](float value) { return value; });
}

bool NiBSplineData::GetCompactValue(float u, float* out, uint32_t dimension, NiBSplineBasis& basis,
                                    uint32_t handle, float offset, float halfRange) const
{
    return Evaluate(m_asCompactControlPoints, u, out, dimension, basis, handle,
                    [offset, halfRange](int16_t value) {
                        // Offset 5 and half range 2 turn a stored 0 into 5 and 16384 into about 6;
                        // -32768 falls slightly below 3.
                        return offset + halfRange * float(value) / 32767.0f;
                    });
}
