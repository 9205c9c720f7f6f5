#pragma once
// A directory of scene objects by name, through which animation sequences
// find the objects they drive.

#include "engine/main/object/NiObject.h"

class NiAVObject;

class NiAVObjectPalette : public NiObject
{
    NI_DECLARE_CLASS;

public:
    virtual NiAVObject* GetAVObject(const char* name) = 0;
    // A null object removes the name.
    virtual void SetAVObject(const char* name, NiAVObject* object) = 0;

protected:
    NiAVObjectPalette() = default;
};

using NiAVObjectPalettePtr = NiRefPtr<NiAVObjectPalette>;
