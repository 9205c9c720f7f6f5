#pragma once
// What the Direct3D 9 renderer offers its shader programs beyond the engine's
// renderer interface: its device, its render-state manager and the release
// of the device shaders it created for them. Its module loads Direct3D once,
// keeps the description of the machine's adapters and answers questions
// about formats.

#include "engine/main/render/NiRenderer.h"
#include "platform/d3d9/D3D9.h"

class NiD3DRenderState;
class NiDX9SystemInfo;

class NiDX9Renderer : public NiRenderer
{
public:
    virtual IDirect3DDevice9* GetD3DDevice() const = 0;
    virtual NiD3DRenderState* GetRenderState() const = 0;
    virtual void ReleaseVertexShader(IDirect3DVertexShader9* shader) = 0;
    virtual void ReleasePixelShader(IDirect3DPixelShader9* shader) = 0;

    // The renderer's frame-buffer format codes; 0 lets the renderer choose.
    enum FrameBufferFormat : uint32_t
    {
        FBFMT_UNKNOWN = 0,
        FBFMT_R8G8B8,
        FBFMT_A8R8G8B8,
        FBFMT_X8R8G8B8,
        FBFMT_R5G6B5,
        FBFMT_X1R5G5B5,
        FBFMT_A1R5G5B5,
        FBFMT_A4R4G4B4,
        FBFMT_R3G3B2,
        FBFMT_A8,
        FBFMT_A8R3G3B2,
        FBFMT_X4R4G4B4,
        FBFMT_NUM = FBFMT_X4R4G4B4
    };

    // The depth/stencil formats in the order of their depth/stencil index.
    static constexpr D3DFORMAT ms_aeDepthStencilFormats[9] = {
        D3DFMT_D16_LOCKABLE, D3DFMT_D32,           D3DFMT_D15S1,  D3DFMT_D24S8, D3DFMT_D24X8,
        D3DFMT_D24X4S4,      D3DFMT_D32F_LOCKABLE, D3DFMT_D24FS8, D3DFMT_D16};

    // 0 when the Direct3D object exists or was just made, -1 when the
    // library, its export or the object is missing. The library is loaded
    // once; the object is kept until ReleaseDirect3D.
    static int LoadDirect3D();
    // The kept Direct3D object, without a reference for the caller.
    static IDirect3D9* GetDirect3D();
    // The description of the adapters, built on the first call that finds
    // Direct3D; null (and tried again next time) while Direct3D is missing.
    static NiDX9SystemInfo* GetAdapterInfo();
    // Module start-up: the display formats to enumerate.
    static void StartupDirect3D();
    // Module shutdown: releases the Direct3D object, the description and the
    // library, and empties the display-format list.
    static void ReleaseDirect3D();

    static D3DFORMAT GetD3DFormat(uint32_t frameBufferFormat);
    static uint32_t GetFBFormat(D3DFORMAT format);
    // Depth and stencil bits; (0, 0) for other formats, the float ones too.
    static void GetDepthStencilBits(D3DFORMAT format, int& depthBits, int& stencilBits);
    // The format's position among the depth/stencil formats, 9 for others.
    static uint32_t GetDepthStencilIndex(D3DFORMAT format);
    // Bits per pixel: 0 for no format, vertex data and four-character codes,
    // -1 for formats the renderer does not know.
    static int GetFormatBitDepth(D3DFORMAT format);

protected:
    NiDX9Renderer() = default;
};
