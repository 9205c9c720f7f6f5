/*
 * Provides the ground the program loaders share: the current renderer and device, file lookup,
 * buffer checks, copies of D3DX buffers and creation of device shaders from program code. Startup
 * creates one loader each for HLSL, assembly and compiled programs and registers them with the
 * program factory by file extension; Shutdown undoes this and drops the renderer. Device shaders
 * are made through one template, which checks the code first and reports failures.
 */
#include "engine/renderer/programs/NiD3DProgramLoader.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/NiD3DHold.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/programs/NiD3DAsmProgramLoader.h"
#include "engine/renderer/programs/NiD3DCompiledProgramLoader.h"
#include "engine/renderer/programs/NiD3DHLSLProgramLoader.h"
#include "engine/renderer/programs/NiD3DShaderProgramFactory.h"
#include "engine/system/NiText.h"
#include "platform/d3d9/shader/ShaderTokenReader.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"
#include "platform/win32/FileSystem.h"

#include <cstring>

// Both are static, so every loader works with the renderer and device last given to SetRenderer.
NiDX9Renderer* NiD3DProgramLoader::ms_pkRenderer = nullptr;
IDirect3DDevice9* NiD3DProgramLoader::ms_pkD3DDevice = nullptr;

namespace {
// Owns the loaders, while the factory is given bare pointers to them. They must therefore be
// unregistered before this is cleared.
struct NiD3DProgramLoaders
{
    bool m_bStarted = false;
    std::unique_ptr<NiD3DHLSLProgramLoader> m_pkHLSL;
    std::unique_ptr<NiD3DAsmProgramLoader> m_pkAsm;
    std::unique_ptr<NiD3DCompiledProgramLoader> m_pkCompiled;
};

NiD3DProgramLoaders& ProgramLoaders()
{
    // A local static is built on first use, so Startup and Shutdown do not depend on the order in
    // which global objects are initialised.
    static NiD3DProgramLoaders loaders;
    return loaders;
}

// Whether the code is a whole token stream: the device reads shader code up
// to its end token and would read past a truncated one.
HRESULT CheckProgramCode(const NiD3DProgramBase* program)
{
    std::string error;
    // The device and code tests come first because the token count reads the code. Sizes are cut
    // to whole tokens: 10 bytes count as 2 tokens of 4 bytes. A count of 0 means the stream was
    // rejected.
    if (!program->GetD3DDevice() || !program->GetCode() ||
        CountShaderTokens(reinterpret_cast<const DWORD*>(program->GetCode()),
                          program->GetCodeSize() / sizeof(DWORD), error) == 0)
    {
        return D3DERR_INVALIDCALL;
    }
    return D3D_OK;
}

// Makes the device shader of a program's code and gives it to the program.
template <class TProgram, class TShader>
bool CreateDeviceShaderOf(TProgram* program,
                          HRESULT (IDirect3DDevice9::*create)(const DWORD*, TShader**),
                          void (TProgram::*store)(TShader*), const char* kind)
{
    // The check precedes the device call, and its failure code is reported in the same way as one
    // from the device.
    HRESULT result = CheckProgramCode(program);
    TShader* shader = nullptr;
    if (SUCCEEDED(result))
    {
        result = (program->GetD3DDevice()->*create)(
            reinterpret_cast<const DWORD*>(program->GetCode()), &shader);
    }
    // A call that succeeds but gives no shader also counts as failure; the message then shows
    // error 0x00000000.
    if (FAILED(result) || !shader)
    {
        NiShaderCreator::ReportError(1, 0, "Failed to create %s shader\nError 0x%08x\n", kind,
                                     static_cast<uint32_t>(result));
        return false;
    }
    (program->*store)(shader);
    return true;
}
} // namespace

void NiD3DProgramLoader::SetRenderer(NiDX9Renderer* renderer)
{
    // A null renderer passes a null device, which is how Shutdown lets go of both.
    NiD3DHold(ms_pkD3DDevice, renderer ? renderer->GetD3DDevice() : nullptr);
    ms_pkRenderer = renderer;
}

void NiD3DProgramLoader::Startup()
{
    NiD3DProgramLoaders& loaders = ProgramLoaders();
    if (loaders.m_bStarted)
    {
        return;
    }
    // A repeated Startup returns above, so the loaders already registered are not replaced while
    // the factory points to them.
    loaders.m_bStarted = true;
    loaders.m_pkHLSL = std::make_unique<NiD3DHLSLProgramLoader>();
    loaders.m_pkAsm = std::make_unique<NiD3DAsmProgramLoader>();
    loaders.m_pkCompiled = std::make_unique<NiD3DCompiledProgramLoader>();
    NiD3DShaderProgramFactory::RegisterLoader("hlsl", loaders.m_pkHLSL.get());
    // One assembly loader serves both vertex and pixel extensions, as does the compiled loader
    // below.
    NiD3DShaderProgramFactory::RegisterLoader("vsh", loaders.m_pkAsm.get());
    NiD3DShaderProgramFactory::RegisterLoader("psh", loaders.m_pkAsm.get());
    NiD3DShaderProgramFactory::RegisterLoader("vso", loaders.m_pkCompiled.get());
    NiD3DShaderProgramFactory::RegisterLoader("pso", loaders.m_pkCompiled.get());
}

