#pragma once
// What the vertex and pixel programs compiled from high-level shader source
// add to their assembly kinds: the entry point, the target profile and the
// compiler's constant table, through which constants are set by variable name.

#include "engine/renderer/programs/NiD3DHLSLProgramFields.h"

#include <cstdint>

class ID3DXConstantTable;
class NiDX9Renderer;

template <class TAsmProgram> class NiD3DHLSLProgramBase : public TAsmProgram
{
public:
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
        return m_kHLSL.SetConstant(this->GetD3DDevice(), m_pcConstantContext, this->GetName(),
                                   entry, data, dataSize);
    }
    bool SetShaderConstantArray(const NiD3DShaderConstantEntry& entry, const void* data,
                                uint32_t dataSize, uint32_t count, uint32_t elementSize,
                                const uint32_t* indices) override
    {
        return m_kHLSL.SetConstantArray(this->GetD3DDevice(), m_pcArrayContext, this->GetName(),
                                        entry, data, dataSize, count, elementSize, indices,
                                        m_bTransposable && entry.IsTransposedMapping());
    }

protected:
    // The contexts name the program kind in the messages of failed constants;
    // only a vertex program's arrays honour a transposed mapping.
    NiD3DHLSLProgramBase(NiDX9Renderer* renderer, const char* constantContext,
                         const char* arrayContext, bool transposable)
        : TAsmProgram(renderer), m_pcConstantContext(constantContext),
          m_pcArrayContext(arrayContext), m_bTransposable(transposable)
    {
    }

private:
    NiD3DHLSLProgramFields m_kHLSL;
    const char* m_pcConstantContext;
    const char* m_pcArrayContext;
    bool m_bTransposable;
};
