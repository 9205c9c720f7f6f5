#pragma once
// What a program compiled from high-level source keeps beyond the assembled
// program: the entry point and target profile it was compiled with and the
// compiler's constant table, of which it holds one reference.

#include <memory>

class ID3DXConstantTable;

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

private:
    std::unique_ptr<char[]> m_pcEntryPoint;
    std::unique_ptr<char[]> m_pcShaderTarget;
    ID3DXConstantTable* m_pkConstantTable = nullptr;
};
