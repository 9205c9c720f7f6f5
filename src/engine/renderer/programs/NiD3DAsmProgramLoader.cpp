#include "engine/renderer/programs/NiD3DAsmProgramLoader.h"

#include "engine/main/render/NiShaderCreator.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"

namespace {
// The assembler takes only the debug and skip-validation bits.
constexpr DWORD kAsmLoaderFlagMask = 0x3;
} // namespace

NiD3DAsmVertexShaderPtr NiD3DAsmProgramLoader::CreateVertexShader(const Source& source,
                                                                  const char* programName,
                                                                  const VertexSettings& settings)
{
    Code code;
    if (!LoadCode(source, code))
    {
        return nullptr;
    }
    NiD3DAsmVertexShaderPtr program = new NiD3DAsmVertexShader(GetRenderer());
    ApplyVertexSettings(program, settings);
    return FinishProgram(program, programName, source.m_pcFileName, std::move(code));
}

NiD3DAsmPixelShaderPtr NiD3DAsmProgramLoader::CreatePixelShader(const Source& source,
                                                                const char* programName)
{
    Code code;
    if (!LoadCode(source, code))
    {
        return nullptr;
    }
    return FinishProgram(NiD3DAsmPixelShaderPtr(new NiD3DAsmPixelShader(GetRenderer())),
                         programName, source.m_pcFileName, std::move(code));
}

bool NiD3DAsmProgramLoader::LoadCode(const Source& source, Code& code)
{
    if (source.m_pcFileName)
    {
        std::string path;
        return ResolveFile(source.m_pcFileName, path) && LoadFile(path, code);
    }
    return CheckBuffer(source.m_pvBuffer, source.m_uiLength) &&
           LoadBuffer(source.m_pvBuffer, source.m_uiLength, code);
}

bool NiD3DAsmProgramLoader::LoadFile(const std::string& path, Code& code)
{
    ID3DXBuffer* shader = nullptr;
    ID3DXBuffer* errors = nullptr;
    if (FAILED(D3DXAssembleShaderFromFileA(HostPath(path).c_str(), nullptr, nullptr,
                                           GetFlags() & kAsmLoaderFlagMask, &shader, &errors)) ||
        !shader)
    {
        NiShaderCreator::ReportError(1, 0, "Failed to assemble shader %s\nError: %s\n",
                                     path.c_str(), TakeErrorText(errors).c_str());
        return false;
    }
    if (errors)
    {
        errors->Release();
    }
    code = TakeCode(shader);
    return true;
}

bool NiD3DAsmProgramLoader::LoadBuffer(const void* buffer, uint32_t length, Code& code)
{
    ID3DXBuffer* shader = nullptr;
    ID3DXBuffer* errors = nullptr;
    if (FAILED(D3DXAssembleShader(static_cast<const char*>(buffer), length, nullptr, nullptr,
                                  GetFlags() & kAsmLoaderFlagMask, &shader, &errors)) ||
        !shader)
    {
        NiShaderCreator::ReportError(1, 0, "Failed to assemble shader from memory\nError: %s\n",
                                     TakeErrorText(errors).c_str());
        return false;
    }
    if (errors)
    {
        errors->Release();
    }
    code = TakeCode(shader);
    return true;
}
