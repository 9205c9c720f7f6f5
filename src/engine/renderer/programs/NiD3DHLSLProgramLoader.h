#pragma once
// Makes programs of HLSL source (".hlsl") with the D3DX compiler: entry point
// "main" and the device's highest profile unless given. The programs keep
// the compiler's constant table, taken again from the code after a reset.

#include "engine/renderer/programs/NiD3DProgramLoader.h"

class ID3DXConstantTable;

class NiD3DHLSLProgramLoader : public NiD3DProgramLoader
{
public:
    NiD3DAsmVertexShaderPtr CreateVertexShaderFromFile(const char* fileName,
                                                       const char* programName,
                                                       const char* entryPoint,
                                                       const char* shaderTarget,
                                                       const VertexSettings& settings) override;
    NiD3DAsmVertexShaderPtr CreateVertexShaderFromBuffer(const void* buffer, uint32_t length,
                                                         const char* programName,
                                                         const char* entryPoint,
                                                         const char* shaderTarget,
                                                         const VertexSettings& settings) override;
    NiD3DAsmPixelShaderPtr CreatePixelShaderFromFile(const char* fileName, const char* programName,
                                                     const char* entryPoint,
                                                     const char* shaderTarget) override;
    NiD3DAsmPixelShaderPtr CreatePixelShaderFromBuffer(const void* buffer, uint32_t length,
                                                       const char* programName,
                                                       const char* entryPoint,
                                                       const char* shaderTarget) override;

    bool RecreateVertexShader(NiD3DAsmVertexShader* program) override;
    bool RecreatePixelShader(NiD3DAsmPixelShader* program) override;

private:
    // What one compilation asks for and gives.
    struct Compilation
    {
        Compilation(const char* fileName, const void* buffer, uint32_t length,
                    const char* entryPoint, const char* profile)
            : m_pcFileName(fileName), m_pvBuffer(buffer), m_uiLength(length),
              m_pcEntryPoint(entryPoint), m_pcProfile(profile)
        {
        }

        const char* m_pcFileName = nullptr; // null for a buffer
        const void* m_pvBuffer = nullptr;
        uint32_t m_uiLength = 0;
        const char* m_pcEntryPoint = nullptr;
        const char* m_pcProfile = nullptr;
        Code m_kCode;
        ID3DXConstantTable* m_pkTable = nullptr;
    };

    // Fills in the defaults and compiles; false (reported) on failure.
    bool Compile(Compilation& compilation, bool vertex);
    // The compiled program with its entry point, profile and table.
    template <class TProgram>
    NiRefPtr<TProgram> MakeProgram(NiRefPtr<TProgram> program, const char* programName,
                                   Compilation& compilation);
};
