#pragma once
// An interpolator whose channels are uniform cubic B-splines: the time from
// the start to the end time runs over the curve's parameter 0 to 1, and
// each channel's control points start at its handle in the shared
// control-point data. A channel without control points (handle 0xFFFF, no
// data, fewer than four control points, or a handle and count that do not
// fit the data) gives the constant value of the concrete class.

#include "engine/animation/bspline/NiBSplineBasisData.h"
#include "engine/animation/bspline/NiBSplineData.h"
#include "engine/animation/interp/NiInterpolator.h"
#include "engine/main/stream/NiFieldObject.h"

class NiBSplineInterpolator : public NiFieldObject<NiBSplineInterpolator, NiInterpolator>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    static constexpr uint32_t InvalidHandle = 0xFFFF;

    virtual uint16_t GetChannelCount() const = 0;
    virtual uint32_t GetControlPointCount(uint16_t channel) const;
    virtual uint16_t GetDimension(uint16_t channel) const = 0;
    virtual uint16_t GetDegree(uint16_t channel) const;
    virtual bool GetChannelPosed(uint16_t channel) const = 0;
    virtual bool UsesCompactControlPoints() const { return false; }
    virtual uint32_t GetAllocatedSize(uint16_t channel) const;
    virtual uint32_t GetControlHandle(uint16_t channel) const = 0;
    virtual void SetControlHandle(uint32_t handle, uint16_t channel) = 0;

    float GetStartTime() const { return m_fStartTime; }
    float GetEndTime() const { return m_fEndTime; }
    void SetTimeRange(float start, float end)
    {
        m_fStartTime = start;
        m_fEndTime = end;
    }
    NiBSplineData* GetData() const { return m_spData; }
    NiBSplineBasisData* GetBasisData() const { return m_spBasisData; }

    void GetActiveTimeRange(float& begin, float& end) const override;
    // Never cut to a sub-range: the answer is null.
    NiRefPtr<NiInterpolator> GetSequenceInterpolator(float start, float end) override;

protected:
    NiBSplineInterpolator() = default;
    NiBSplineInterpolator(NiBSplineData* data, NiBSplineBasisData* basis)
        : m_spData(data), m_spBasisData(basis)
    {
    }

    // The curve parameter of a time, kept inside [0, 1]; 0 when the start
    // and end time are equal.
    float ParameterAt(float time) const;
    // The channel's value at u into out; false, out untouched, for a
    // channel without control points.
    virtual bool EvaluateChannel(float u, uint16_t channel, float* out) const;

    float m_fStartTime = FLT_MAX;
    float m_fEndTime = -FLT_MAX;
    // Shared by copies.
    NiBSplineDataPtr m_spData;
    // Copied once per clone operation.
    NiBSplineBasisDataPtr m_spBasisData;
};

extern template class NiFieldObject<NiBSplineInterpolator, NiInterpolator>;

using NiBSplineInterpolatorPtr = NiRefPtr<NiBSplineInterpolator>;
