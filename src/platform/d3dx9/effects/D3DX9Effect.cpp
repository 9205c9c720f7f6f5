/*
 * Builds effects and effect compilers from a file or a block of memory. Files pass through
 * ReadEffectFile, which splices includes into text; memory input skips that step. Both then reach
 * MakeEffect or MakeCompiler, which share LoadData to turn compiled or textual input into
 * EffectData. Content that is refused comes back as D3DXERR_INVALIDDATA with a message, built by
 * RefuseEffect.
 */
#include "platform/d3dx9/effects/D3DX9Effect.h"

#include "platform/d3dx9/D3DXMemoryBuffer.h"
#include "platform/d3dx9/effects/D3DXEffect.h"
#include "platform/d3dx9/effects/D3DXEffectCompiler.h"
#include "platform/d3dx9/effects/EffectIncludes.h"
#include "platform/d3dx9/effects/FxCompiler.h"
#include "platform/d3dx9/effects/FxParser.h"
#include "platform/d3dx9/effects/FxoCodec.h"

#include <filesystem>

namespace {
// A null errorBuffer drops the message but not the failure code, so callers can return this result
// directly.
HRESULT RefuseEffect(const std::string& errors, LPD3DXBUFFER* errorBuffer)
{
    if (errorBuffer)
    {
        *errorBuffer = D3DXMemoryBuffer::FromText(errors);
    }
    return D3DXERR_INVALIDDATA;
}

// The bytes of an effect file; an effect's text gets the includes of the
// file's folder spliced in.
HRESULT ReadEffectFile(const char* fileName, std::vector<uint8_t>& bytes, LPD3DXBUFFER* errors)
{
    std::string text;
    if (!fileName || !EffectIncludes::ReadWhole(fileName, text))
    {
        return D3DERR_NOTFOUND;
    }
    bytes.assign(text.begin(), text.end());
    // Compiled bytes go back untouched, since include expansion applies to text alone.
    if (FxoCodec::IsCompiled(bytes.data(), bytes.size()))
    {
        return D3D_OK;
    }
    std::string expanded;
    std::string error;
    // Includes are looked up from the effect file's own folder, not from the working directory.
    if (!EffectIncludes::Expand(std::filesystem::path(fileName).parent_path(), text, expanded,
                                error))
    {
        return RefuseEffect(std::string(fileName) + "(1): " + error + "\n", errors);
    }
    bytes.assign(expanded.begin(), expanded.end());
    return D3D_OK;
}

// The effect's data from its compiled form or its text.
HRESULT LoadData(const uint8_t* bytes, size_t size, const std::string& fileName,
                 const D3DXMACRO* defines, EffectData& data, LPD3DXBUFFER* errorBuffer)
{
    // Cleared first, so a successful load leaves the caller a null buffer and not an old pointer.
    if (errorBuffer)
    {
        *errorBuffer = nullptr;
    }
    // A macro list ends at an entry with a null Name, so a list holding just that entry counts as
    // empty and passes.
    if (defines && defines->Name)
    {
        return RefuseEffect(fileName + "(1): preprocessor definitions are not supported\n",
                            errorBuffer);
    }
    std::string errors;
    if (FxoCodec::IsCompiled(bytes, size))
    {
        if (!FxoCodec::Decode(std::vector<uint8_t>(bytes, bytes + size), data, errors))
        {
            return RefuseEffect(fileName + "(1): " + errors + "\n", errorBuffer);
        }
        return D3D_OK;
    }
    // The view is bounded by size, so the text needs no terminating zero.
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    // Build's errors are passed on as they stand, without the file prefix put before Decode's.
    return FxCompiler::Build(text, fileName, data, errors) ? D3D_OK
                                                           : RefuseEffect(errors, errorBuffer);
}

HRESULT MakeEffect(IDirect3DDevice9* device, const uint8_t* bytes, size_t size,
                   const std::string& fileName, const D3DXMACRO* defines, LPD3DXEFFECT* effect,
                   LPD3DXBUFFER* errors)
{
    if (!device || !effect)
    {
        return D3DERR_INVALIDCALL;
    }
    *effect = nullptr;
    EffectData data;
    const HRESULT hr = LoadData(bytes, size, fileName, defines, data, errors);
    if (FAILED(hr))
    {
        return hr;
    }
    // Data that loads can still fail here, because Create has the device make the shaders of the
    // passes.
    std::string error;
    *effect = D3DXEffect::Create(device, std::move(data), error);
    return *effect ? D3D_OK : RefuseEffect(fileName + "(1): " + error + "\n", errors);
}

// Needs no device and creates no shaders, so it can accept an effect whose shaders a device would
// refuse in MakeEffect.
HRESULT MakeCompiler(const uint8_t* bytes, size_t size, const std::string& fileName,
                     const D3DXMACRO* defines, LPD3DXEFFECTCOMPILER* compiler, LPD3DXBUFFER* errors)
{
    if (!compiler)
    {
        return D3DERR_INVALIDCALL;
    }
    *compiler = nullptr;
    EffectData data;
    const HRESULT hr = LoadData(bytes, size, fileName, defines, data, errors);
    if (SUCCEEDED(hr))
    {
        *compiler = new D3DXEffectCompiler(std::move(data));
    }
    return hr;
}
} // namespace

