#pragma once
// What a program compiled from high-level source keeps beyond the assembled
// program: the entry point and target profile it was compiled with and the
// compiler's constant table, of which it holds one reference.

#include "engine/renderer/NiD3DShaderConstantEntry.h"

#include <memory>

class ID3DXConstantTable;
class IDirect3DDevice9;

class NiD3DHLSLProgramFields
{
public:
    NiD3DHLSLProgramFields() = default;
    ~NiD3DHLSLProgramFields();
    NiD3DHLSLProgramFields(const NiD3DHLSLProgramFields&) = delete;
    NiD3DHLSLProgramFields& operator=(const NiD3DHLSLProgramFields&) = delete;

    const char* GetEntryPoint() const { return m_pcEntryPoint.get(); }
    void SetEntryPoint(const char* entryPoint);
    const char* GetShaderTarget() const { return m_pcShaderTarget.get(); }
    void SetShaderTarget(const char* target);
    ID3DXConstantTable* GetConstantTable() const { return m_pkConstantTable; }
    // Takes over the caller's reference; a table held before is released.
    void SetConstantTable(ID3DXConstantTable* table);

    // Sets the entry's variable (its name, else its key) in the table from
    // the data (the entry's own when null): matrices, points and colours,
    // floats, integers and booleans. A variable the table lacks is reported
    // with the caller's and program's names. False without table or device,
    // for other types or data too short for the value.
    bool SetConstant(IDirect3DDevice9* device, const char* caller, const char* programName,
                     const NiD3DShaderConstantEntry& entry, const void* data,
                     uint32_t dataSize) const;
    // Matrix entries only: element i of the variable takes the matrix at
    // position indices[i] of the data (i without a list), transposed when
    // asked. Positions outside the data refuse the whole call.
    bool SetConstantArray(IDirect3DDevice9* device, const char* caller, const char* programName,
                          const NiD3DShaderConstantEntry& entry, const void* data,
                          uint32_t dataSize, uint32_t count, uint32_t elementSize,
                          const uint32_t* indices, bool transpose) const;

private:
    // The variable's handle; null (reported) when the table lacks it.
    const char* FindVariable(const char* caller, const char* programName,
                             const NiD3DShaderConstantEntry& entry) const;

    std::unique_ptr<char[]> m_pcEntryPoint;
    std::unique_ptr<char[]> m_pcShaderTarget;
    ID3DXConstantTable* m_pkConstantTable = nullptr;
};
