#pragma once
// An interpolator that reads its values from key data: it describes its key
// channels (count, kind, value type, array, key size) for tools and for the
// sequences that cut keys to ranges.

#include "engine/animation/interp/NiInterpolator.h"
#include "engine/animation/keys/NiAnimationKey.h"

class NiKeyChannel;

class NiKeyBasedInterpolator : public NiInterpolator
{
    NI_DECLARE_CLASS;

public:
    // The value type answered for a channel the class does not have.
    static constexpr uint32_t NoContent = 6;

    virtual uint16_t GetKeyChannelCount() const = 0;
    virtual uint32_t GetKeyCount(uint16_t channel) const;
    virtual KeyKind GetKeyType(uint16_t channel) const;
    virtual uint32_t GetKeyContent(uint16_t channel) const = 0;
    virtual NiAnimationKey* GetKeyArray(uint16_t channel) const;
    virtual uint8_t GetKeyStride(uint16_t channel) const;
    // True when the channel gives a constant value without keys.
    virtual bool GetChannelPosed(uint16_t channel) const = 0;

    NiAnimationKey* GetKeyAt(uint32_t index, uint16_t channel) const;

    void GetActiveTimeRange(float& begin, float& end) const override;

protected:
    NiKeyBasedInterpolator() = default;
    // The channel's keys; null for a channel without data.
    virtual const NiKeyChannel* GetChannel(uint16_t channel) const = 0;

    // The sequence copy of an interpolator whose keys lie in one data object:
    // the copy is given, through set, a copy of data cut to start..end.
    template <class Self, class Data>
    NiRefPtr<NiInterpolator> GetSequenceCopyWithData(float start, float end, Data* data,
                                                     void (Self::*set)(Data*))
    {
        NiRefPtr<NiInterpolator> copy = NiInterpolator::GetSequenceInterpolator(start, end);
        if (data)
        {
            (static_cast<Self*>(copy.Get())->*set)(data->CreateRangeCopy(start, end));
        }
        return copy;
    }
};
