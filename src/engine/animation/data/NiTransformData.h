/*
 * Sets the order, value types and labels of three key channels and gives each a named accessor
 * over GetChannel, so that callers need no index.
 */
#pragma once
// The keys of an object's transform: rotation, position and scale channels.
// Files that name "NiKeyframeData" load as this class.

#include "engine/animation/data/NiKeyData.h"

class NiTransformData : public NiKeyData<NiTransformData, 3>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    // These values index ChannelTypes and ChannelLabels, so all three must keep one order:
    // POSITION is 1, and ChannelTypes[1] is KEY_POINT3.
    enum Channel : size_t
    {
        ROTATION,
        POSITION,
        SCALE
    };
    static constexpr KeyValueType ChannelTypes[] = {KEY_ROTATION, KEY_POINT3, KEY_FLOAT};
    static constexpr const char* ChannelLabels[] = {"m_uiNumRotKeys", "m_uiNumPosKeys",
                                                    "m_uiNumScaleKeys"};
    static constexpr bool FillsDerived = true;

    NiKeyChannel& GetRotations() { return GetChannel(ROTATION); }
    const NiKeyChannel& GetRotations() const { return GetChannel(ROTATION); }
    NiKeyChannel& GetPositions() { return GetChannel(POSITION); }
    const NiKeyChannel& GetPositions() const { return GetChannel(POSITION); }
    NiKeyChannel& GetScales() { return GetChannel(SCALE); }
    const NiKeyChannel& GetScales() const { return GetChannel(SCALE); }
};

using NiTransformDataPtr = NiRefPtr<NiTransformData>;
