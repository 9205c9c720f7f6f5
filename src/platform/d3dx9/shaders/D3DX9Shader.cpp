/*
 * Implements the D3DX shader entry points over the HLSL compiler, the assembler and the token
 * stream readers. The memory and file variants differ only in how they obtain the source; both
 * then go through CompileText or AssembleText, which collect tokens and messages and let Finish
 * wrap them in buffers. The constant table is not passed along by the compiler: it is read back
 * from a comment block in the finished tokens, the same way as for stored code. The remaining
 * functions choose profile names from device capabilities or inspect a token stream.
 */
#include "platform/d3dx9/shaders/D3DX9Shader.h"

#include "platform/d3d9/shader/ShaderCommentBlocks.h"
#include "platform/d3d9/shader/ShaderOpcodeTable.h"
#include "platform/d3d9/shader/ShaderTokenTranslator.h"
#include "platform/d3dx9/D3DXMemoryBuffer.h"
#include "platform/d3dx9/shaders/HlslCompiler.h"
#include "platform/d3dx9/shaders/ShaderAssembler.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace {
// Source files larger than this are refused rather than read.
constexpr std::streamoff kMaxShaderSourceBytes = 16 << 20;

// Takes the size by seeking to the end, and seeks back before reading. A failed tellg gives a
// negative size and is refused; a file of exactly 16 MiB is still read.
bool ReadSourceFile(const char* fileName, std::string& text)
{
    std::ifstream file(fileName ? fileName : "", std::ios::binary);
    if (!file)
    {
        return false;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0 || size > kMaxShaderSourceBytes)
    {
        return false;
    }
    file.seekg(0);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

// Either output pointer may be null. Those given are set on success and on failure alike, so no
// stale pointer is left behind, and messages can accompany a successful result.
HRESULT Finish(bool ok, const std::vector<DWORD>& tokens, const std::string& errors,
               LPD3DXBUFFER* shader, LPD3DXBUFFER* errorBuffer)
{
    if (shader)
    {
        *shader = ok ? D3DXMemoryBuffer::FromTokens(tokens) : nullptr;
    }
    if (errorBuffer)
    {
        *errorBuffer = errors.empty() ? nullptr : D3DXMemoryBuffer::FromText(errors);
    }
    return ok ? D3D_OK : D3DXERR_INVALIDDATA;
}

// Macros are not supported: HLSL callers pass none.
bool RefuseMacros(const D3DXMACRO* defines, std::string& errors)
{
    // A macro list ends at an entry with a null name, so a list holding only that entry counts as
    // empty and is accepted.
    if (defines && defines->Name)
    {
        errors = "preprocessor definitions are not supported\n";
        return true;
    }
    return false;
}

HRESULT CompileText(std::string_view source, std::string_view fileName, const D3DXMACRO* defines,
                    const char* entryPoint, const char* profile, LPD3DXBUFFER* shader,
                    LPD3DXBUFFER* errorBuffer, LPD3DXCONSTANTTABLE* constantTable)
{
    std::vector<DWORD> tokens;
    std::string errors;
    // The macro check runs first and short-circuits, so after a refusal the compiler does not run
    // and errors holds just that message.
    const bool ok = !RefuseMacros(defines, errors) &&
                    HlslCompiler::Compile(source, fileName, entryPoint ? entryPoint : "main",
                                          profile ? profile : "", tokens, errors);
    if (constantTable)
    {
        *constantTable = nullptr;
        if (ok)
        {
            // The result is not examined: code without a constant table still compiles
            // successfully, and the caller then finds the table pointer null.
            D3DXGetShaderConstantTable(tokens.data(), constantTable);
        }
    }
    return Finish(ok, tokens, errors, shader, errorBuffer);
}

HRESULT AssembleText(std::string_view source, std::string_view fileName, const D3DXMACRO* defines,
                     LPD3DXBUFFER* shader, LPD3DXBUFFER* errorBuffer)
{
    std::vector<DWORD> tokens;
    std::string errors;
    const bool ok = !RefuseMacros(defines, errors) &&
                    ShaderAssembler::Assemble(source, fileName, tokens, errors);
    return Finish(ok, tokens, errors, shader, errorBuffer);
}

// The length comes from the caller, so the source needs no terminating zero.
std::string_view SourceView(const char* source, UINT length)
{
    return source ? std::string_view(source, length) : std::string_view();
}
} // namespace

HRESULT D3DXCompileShader(const char* source, UINT sourceLength, const D3DXMACRO* defines,
                          LPD3DXINCLUDE, const char* entryPoint, const char* profile, DWORD,
                          LPD3DXBUFFER* shader, LPD3DXBUFFER* errors,
                          LPD3DXCONSTANTTABLE* constantTable)
{
    if (!source || sourceLength == 0)
    {
        return D3DERR_INVALIDCALL;
    }
    return CompileText(SourceView(source, sourceLength), "memory", defines, entryPoint, profile,
                       shader, errors, constantTable);
}

