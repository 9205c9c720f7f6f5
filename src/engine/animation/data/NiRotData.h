#pragma once
// The rotation keys of one animated quantity, Euler records included.

#include "engine/animation/data/NiKeyData.h"

class NiRotData : public NiKeyData<NiRotData, 1>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    static constexpr KeyValueType ChannelTypes[] = {KEY_ROTATION};
    static constexpr const char* ChannelLabels[] = {"m_uiNumKeys"};
    static constexpr bool FillsDerived = true;
};

using NiRotDataPtr = NiRefPtr<NiRotData>;
