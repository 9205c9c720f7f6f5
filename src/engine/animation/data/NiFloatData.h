/*
 * Configures the shared key data template for a single channel of floats.
 */
#pragma once
// The float keys of one animated quantity.

#include "engine/animation/data/NiKeyData.h"

class NiFloatData : public NiKeyData<NiFloatData, 1>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    static constexpr KeyValueType ChannelTypes[] = {KEY_FLOAT};
    static constexpr const char* ChannelLabels[] = {"m_uiNumKeys"};
    // NiKeyData hands this to the channel's Load as fillDerived.
    static constexpr bool FillsDerived = true;
};

using NiFloatDataPtr = NiRefPtr<NiFloatData>;
