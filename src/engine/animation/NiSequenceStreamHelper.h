#pragma once
// The carrier of a sequence in KF files before 4.1.0.3: a named object whose
// first extra data are the text keys, whose further extra data name the
// animated objects and whose controller list holds their controllers in the
// same order.

#include "engine/main/object/NiObjectNET.h"

class NiSequenceStreamHelper : public NiObjectNET
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiSequenceStreamHelper() = default;
};

using NiSequenceStreamHelperPtr = NiRefPtr<NiSequenceStreamHelper>;
