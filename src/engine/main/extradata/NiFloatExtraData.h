/*
 * Fixes the one-value template to float; the template keeps the value and its accessors.
 */
#pragma once
// A number attached to a named object.

#include "engine/main/extradata/NiValueExtraData.h"

#include <cstdint>

class NiFloatExtraData : public NiValueExtraData<NiFloatExtraData, float>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    static constexpr const char* ValueLabel = "m_fValue";

    using NiValueExtraData::NiValueExtraData;
};

// Keeps other source files from instantiating the field methods again.
extern template class NiFieldObject<NiFloatExtraData, NiByValueExtraData>;
