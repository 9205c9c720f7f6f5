#pragma once
// The base of the Direct3D renderer's shader libraries (binary shaders and
// effect files): a shader library that describes its shaders.

#include "engine/renderer/shaderdesc/NiShaderLibBase.h"

class NiD3DShaderLibrary : public NiShaderLibBase
{
public:
    explicit NiD3DShaderLibrary(const char* name) : NiShaderLibBase(name) {}

    NiShaderLibraryDesc* GetShaderLibraryDesc() const { return GetDescription(); }
    void SetShaderLibraryDesc(NiShaderLibraryDesc* description) { SetDescription(description); }
};

using NiD3DShaderLibraryPtr = NiRefPtr<NiD3DShaderLibrary>;
