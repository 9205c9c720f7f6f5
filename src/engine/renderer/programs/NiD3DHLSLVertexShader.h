#pragma once
// A vertex program compiled from high-level shader source.

#include "engine/renderer/programs/NiD3DAsmVertexShader.h"
#include "engine/renderer/programs/NiD3DHLSLProgramFields.h"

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

    // By variable name through the constant table.
    bool SetShaderConstant(const NiD3DShaderConstantEntry& entry, const void* data = nullptr,
                           uint32_t dataSize = 0, uint32_t count = 0) override
    {
        (void)count;
        return m_kHLSL.SetConstant(GetD3DDevice(), "NiD3DHLSLVertexShader::SetVertexShaderConstant",
                                   GetName(), entry, data, dataSize);
    }
    bool SetShaderConstantArray(const NiD3DShaderConstantEntry& entry, const void* data,
                                uint32_t dataSize, uint32_t count, uint32_t elementSize,
                                const uint32_t* indices) override
    {
        return m_kHLSL.SetConstantArray(
            GetD3DDevice(), "NiD3DHLSLVertexShader::SetVertexShaderConstantArray", GetName(), entry,
            data, dataSize, count, elementSize, indices, entry.IsTransposedMapping());
    }

private:
    NiD3DHLSLProgramFields m_kHLSL;
};

using NiD3DHLSLVertexShaderPtr = NiRefPtr<NiD3DHLSLVertexShader>;
