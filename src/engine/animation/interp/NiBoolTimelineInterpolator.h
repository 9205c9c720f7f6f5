#pragma once
// A bool interpolator that does not lose a toggle: when the keys passed over
// since the last update hold the opposite of the value now, that opposite is
// reported for one update.

#include "engine/animation/interp/NiBoolInterpolator.h"
#include "engine/main/stream/NiFieldObject.h"

#include <tuple>

class NiBoolTimelineInterpolator
    : public NiFieldObject<NiBoolTimelineInterpolator, NiBoolInterpolator>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBoolTimelineInterpolator() = default;
    explicit NiBoolTimelineInterpolator(NiBoolData* data) : FieldObject(data) {}

protected:
    uint8_t EvaluateKeyValue(float time) override;

private:
    friend FieldObject;
    // The state of the last update is neither stored nor copied.
    static constexpr auto Fields() { return std::tuple{}; }

    // Whether a key of index in [from, to) holds the value.
    bool HasKeyOfValue(uint32_t from, uint32_t to, bool value) const;

    uint32_t m_uiPreviousIdx = 0;
    uint8_t m_ucPreviousValue = 0;
};

extern template class NiFieldObject<NiBoolTimelineInterpolator, NiBoolInterpolator>;

using NiBoolTimelineInterpolatorPtr = NiRefPtr<NiBoolTimelineInterpolator>;
