/*
 * Fixes the one-value template to a signed 32-bit integer, from -2147483648 to 2147483647.
 */
#pragma once
// A whole number attached to a named object.

#include "engine/main/extradata/NiValueExtraData.h"

#include <cstdint>

class NiIntegerExtraData : public NiValueExtraData<NiIntegerExtraData, int32_t>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    static constexpr const char* ValueLabel = "m_iValue";

    using NiValueExtraData::NiValueExtraData;
};

// The one definition comes from the matching source file.
extern template class NiFieldObject<NiIntegerExtraData, NiByValueExtraData>;
