#pragma once
// A pixel program assembled from shader assembly: the program record plus
// its device pixel shader.

#include "engine/renderer/programs/NiD3DAsmProgram.h"

class IDirect3DPixelShader9;

class NiD3DAsmPixelShader : public NiD3DAsmProgram<NiD3DAsmPixelShader, IDirect3DPixelShader9>
{
public:
    explicit NiD3DAsmPixelShader(NiDX9Renderer* renderer) : NiD3DAsmProgram(renderer) {}

    virtual IDirect3DPixelShader9* GetPixelShader() const { return m_pkDeviceShader; }
    // Stores the pointer as given: the renderer owns the device shader's
    // reference and releases it through DestroyRendererData.
    virtual void SetPixelShader(IDirect3DPixelShader9* shader) { m_pkDeviceShader = shader; }

protected:
    ProgramKind GetProgramKind() const override { return KIND_PIXEL; }
};

// Defined with the template, for the two kinds of program.
extern template class NiD3DAsmProgram<NiD3DAsmPixelShader, IDirect3DPixelShader9>;

using NiD3DAsmPixelShaderPtr = NiRefPtr<NiD3DAsmPixelShader>;
