#pragma once
// A bool interpolator that does not lose a toggle: when the keys passed over
// since the last update hold the opposite of the value now, that opposite is
// reported for one update.

#include "engine/animation/interp/NiBoolInterpolator.h"

class NiBoolTimelineInterpolator : public NiBoolInterpolator
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBoolTimelineInterpolator() = default;
    explicit NiBoolTimelineInterpolator(NiBoolData* data) : NiBoolInterpolator(data) {}

    NiObject* CreateCopy(NiCloneContext& context) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

protected:
    uint8_t EvaluateKeyValue(float time) override;

private:
    // Whether a key of index in [from, to) holds the value.
    bool HasKeyOfValue(uint32_t from, uint32_t to, bool value) const;

    uint32_t m_uiPreviousIdx = 0;
    uint8_t m_ucPreviousValue = 0;
};

using NiBoolTimelineInterpolatorPtr = NiRefPtr<NiBoolTimelineInterpolator>;
