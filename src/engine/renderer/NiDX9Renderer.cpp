#include "engine/renderer/NiDX9Renderer.h"

#include "engine/renderer/NiDX9DisplayFormatList.h"
#include "engine/renderer/NiDX9ImageDecoder.h"
#include "engine/renderer/NiDX9SystemInfo.h"
#include "platform/d3d9/D3D9Formats.h"
#include "platform/d3d9/Direct3D9Module.h"
#include "platform/d3dx9/D3DXImageDecoderLink.h"

#include <memory>

namespace {

// The Direct3D library, its creation export, the kept Direct3D object and the
// adapter description, shared by every renderer of the process.
struct NiDX9Direct3DState
{
    const void* module = nullptr;
    Direct3D9Module::CreateFunction create = nullptr;
    IDirect3D9* direct3D = nullptr;
    std::unique_ptr<NiDX9SystemInfo> systemInfo;
};

NiDX9Direct3DState& Direct3DState()
{
    static NiDX9Direct3DState state;
    return state;
}

// Loads the library and finds its export once; false while either is missing.
bool NiDX9FindDirect3DExport()
{
    NiDX9Direct3DState& state = Direct3DState();
    if (!state.module)
    {
        state.module = Direct3D9Module::Load("D3D9.DLL");
    }
    if (state.module && !state.create)
    {
        state.create = Direct3D9Module::Export(state.module, "Direct3DCreate9");
    }
    return state.create != nullptr;
}

constexpr D3DFORMAT kNiDX9FrameBufferFormats[NiDX9Renderer::FBFMT_NUM + 1] = {
    D3DFMT_UNKNOWN, D3DFMT_R8G8B8,   D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8,
    D3DFMT_R5G6B5,  D3DFMT_X1R5G5B5, D3DFMT_A1R5G5B5, D3DFMT_A4R4G4B4,
    D3DFMT_R3G3B2,  D3DFMT_A8,       D3DFMT_A8R3G3B2, D3DFMT_X4R4G4B4};

} // namespace

int NiDX9Renderer::LoadDirect3D()
{
    NiDX9Direct3DState& state = Direct3DState();
    if (!state.direct3D && NiDX9FindDirect3DExport())
    {
        state.direct3D = state.create(D3D_SDK_VERSION);
    }
    return state.direct3D ? 0 : -1;
}

IDirect3D9* NiDX9Renderer::GetDirect3D()
{
    return Direct3DState().direct3D;
}

NiDX9SystemInfo* NiDX9Renderer::GetAdapterInfo()
{
    NiDX9Direct3DState& state = Direct3DState();
    if (state.systemInfo || !NiDX9FindDirect3DExport())
    {
        return state.systemInfo.get();
    }
    IDirect3D9* direct3D = state.create(D3D_SDK_VERSION);
    if (direct3D)
    {
        state.systemInfo =
            std::make_unique<NiDX9SystemInfo>(direct3D, NiDX9DisplayFormatList::GetFormats());
        direct3D->Release();
    }
    return state.systemInfo.get();
}

void NiDX9Renderer::StartupDirect3D()
{
    NiDX9DisplayFormatList::AddDefaults();
    // D3DX reads TGA and BMP texture files through the engine's readers.
    D3DXSetImageDecoder(&NiDX9ImageDecoder::Get());
}

void NiDX9Renderer::ReleaseDirect3D()
{
    NiDX9Direct3DState& state = Direct3DState();
    if (state.direct3D)
    {
        state.direct3D->Release();
    }
    // The built-in library needs no unloading; forgetting it loads it again.
    state = NiDX9Direct3DState{};
    NiDX9DisplayFormatList::Clear();
    D3DXSetImageDecoder(nullptr);
}

D3DFORMAT NiDX9Renderer::GetD3DFormat(uint32_t frameBufferFormat)
{
    return frameBufferFormat <= FBFMT_NUM ? kNiDX9FrameBufferFormats[frameBufferFormat]
                                          : D3DFMT_UNKNOWN;
}

uint32_t NiDX9Renderer::GetFBFormat(D3DFORMAT format)
{
    for (uint32_t code = 1; code <= FBFMT_NUM; ++code)
    {
        if (kNiDX9FrameBufferFormats[code] == format)
        {
            return code;
        }
    }
    return FBFMT_UNKNOWN;
}

void NiDX9Renderer::GetDepthStencilBits(D3DFORMAT format, int& depthBits, int& stencilBits)
{
    struct Bits
    {
        int depth;
        int stencil;
    };
    Bits bits{0, 0};
    switch (format)
    {
    case D3DFMT_D16_LOCKABLE:
    case D3DFMT_D16:
        bits = {16, 0};
        break;
    case D3DFMT_D32:
        bits = {32, 0};
        break;
    case D3DFMT_D15S1:
        bits = {15, 1};
        break;
    case D3DFMT_D24S8:
        bits = {24, 8};
        break;
    case D3DFMT_D24X8:
        bits = {24, 0};
        break;
    case D3DFMT_D24X4S4:
        bits = {24, 4};
        break;
    default:
        break;
    }
    depthBits = bits.depth;
    stencilBits = bits.stencil;
}

uint32_t NiDX9Renderer::GetDepthStencilIndex(D3DFORMAT format)
{
    uint32_t index = 0;
    while (index < std::size(ms_aeDepthStencilFormats) && ms_aeDepthStencilFormats[index] != format)
    {
        ++index;
    }
    return index;
}

int NiDX9Renderer::GetFormatBitDepth(D3DFORMAT format)
{
    if (format == D3DFMT_UNKNOWN || format == D3DFMT_VERTEXDATA || D3DFormatIsFourCC(format))
    {
        return 0;
    }
    const UINT bits = D3DFormatBitsPerPixel(format);
    return bits ? static_cast<int>(bits) : -1;
}
