#pragma once
// Makes programs of shader assembly (".vsh", ".psh") with the D3DX
// assembler. Loaders of other code that needs no compiling replace the two
// steps that turn a file or a buffer into code.

#include "engine/renderer/programs/NiD3DProgramLoader.h"

class NiD3DAsmProgramLoader : public NiD3DProgramLoader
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
    // The code of a file found in the program directories, or of a buffer;
    // false (reported) on failure.
    virtual bool LoadFile(const std::string& path, Code& code);
    virtual bool LoadBuffer(const void* buffer, uint32_t length, Code& code);

private:
    // The file's code when a file name is given, else the buffer's.
    bool LoadCode(const char* fileName, const void* buffer, uint32_t length, Code& code);
};
