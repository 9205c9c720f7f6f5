#pragma once
// The colour keys of one animated quantity; colour keys have nothing to
// derive.

#include "engine/animation/data/NiKeyData.h"

class NiColorData : public NiKeyData<NiColorData, 1>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    static constexpr KeyValueType ChannelTypes[] = {KEY_COLOR};
    static constexpr const char* ChannelLabels[] = {"m_uiNumKeys"};
    static constexpr bool FillsDerived = false;
};

using NiColorDataPtr = NiRefPtr<NiColorData>;
