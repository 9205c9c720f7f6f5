#pragma once
// Makes programs of shader assembly (".vsh", ".psh") with the D3DX
// assembler. Loaders of other code that needs no compiling replace the two
// steps that turn a file or a buffer into code.

#include "engine/renderer/programs/NiD3DCodeProgramLoader.h"

class NiD3DAsmProgramLoader : public NiD3DCodeProgramLoader
{
protected:
    NiD3DAsmVertexShaderPtr CreateVertexShader(const Source& source, const char* programName,
                                               const VertexSettings& settings) override;
    NiD3DAsmPixelShaderPtr CreatePixelShader(const Source& source,
                                             const char* programName) override;

    // The code of a file found in the program directories, or of a buffer;
    // false (reported) on failure.
    virtual bool LoadFile(const std::string& path, Code& code);
    virtual bool LoadBuffer(const void* buffer, uint32_t length, Code& code);

private:
    // The file's code when a file name is given, else the buffer's.
    bool LoadCode(const Source& source, Code& code);
};