HRESULT D3DXCreateEffectFromFileA(IDirect3DDevice9* device, const char* fileName,
                                  const D3DXMACRO* defines, LPD3DXINCLUDE, DWORD,
                                  LPD3DXEFFECTPOOL pool, LPD3DXEFFECT* effect, LPD3DXBUFFER* errors)
{
    // Checked before the file is read, so a pool fails the call whatever the file holds.
    if (pool)
    {
        return D3DERR_INVALIDCALL;
    }
    std::vector<uint8_t> bytes;
    const HRESULT read = ReadEffectFile(fileName, bytes, errors);
    if (FAILED(read))
    {
        return read;
    }
    // A null fileName has already failed in ReadEffectFile, so converting it to std::string is
    // valid here.
    return MakeEffect(device, bytes.data(), bytes.size(), fileName, defines, effect, errors);
}

HRESULT D3DXCreateEffect(IDirect3DDevice9* device, const void* data, UINT length,
                         const D3DXMACRO* defines, LPD3DXINCLUDE, DWORD, LPD3DXEFFECTPOOL pool,
                         LPD3DXEFFECT* effect, LPD3DXBUFFER* errors)
{
    if (!data || pool)
    {
        return D3DERR_INVALIDCALL;
    }
    // "memory" takes the place of the file name in messages, as in "memory(1): ...".
    return MakeEffect(device, static_cast<const uint8_t*>(data), length, "memory", defines, effect,
                      errors);
}

HRESULT D3DXCreateEffectCompilerFromFileA(const char* fileName, const D3DXMACRO* defines,
                                          LPD3DXINCLUDE, DWORD, LPD3DXEFFECTCOMPILER* compiler,
                                          LPD3DXBUFFER* errors)
{
    std::vector<uint8_t> bytes;
    const HRESULT read = ReadEffectFile(fileName, bytes, errors);
    if (FAILED(read))
    {
        return read;
    }
    return MakeCompiler(bytes.data(), bytes.size(), fileName, defines, compiler, errors);
}

HRESULT D3DXCreateEffectCompiler(const char* data, UINT length, const D3DXMACRO* defines,
                                 LPD3DXINCLUDE, DWORD, LPD3DXEFFECTCOMPILER* compiler,
                                 LPD3DXBUFFER* errors)
{
    if (!data)
    {
        return D3DERR_INVALIDCALL;
    }
    // The length alone bounds the text, and compiled bytes are accepted here too, since LoadData
    // decides by content.
    return MakeCompiler(reinterpret_cast<const uint8_t*>(data), length, "memory", defines, compiler,
                        errors);
}
