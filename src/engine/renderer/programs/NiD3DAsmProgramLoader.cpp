#include "engine/renderer/programs/NiD3DAsmProgramLoader.h"

#include "engine/main/render/NiShaderCreator.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"

namespace {
// The assembler takes only the debug and skip-validation bits.
constexpr DWORD kAsmLoaderFlagMask = 0x3;
} // namespace

NiD3DAsmVertexShaderPtr
NiD3DAsmProgramLoader::CreateVertexShaderFromFile(const char* fileName, const char* programName,
                                                  const char*, const char*,
                                                  const VertexSettings& settings)
{
    Code code;
    if (!LoadCode(fileName, nullptr, 0, code))
    {
        return nullptr;
    }
    NiD3DAsmVertexShaderPtr program = new NiD3DAsmVertexShader(GetRenderer());
    ApplyVertexSettings(program, settings);
    return FinishProgram(program, programName, fileName, std::move(code));
}

NiD3DAsmVertexShaderPtr
NiD3DAsmProgramLoader::CreateVertexShaderFromBuffer(const void* buffer, uint32_t length,
                                                    const char* programName, const char*,
                                                    const char*, const VertexSettings& settings)
{
    Code code;
    if (!LoadCode(nullptr, buffer, length, code))
    {
        return nullptr;
    }
    NiD3DAsmVertexShaderPtr program = new NiD3DAsmVertexShader(GetRenderer());
    ApplyVertexSettings(program, settings);
    return FinishProgram(program, programName, nullptr, std::move(code));
}

NiD3DAsmPixelShaderPtr NiD3DAsmProgramLoader::CreatePixelShaderFromFile(const char* fileName,
                                                                        const char* programName,
                                                                        const char*, const char*)
{
    Code code;
    if (!LoadCode(fileName, nullptr, 0, code))
    {
        return nullptr;
    }
    return FinishProgram(NiD3DAsmPixelShaderPtr(new NiD3DAsmPixelShader(GetRenderer())),
                         programName, fileName, std::move(code));
}

NiD3DAsmPixelShaderPtr NiD3DAsmProgramLoader::CreatePixelShaderFromBuffer(const void* buffer,
                                                                          uint32_t length,
                                                                          const char* programName,
                                                                          const char*, const char*)
{
    Code code;
    if (!LoadCode(nullptr, buffer, length, code))
    {
        return nullptr;
    }
    return FinishProgram(NiD3DAsmPixelShaderPtr(new NiD3DAsmPixelShader(GetRenderer())),
                         programName, nullptr, std::move(code));
}

bool NiD3DAsmProgramLoader::LoadCode(const char* fileName, const void* buffer, uint32_t length,
                                     Code& code)
{
    if (fileName)
    {
        std::string path;
        return ResolveFile(fileName, path) && LoadFile(path, code);
    }
    return CheckBuffer(buffer, length) && LoadBuffer(buffer, length, code);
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
