#pragma once
// A vertex program assembled from shader assembly: the program record plus
// its device vertex shader, the vertex declaration it was created for and
// the two creation settings the factory keeps with it.

#include "engine/renderer/programs/NiD3DProgramBase.h"

class IDirect3DVertexDeclaration9;
class IDirect3DVertexShader9;

class NiD3DAsmVertexShader : public NiD3DProgramBase
{
public:
    explicit NiD3DAsmVertexShader(NiDX9Renderer* renderer) : NiD3DProgramBase(renderer) {}
    // The renderer releases the device shader when one is held.
    ~NiD3DAsmVertexShader() override;

    virtual uint32_t GetCreationValue() const { return m_uiCreationValue; }
    virtual void SetCreationValue(uint32_t value) { m_uiCreationValue = value; }
    virtual IDirect3DVertexShader9* GetVertexShader() const { return m_pkVertexShader; }
    // Stores the pointer as given: the renderer owns the device shader's
    // reference and releases it through DestroyRendererData.
    virtual void SetVertexShader(IDirect3DVertexShader9* shader) { m_pkVertexShader = shader; }
    virtual IDirect3DVertexDeclaration9* GetVertexDeclaration() const { return m_hDecl; }
    virtual void SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration)
    {
        m_hDecl = declaration;
    }
    virtual bool GetCreationFlag() const { return m_bCreationFlag; }
    virtual void SetCreationFlag(bool flag) { m_bCreationFlag = flag; }

    virtual void DestroyRendererData();
    // True when a device shader is held or the factory made one again.
    virtual bool RecreateRendererData();

protected:
    ProgramKind GetProgramKind() const override { return KIND_VERTEX; }

private:
    void ReleaseVertexShader();

    bool m_bCreationFlag = false;
    uint32_t m_uiCreationValue = 0;
    IDirect3DVertexShader9* m_pkVertexShader = nullptr;
    IDirect3DVertexDeclaration9* m_hDecl = nullptr;
};

using NiD3DAsmVertexShaderPtr = NiRefPtr<NiD3DAsmVertexShader>;
