#pragma once
// A list of whole numbers attached to a named object.

#include "engine/main/extradata/NiArrayExtraData.h"

#include <cstdint>

class NiIntegersExtraData : public NiArrayExtraData<NiIntegersExtraData, int32_t>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    static constexpr const char* ValueLabel = "m_piValue";

    using NiArrayExtraData::NiArrayExtraData;
};

extern template class NiFieldObject<NiIntegersExtraData, NiByValueExtraData>;
