#pragma once
// The description of a shader library's shaders, which a library hands to
// tools and the shader creator. The renderer's shader descriptions fill it.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

class NiShaderLibraryDesc : public NiRefObject
{
};

using NiShaderLibraryDescPtr = NiRefPtr<NiShaderLibraryDesc>;
