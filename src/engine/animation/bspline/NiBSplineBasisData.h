#pragma once
// The basis shared by the channels of B-spline interpolators: its
// control-point count is streamed, its cache of weights is not.

#include "engine/animation/bspline/NiBSplineBasis.h"
#include "engine/main/object/NiObject.h"

class NiBSplineBasisData : public NiObject
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBSplineBasisData() = default;

    NiBSplineBasis& GetDegree3Basis() { return m_kBasis; }
    const NiBSplineBasis& GetDegree3Basis() const { return m_kBasis; }

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    NiBSplineBasis m_kBasis;
};

using NiBSplineBasisDataPtr = NiRefPtr<NiBSplineBasisData>;
