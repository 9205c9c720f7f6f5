#pragma once
// A vertex program compiled from high-level shader source.

#include "engine/renderer/NiD3DAsmVertexShader.h"
#include "engine/renderer/NiD3DHLSLProgramFields.h"

class NiD3DHLSLVertexShader : public NiD3DAsmVertexShader
{
public:
    explicit NiD3DHLSLVertexShader(NiDX9Renderer* renderer) : NiD3DAsmVertexShader(renderer) {}

    virtual const char* GetEntryPoint() const { return m_kHLSL.GetEntryPoint(); }
    virtual void SetEntryPoint(const char* entryPoint) { m_kHLSL.SetEntryPoint(entryPoint); }
    virtual const char* GetShaderTarget() const { return m_kHLSL.GetShaderTarget(); }
    virtual void SetShaderTarget(const char* target) { m_kHLSL.SetShaderTarget(target); }
    virtual ID3DXConstantTable* GetConstantTable() const { return m_kHLSL.GetConstantTable(); }
    // Takes over the caller's reference; a table held before is released.
    virtual void SetConstantTable(ID3DXConstantTable* table) { m_kHLSL.SetConstantTable(table); }

private:
    NiD3DHLSLProgramFields m_kHLSL;
};

using NiD3DHLSLVertexShaderPtr = NiRefPtr<NiD3DHLSLVertexShader>;