HRESULT D3DXCompileShaderFromFileA(const char* fileName, const D3DXMACRO* defines, LPD3DXINCLUDE,
                                   const char* entryPoint, const char* profile, DWORD,
                                   LPD3DXBUFFER* shader, LPD3DXBUFFER* errors,
                                   LPD3DXCONSTANTTABLE* constantTable)
{
    std::string text;
    // A file that is too large gives the same result as one that cannot be opened, and in both
    // cases the output pointers are not written.
    if (!ReadSourceFile(fileName, text))
    {
        return D3DERR_NOTFOUND;
    }
    return CompileText(text, fileName, defines, entryPoint, profile, shader, errors, constantTable);
}

HRESULT D3DXAssembleShader(const char* source, UINT sourceLength, const D3DXMACRO* defines,
                           LPD3DXINCLUDE, DWORD, LPD3DXBUFFER* shader, LPD3DXBUFFER* errors)
{
    if (!source || sourceLength == 0)
    {
        return D3DERR_INVALIDCALL;
    }
    return AssembleText(SourceView(source, sourceLength), "memory", defines, shader, errors);
}

HRESULT D3DXAssembleShaderFromFileA(const char* fileName, const D3DXMACRO* defines, LPD3DXINCLUDE,
                                    DWORD, LPD3DXBUFFER* shader, LPD3DXBUFFER* errors)
{
    std::string text;
    if (!ReadSourceFile(fileName, text))
    {
        return D3DERR_NOTFOUND;
    }
    return AssembleText(text, fileName, defines, shader, errors);
}

HRESULT D3DXGetShaderConstantTable(const DWORD* function, LPD3DXCONSTANTTABLE* constantTable)
{
    if (!function || !constantTable)
    {
        return D3DERR_INVALIDCALL;
    }
    *constantTable = nullptr;
    std::vector<uint8_t> payload;
    bool found = false;
    std::string error;
    std::vector<ShaderConstant> constants;
    // A token pointer carries no length, so the search is given the maximum token count as its
    // limit. A stream that cannot be searched, one without the comment and one whose table does
    // not decode all give the same error.
    if (!FindShaderComment(function, kD3DShaderMaxTokens, kShaderConstantTableTag, payload, found,
                           error) ||
        !found || !ShaderConstantTable::Decode(payload, constants))
    {
        return D3DXERR_INVALIDDATA;
    }
    // The first token is the version; its high word is 0xFFFF for pixel shaders and 0xFFFE for
    // vertex shaders, so 0xFFFF0300 is ps_3_0.
    const DWORD version = function[0];
    *constantTable = new ShaderConstantTable((version & 0xFFFF0000) == 0xFFFF0000, version,
                                             std::move(constants));
    return D3D_OK;
}

const char* D3DXGetVertexShaderProfile(IDirect3DDevice9* device)
{
    D3DCAPS9 caps;
    if (!device || FAILED(device->GetDeviceCaps(&caps)))
    {
        return nullptr;
    }
    // The major version is the second-lowest byte: 0xFFFE0300 gives 3 and so "vs_3_0". Versions
    // above 3 also get "vs_3_0", and major 0, a device without vertex shaders, gives null.
    const DWORD major = (caps.VertexShaderVersion >> 8) & 0xFF;
    return major >= 3 ? "vs_3_0" : major == 2 ? "vs_2_0" : major == 1 ? "vs_1_1" : nullptr;
}

const char* D3DXGetPixelShaderProfile(IDirect3DDevice9* device)
{
    D3DCAPS9 caps;
    if (!device || FAILED(device->GetDeviceCaps(&caps)))
    {
        return nullptr;
    }
    const DWORD major = (caps.PixelShaderVersion >> 8) & 0xFF;
    const DWORD minor = caps.PixelShaderVersion & 0xFF;
    if (major >= 3)
    {
        return "ps_3_0";
    }
    if (major == 2)
    {
        return "ps_2_0";
    }
    if (major == 1)
    {
        // Only version 1 is told apart by its minor number: 0xFFFF0104 gives "ps_1_4", and minor 0
        // or 1 gives "ps_1_1".
        return minor >= 4 ? "ps_1_4" : minor >= 3 ? "ps_1_3" : minor == 2 ? "ps_1_2" : "ps_1_1";
    }
    return nullptr;
}

DWORD D3DXGetShaderVersion(const DWORD* function)
{
    return function ? function[0] : 0;
}

HRESULT D3DXGetShaderInputSemantics(const DWORD* function, D3DXSEMANTIC* semantics, UINT* count)
{
    if (!function || !count)
    {
        return D3DERR_INVALIDCALL;
    }
    // The inputs are found by translating the whole program, so a stream that does not translate
    // fails here even when only the count is wanted.
    TranslatedShader translated;
    std::string error;
    if (!TranslateShaderTokens(function, translated, error))
    {
        return D3DXERR_INVALIDDATA;
    }
    // count is output only and does not limit this loop. A caller first asks with semantics null,
    // then passes an array with room for that many entries.
    if (semantics)
    {
        for (size_t i = 0; i < translated.inputs.size(); ++i)
        {
            semantics[i] =
                D3DXSEMANTIC{translated.inputs[i].usage, translated.inputs[i].usageIndex};
        }
    }
    *count = static_cast<UINT>(translated.inputs.size());
    return D3D_OK;
}
