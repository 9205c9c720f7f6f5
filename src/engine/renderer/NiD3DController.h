#pragma once
// The renderer module's base of time controllers: always active, whatever
// the time, because its key range spans every float. What it updates is left
// to its subclasses.

#include "engine/main/object/NiTimeController.h"

class NiD3DController : public NiTimeController
{
    NI_DECLARE_CLASS;

public:
    NiD3DController();
};
