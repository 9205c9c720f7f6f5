#pragma once
// A loader that makes a program from a file or a buffer the same way: it
// turns the source into code and makes the vertex or pixel program of that
// code. The four ways of making a program come down to the two of a source.

#include "engine/renderer/programs/NiD3DProgramLoader.h"

#include <cstdint>

class NiD3DCodeProgramLoader : public NiD3DProgramLoader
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

protected:
    // Where a program's code comes from: a file name (the buffer unused) or a
    // buffer, with the entry point and target asked for (either may be null).
    struct Source
    {
        const char* m_pcFileName = nullptr;
        const void* m_pvBuffer = nullptr;
        uint32_t m_uiLength = 0;
        const char* m_pcEntryPoint = nullptr;
        const char* m_pcShaderTarget = nullptr;
    };

    // Each answers the new program, null on failure (reported).
    virtual NiD3DAsmVertexShaderPtr CreateVertexShader(const Source& source,
                                                       const char* programName,
                                                       const VertexSettings& settings) = 0;
    virtual NiD3DAsmPixelShaderPtr CreatePixelShader(const Source& source,
                                                     const char* programName) = 0;
};