void NiD3DProgramLoader::Shutdown()
{
    NiD3DProgramLoaders& loaders = ProgramLoaders();
    if (!loaders.m_bStarted)
    {
        return;
    }
    // Unregistering goes by loader and not by extension, so three calls stand against the five
    // registrations. They must come before the assignment below, which destroys the loaders.
    NiD3DShaderProgramFactory::UnregisterLoader(loaders.m_pkHLSL.get());
    NiD3DShaderProgramFactory::UnregisterLoader(loaders.m_pkAsm.get());
    NiD3DShaderProgramFactory::UnregisterLoader(loaders.m_pkCompiled.get());
    // This also clears m_bStarted, so a later Startup creates and registers new loaders.
    loaders = NiD3DProgramLoaders{};
    SetRenderer(nullptr);
}

bool NiD3DProgramLoader::RecreateVertexShader(NiD3DAsmVertexShader* program)
{
    // Making the device shader again is enough by default; the HLSL loader overrides this because
    // its programs also need their constant table renewed.
    return RecreateDeviceShader(program);
}

bool NiD3DProgramLoader::RecreatePixelShader(NiD3DAsmPixelShader* program)
{
    return RecreateDeviceShader(program);
}

bool NiD3DProgramLoader::ResolveFile(const char* fileName, std::string& path)
{
    if (!fileName || fileName[0] == '\0')
    {
        NiShaderCreator::ReportError(1, 0, "Invalid shader file name\n");
        return false;
    }
    // The path is meant for use only when this function returns true; both failures are already
    // reported, so callers can simply return.
    if (!NiD3DShaderProgramFactory::FindProgramFile(fileName, path))
    {
        NiShaderCreator::ReportError(1, 0, "Failed to find shader program file %s\n", fileName);
        return false;
    }
    return true;
}

bool NiD3DProgramLoader::CheckBuffer(const void* buffer, uint32_t length)
{
    if (!buffer || length == 0)
    {
        NiShaderCreator::ReportError(1, 0, "Invalid shader buffer\n");
        return false;
    }
    return true;
}

NiD3DProgramLoader::Code NiD3DProgramLoader::CopyCode(const void* bytes, uint32_t length)
{
    // The result owns its bytes and is independent of the source, which must be readable for the
    // full length.
    Code code;
    code.m_pucBytes = std::make_unique<uint8_t[]>(length);
    code.m_uiSize = length;
    std::memcpy(code.m_pucBytes.get(), bytes, length);
    return code;
}

std::string NiD3DProgramLoader::HostPath(const std::string& path)
{
    return platform::ToHostPath(NiWidenPath(path.c_str()));
}

NiD3DProgramLoader::Code NiD3DProgramLoader::TakeCode(ID3DXBuffer* buffer)
{
    // The bytes belong to the D3DX buffer, so they are copied before the release. The caller's
    // reference is used up, and the buffer must not be null.
    Code code = CopyCode(buffer->GetBufferPointer(), buffer->GetBufferSize());
    buffer->Release();
    return code;
}

std::string NiD3DProgramLoader::TakeErrorText(ID3DXBuffer* errors)
{
    if (!errors)
    {
        // Gives callers printable text even when the compiler returned no message buffer.
        return "NONE REPORTED";
    }
    const char* text = static_cast<const char*>(errors->GetBufferPointer());
    // The length is bounded by the buffer's size, so text without a closing zero is not read past
    // its end. The copy has to come before the release.
    std::string copy(text, strnlen(text, errors->GetBufferSize()));
    errors->Release();
    return copy;
}

void NiD3DProgramLoader::ApplyVertexSettings(NiD3DAsmVertexShader* program,
                                             const VertexSettings& settings)
{
    // These values are only stored on the program here, so they must be applied before the step
    // that relies on them.
    program->SetCreationValue(settings.m_uiUsage);
    program->SetVertexDeclaration(settings.m_pkDeclaration);
    program->SetCreationFlag(settings.m_bSoftwareVertexProcessing);
}

bool NiD3DProgramLoader::CreateDeviceShader(NiD3DAsmVertexShader* program)
{
    // The member pointers select the vertex variant of the shared template: the device method that
    // creates the shader and the program method that receives it.
    return CreateDeviceShaderOf(program, &IDirect3DDevice9::CreateVertexShader,
                                &NiD3DAsmVertexShader::SetVertexShader, "vertex");
}

bool NiD3DProgramLoader::CreateDeviceShader(NiD3DAsmPixelShader* program)
{
    return CreateDeviceShaderOf(program, &IDirect3DDevice9::CreatePixelShader,
                                &NiD3DAsmPixelShader::SetPixelShader, "pixel");
}

void NiD3DProgramLoader::ReportCreationFailure(const char* kind, const char* programName)
{
    // The kind is placed inside the call name, so "Vertex" gives "Failed CreateVertexShader call
    // on" and the program's name; a null name prints as empty text.
    NiShaderCreator::ReportError(1, 0, "Failed Create%sShader call on %s\n", kind,
                                 programName ? programName : "");
}
