#pragma once
// A list of numbers attached to a named object.

#include "engine/main/extradata/NiArrayExtraData.h"

#include <cstdint>

class NiFloatsExtraData : public NiArrayExtraData<NiFloatsExtraData, float>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    static constexpr const char* ValueLabel = "m_pfValue";

    using NiArrayExtraData::NiArrayExtraData;
};

extern template class NiFieldObject<NiFloatsExtraData, NiByValueExtraData>;
