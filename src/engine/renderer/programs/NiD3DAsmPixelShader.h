#pragma once
// A pixel program assembled from shader assembly: the program record plus
// its device pixel shader.

#include "engine/renderer/programs/NiD3DProgramBase.h"

class IDirect3DPixelShader9;

class NiD3DAsmPixelShader : public NiD3DProgramBase
{
public:
    explicit NiD3DAsmPixelShader(NiDX9Renderer* renderer) : NiD3DProgramBase(renderer) {}
    // The renderer releases the device shader when one is held.
    ~NiD3DAsmPixelShader() override;

    virtual IDirect3DPixelShader9* GetPixelShader() const { return m_pkPixelShader; }
    // Stores the pointer as given: the renderer owns the device shader's
    // reference and releases it through DestroyRendererData.
    virtual void SetPixelShader(IDirect3DPixelShader9* shader) { m_pkPixelShader = shader; }

    virtual void DestroyRendererData();
    // True when a device shader is held or the factory made one again.
    virtual bool RecreateRendererData();

protected:
    ProgramKind GetProgramKind() const override { return KIND_PIXEL; }

private:
    void ReleasePixelShader();

    IDirect3DPixelShader9* m_pkPixelShader = nullptr;
};

using NiD3DAsmPixelShaderPtr = NiRefPtr<NiD3DAsmPixelShader>;
