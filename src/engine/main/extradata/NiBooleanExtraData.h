/*
 * Binds the one-value template to bool, leaving storage and access to the template.
 */
#pragma once
// A yes-or-no value attached to a named object.

#include "engine/main/extradata/NiValueExtraData.h"

#include <cstdint>

class NiBooleanExtraData : public NiValueExtraData<NiBooleanExtraData, bool>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    // The template's field list reads this, so it must stay public.
    static constexpr const char* ValueLabel = "m_bValue";

    using NiValueExtraData::NiValueExtraData;
};

extern template class NiFieldObject<NiBooleanExtraData, NiByValueExtraData>;
