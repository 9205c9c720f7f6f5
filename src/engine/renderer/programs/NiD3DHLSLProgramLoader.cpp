/*
 * Compiles HLSL source from a file or from memory and turns the result into a vertex or pixel
 * program. A Compilation carries the request into Compile, which fills in defaults and adds the
 * code and constant table; MakeProgram then moves both into the new program. Recreation compiles
 * nothing: it makes the device shader again and reads the table back out of the code the program
 * kept.
 */
#include "engine/renderer/programs/NiD3DHLSLProgramLoader.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/programs/NiD3DHLSLPixelShader.h"
#include "engine/renderer/programs/NiD3DHLSLVertexShader.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"

namespace {
// The table kept in the program's code; null when there is none.
ID3DXConstantTable* HLSLTableOfCode(const NiD3DProgramBase* program)
{
    // On success the caller receives a reference to a new table and has to release it or hand it
    // on, as RecreateHLSLProgram does with SetConstantTable.
    ID3DXConstantTable* table = nullptr;
    if (FAILED(
            D3DXGetShaderConstantTable(reinterpret_cast<const DWORD*>(program->GetCode()), &table)))
    {
        return nullptr;
    }
    return table;
}
} // namespace

NiD3DAsmVertexShaderPtr NiD3DHLSLProgramLoader::CreateVertexShader(const Source& source,
                                                                   const char* programName,
                                                                   const VertexSettings& settings)
{
    Compilation compilation(source);
    if (!Compile(compilation, true))
    {
        return nullptr;
    }
    NiD3DHLSLVertexShaderPtr program = new NiD3DHLSLVertexShader(GetRenderer());
    // The settings go in before MakeProgram, because that ends in FinishProgram, which should
    // receive a program with its usage, declaration and processing flag in place.
    ApplyVertexSettings(program, settings);
    return MakeProgram(program, programName, compilation);
}

NiD3DAsmPixelShaderPtr NiD3DHLSLProgramLoader::CreatePixelShader(const Source& source,
                                                                 const char* programName)
{
    Compilation compilation(source);
    if (!Compile(compilation, false))
    {
        return nullptr;
    }
    return MakeProgram(NiD3DHLSLPixelShaderPtr(new NiD3DHLSLPixelShader(GetRenderer())),
                       programName, compilation);
}

template <class THLSLProgram, class TAsmProgram>
bool NiD3DHLSLProgramLoader::RecreateHLSLProgram(TAsmProgram* program)
{
    // The cast yields null for a null program as well as for one of another class, so both are
    // refused before the device shader is touched.
    auto* hlsl = dynamic_cast<THLSLProgram*>(program);
    if (!hlsl || !RecreateDeviceShader(program))
    {
        return false;
    }
    // The new table replaces the old one, which is released. If the code holds no table, null is
    // stored and the call still succeeds, but setting constants by name then returns false.
    hlsl->SetConstantTable(HLSLTableOfCode(program));
    return true;
}

bool NiD3DHLSLProgramLoader::RecreateVertexShader(NiD3DAsmVertexShader* program)
{
    return RecreateHLSLProgram<NiD3DHLSLVertexShader>(program);
}

bool NiD3DHLSLProgramLoader::RecreatePixelShader(NiD3DAsmPixelShader* program)
{
    return RecreateHLSLProgram<NiD3DHLSLPixelShader>(program);
}

bool NiD3DHLSLProgramLoader::Compile(Compilation& compilation, bool vertex)
{
    if (!compilation.m_pcEntryPoint || compilation.m_pcEntryPoint[0] == '\0')
    {
        // Defaults are written back into the compilation, so MakeProgram later records the entry
        // point and profile really used. An empty string counts as not given, just like null.
        compilation.m_pcEntryPoint = "main";
    }
    if (!compilation.m_pcProfile || compilation.m_pcProfile[0] == '\0')
    {
        compilation.m_pcProfile = vertex ? D3DXGetVertexShaderProfile(GetD3DDevice())
                                         : D3DXGetPixelShaderProfile(GetD3DDevice());
    }
    ID3DXBuffer* shader = nullptr;
    ID3DXBuffer* errors = nullptr;
    HRESULT result;
    std::string path;
    // A non-null file name decides for the file, even when a buffer is also present. An empty name
    // is therefore not a buffer request: ResolveFile reports it and fails.
    if (compilation.m_pcFileName)
    {
        if (!ResolveFile(compilation.m_pcFileName, path))
        {
            return false;
        }
        result = D3DXCompileShaderFromFileA(HostPath(path).c_str(), nullptr, nullptr,
                                            compilation.m_pcEntryPoint, compilation.m_pcProfile,
                                            GetFlags(), &shader, &errors, &compilation.m_pkTable);
    }
    else
    {
        if (!CheckBuffer(compilation.m_pvBuffer, compilation.m_uiLength))
        {
            return false;
        }
        result = D3DXCompileShader(static_cast<const char*>(compilation.m_pvBuffer),
                                   compilation.m_uiLength, nullptr, nullptr,
                                   compilation.m_pcEntryPoint, compilation.m_pcProfile, GetFlags(),
                                   &shader, &errors, &compilation.m_pkTable);
    }
    if (FAILED(result) || !shader)
    {
        // A failed compilation must leave no table behind, since the callers return at once and
        // Compilation has no destructor to release one.
        if (compilation.m_pkTable)
        {
            compilation.m_pkTable->Release();
            compilation.m_pkTable = nullptr;
        }
        const std::string error = TakeErrorText(errors);
        if (compilation.m_pcFileName)
        {
            NiShaderCreator::ReportError(1, 0,
                                         "Failed to compile shader %s in file %s\nError: %s\n",
                                         compilation.m_pcEntryPoint, path.c_str(), error.c_str());
        }
        else
        {
            NiShaderCreator::ReportError(1, 0,
                                         "Failed to assemble shader %s from memory\nError: %s\n",
                                         compilation.m_pcEntryPoint, error.c_str());
        }
        return false;
    }
    // A successful compilation can still produce messages, such as warnings; they are dropped
    // without a report.
    if (errors)
    {
        errors->Release();
    }
    // TakeCode copies the bytes and releases the compiler's buffer, so shader must not be used
    // afterwards.
    compilation.m_kCode = TakeCode(shader);
    return true;
}

template <class TProgram>
NiRefPtr<TProgram> NiD3DHLSLProgramLoader::MakeProgram(NiRefPtr<TProgram> program,
                                                       const char* programName,
                                                       Compilation& compilation)
{
    program->SetEntryPoint(compilation.m_pcEntryPoint);
    program->SetShaderTarget(compilation.m_pcProfile);
    // This hands the compilation's reference to the program. The pointer left in the compilation
    // no longer owns anything and must not be released.
    program->SetConstantTable(compilation.m_pkTable);
    return FinishProgram(program, programName, compilation.m_pcFileName,
                         std::move(compilation.m_kCode));
}
