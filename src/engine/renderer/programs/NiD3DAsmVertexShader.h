#pragma once
// A vertex program assembled from shader assembly: the program record plus
// its device vertex shader, the vertex declaration it was created for and
// the two creation settings the factory keeps with it.

#include "engine/renderer/programs/NiD3DAsmProgram.h"

class IDirect3DVertexDeclaration9;
class IDirect3DVertexShader9;

class NiD3DAsmVertexShader : public NiD3DAsmProgram<NiD3DAsmVertexShader, IDirect3DVertexShader9>
{
public:
    explicit NiD3DAsmVertexShader(NiDX9Renderer* renderer) : NiD3DAsmProgram(renderer) {}

    virtual uint32_t GetCreationValue() const { return m_uiCreationValue; }
    virtual void SetCreationValue(uint32_t value) { m_uiCreationValue = value; }
    virtual IDirect3DVertexShader9* GetVertexShader() const { return m_pkDeviceShader; }
    // Stores the pointer as given: the renderer owns the device shader's
    // reference and releases it through DestroyRendererData.
    virtual void SetVertexShader(IDirect3DVertexShader9* shader) { m_pkDeviceShader = shader; }
    virtual IDirect3DVertexDeclaration9* GetVertexDeclaration() const { return m_hDecl; }
    virtual void SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration)
    {
        m_hDecl = declaration;
    }
    virtual bool GetCreationFlag() const { return m_bCreationFlag; }
    virtual void SetCreationFlag(bool flag) { m_bCreationFlag = flag; }

protected:
    ProgramKind GetProgramKind() const override { return KIND_VERTEX; }

private:
    bool m_bCreationFlag = false;
    uint32_t m_uiCreationValue = 0;
    IDirect3DVertexDeclaration9* m_hDecl = nullptr;
};

// Defined with the template, for the two kinds of program.
extern template class NiD3DAsmProgram<NiD3DAsmVertexShader, IDirect3DVertexShader9>;

using NiD3DAsmVertexShaderPtr = NiRefPtr<NiD3DAsmVertexShader>;
