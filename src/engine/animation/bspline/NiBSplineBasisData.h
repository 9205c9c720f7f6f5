#pragma once
// The basis shared by the channels of B-spline interpolators: its
// control-point count is streamed, its cache of weights is not.

#include "engine/animation/bspline/NiBSplineBasis.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/stream/NiFieldObject.h"

class NiBSplineBasisData : public NiFieldObject<NiBSplineBasisData, NiObject>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiBSplineBasisData() = default;

    NiBSplineBasis& GetDegree3Basis() { return m_kBasis; }
    const NiBSplineBasis& GetDegree3Basis() const { return m_kBasis; }

private:
    uint32_t GetControlPointCount() const { return m_kBasis.GetNumControlPoints(); }
    void SetControlPointCount(uint32_t count) { m_kBasis.SetNumControlPoints(count); }

    NiBSplineBasis m_kBasis;
};

extern template class NiFieldObject<NiBSplineBasisData, NiObject>;

using NiBSplineBasisDataPtr = NiRefPtr<NiBSplineBasisData>;
