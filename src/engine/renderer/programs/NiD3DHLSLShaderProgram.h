#pragma once
// A vertex or pixel program compiled from high-level shader source: its
// assembly kind plus the entry point, the target profile and the compiler's
// constant table, through which constants are set by variable name.

#include "engine/renderer/programs/NiD3DHLSLProgramFields.h"

#include <cstdint>
#include <type_traits>

class ID3DXConstantTable;
class NiD3DAsmVertexShader;
class NiDX9Renderer;

template <class TAsmProgram> class NiD3DHLSLShaderProgram : public TAsmProgram
{
public:
    explicit NiD3DHLSLShaderProgram(NiDX9Renderer* renderer) : TAsmProgram(renderer) {}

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
        return m_kHLSL.SetConstant(this->GetD3DDevice(), kConstantContext, this->GetName(), entry,
                                   data, dataSize);
    }
    bool SetShaderConstantArray(const NiD3DShaderConstantEntry& entry, const void* data,
                                uint32_t dataSize, uint32_t count, uint32_t elementSize,
                                const uint32_t* indices) override
    {
        return m_kHLSL.SetConstantArray(this->GetD3DDevice(), kArrayContext, this->GetName(), entry,
                                        data, dataSize, count, elementSize, indices,
                                        kVertex && entry.IsTransposedMapping());
    }

private:
    // The messages of failed constants name the program kind; only a vertex
    // program's arrays honour a transposed mapping.
    static constexpr bool kVertex = std::is_same_v<TAsmProgram, NiD3DAsmVertexShader>;
    static constexpr const char* kConstantContext =
        kVertex ? "NiD3DHLSLVertexShader::SetVertexShaderConstant"
                : "NiD3DHLSLPixelShader::SetPixelShaderConstant";
    static constexpr const char* kArrayContext =
        kVertex ? "NiD3DHLSLVertexShader::SetVertexShaderConstantArray"
                : "NiD3DHLSLPixelShader::SetPixelShaderConstantArray";

    NiD3DHLSLProgramFields m_kHLSL;
};
