#pragma once
// The accumulator the graphics core installs: only blended geometry is kept
// and sorted; opaque geometry is drawn at once.

#include "engine/main/render/NiBackToFrontAccumulator.h"

class NiAlphaAccumulator : public NiBackToFrontAccumulator
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiAlphaAccumulator() = default;

    bool GetObserveNoSortHint() const { return m_bObserveNoSortHint; }
    void SetObserveNoSortHint(bool on) { m_bObserveNoSortHint = on; }
    bool GetSortByClosestPoint() const { return m_bSortByClosestPoint; }
    void SetSortByClosestPoint(bool on) { m_bSortByClosestPoint = on; }

    bool RegisterObject(NiGeometry* geometry) override;
    NiObject* CreateCopy(NiCloneContext& context) override;

protected:
    float GetDepth(const NiGeometry& geometry) const override;

    bool m_bObserveNoSortHint = true;
    bool m_bSortByClosestPoint = false;
};
