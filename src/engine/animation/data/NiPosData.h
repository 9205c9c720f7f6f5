/*
 * Describes a one-channel data class to the NiKeyData template; the count 1 must match the single
 * entry in each constant table.
 */
#pragma once
// The position keys of one animated quantity.

#include "engine/animation/data/NiKeyData.h"

class NiPosData : public NiKeyData<NiPosData, 1>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    static constexpr KeyValueType ChannelTypes[] = {KEY_POINT3};
    static constexpr const char* ChannelLabels[] = {"m_uiNumKeys"};
    static constexpr bool FillsDerived = true;
};

using NiPosDataPtr = NiRefPtr<NiPosData>;
