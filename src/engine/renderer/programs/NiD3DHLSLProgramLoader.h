#pragma once
// Makes programs of HLSL source (".hlsl") with the D3DX compiler: entry point
// "main" and the device's highest profile unless given. The programs keep
// the compiler's constant table, taken again from the code after a reset.

#include "engine/renderer/programs/NiD3DCodeProgramLoader.h"

class ID3DXConstantTable;

class NiD3DHLSLProgramLoader : public NiD3DCodeProgramLoader
{
public:
    bool RecreateVertexShader(NiD3DAsmVertexShader* program) override;
    bool RecreatePixelShader(NiD3DAsmPixelShader* program) override;

protected:
    NiD3DAsmVertexShaderPtr CreateVertexShader(const Source& source, const char* programName,
                                               const VertexSettings& settings) override;
    NiD3DAsmPixelShaderPtr CreatePixelShader(const Source& source,
                                             const char* programName) override;

private:
    // What one compilation asks for and gives.
    struct Compilation
    {
        explicit Compilation(const Source& source)
            : m_pcFileName(source.m_pcFileName), m_pvBuffer(source.m_pvBuffer),
              m_uiLength(source.m_uiLength), m_pcEntryPoint(source.m_pcEntryPoint),
              m_pcProfile(source.m_pcShaderTarget)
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
    // The device shader of an HLSL program made again, which then takes the
    // table of its code again; false for a program of another loader.
    template <class THLSLProgram, class TAsmProgram>
    static bool RecreateHLSLProgram(TAsmProgram* program);
};
