/*
 * Creates, loads, converts, copies and draws to textures on the current renderer's Direct3D
 * device. The functions come in pairs: a device form returns a raw texture with one reference, and
 * an engine form passes that result to Wrap, which takes the reference over. Failures travel as
 * null through the whole chain, so a missing device or a refused file surfaces as a null engine
 * texture. StretchCopy and RenderScreenToTarget make no textures; they work on images the caller
 * already has.
 */
#include "graphicobjects/data/TextureUtilities.h"

#include "engine/main/scene/NiScreenSpaceCamera.h"
#include "engine/main/texture/NiRenderedTexture.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/textures/NiDX9Direct3DTexture.h"
#include "engine/renderer/dx9/textures/NiDX9TextureData.h"
#include "platform/d3d9/HeldSurface.h"
#include "platform/d3dx9/images/D3DX9Tex.h"
#include "platform/win32/FileSystem.h"

namespace {
IDirect3DDevice9* GetDevice()
{
    NiDX9Renderer* renderer = GetDeviceRenderer();
    return renderer ? renderer->GetD3DDevice() : nullptr;
}

// Wraps a Direct3D texture as an engine texture, handing the reference over;
// the texture is released when the wrap fails.
NiTexturePtr Wrap(IDirect3DTexture9* texture)
{
    NiDX9Renderer* renderer = GetDeviceRenderer();
    // Null is accepted so that callers can pass on the result of a failed load or creation
    // unchecked.
    if (!texture)
    {
        return nullptr;
    }
    // Without a renderer the result is null, but the release below still runs, so the caller's
    // reference is used up on every path.
    NiTexturePtr wrapped = renderer ? NiTexturePtr(renderer->WrapDeviceTexture(texture)) : nullptr;
    // The wrap holds its own reference.
    texture->Release();
    return wrapped;
}

// The top-level surface of any form.
IDirect3DTexture9* TextureOf(const StretchCopyImage& image)
{
    if (auto* engine = std::get_if<NiTexture*>(&image))
    {
        return GetDeviceTexture(*engine);
    }
    // An image that holds a surface gives null here; StretchCopy handles that form before it calls
    // this function.
    auto* device = std::get_if<IDirect3DTexture9*>(&image);
    return device ? *device : nullptr;
}
} // namespace

NiDX9Renderer* GetCurrentDX9Renderer()
{
    return dynamic_cast<NiDX9Renderer*>(NiRenderer::GetCurrentRenderer());
}

NiDX9Renderer* GetDeviceRenderer()
{
    NiDX9Renderer* renderer = GetCurrentDX9Renderer();
    return renderer && renderer->GetD3DDevice() ? renderer : nullptr;
}

IDirect3DDevice9* GetCurrentDevice()
{
    const NiDX9Renderer* renderer = GetCurrentDX9Renderer();
    return renderer ? renderer->GetD3DDevice() : nullptr;
}

IDirect3DTexture9* GetDeviceTexture(NiTexture* texture)
{
    // The static cast relies on the renderer data being of the Direct3D 9 kind, which holds while
    // that renderer made it.
    auto* data = texture ? static_cast<NiDX9TextureData*>(texture->GetRendererData()) : nullptr;
    IDirect3DBaseTexture9* base = data ? data->GetD3DTexture() : nullptr;
    // Cube and volume textures share the base interface, so the type is checked before the
    // downcast.
    return base && base->GetType() == D3DRTYPE_TEXTURE ? static_cast<IDirect3DTexture9*>(base)
                                                       : nullptr;
}

IDirect3DTexture9* LoadDeviceTextureFromFile(const WString& path)
{
    IDirect3DDevice9* device = GetDevice();
    if (!device)
    {
        return nullptr;
    }
    // The file form reports a refused file with its name to the log.
    IDirect3DTexture9* texture = nullptr;
    // The NONPOW2 defaults keep the file's size instead of rounding it to powers of two. Textures
    // in the managed pool are restored by Direct3D after a device reset, so they need no reload.
    if (FAILED(D3DXCreateTextureFromFileExA(
            device, platform::ToHostPath(path).c_str(), D3DX_DEFAULT_NONPOW2, D3DX_DEFAULT_NONPOW2,
            D3DX_DEFAULT, 0, D3DFMT_DXT3, D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr,
            nullptr, &texture)))
    {
        return nullptr;
    }
    return texture;
}

NiTexturePtr LoadTextureFromFile(const WString& path)
{
    return Wrap(LoadDeviceTextureFromFile(path));
}

IDirect3DTexture9* CreateDeviceTexture(uint32_t width, uint32_t height, bool fullMipChain,
                                       bool compressed)
{
    IDirect3DDevice9* device = GetDevice();
    IDirect3DTexture9* texture = nullptr;
    // Only sizes with both sides below 2 are refused: 1 x 1 fails, while 1 x 64 goes on to
    // Direct3D. A level count of 0 asks for the whole mip chain, 1 for the top level alone.
    if (!device || (width < 2 && height < 2) ||
        FAILED(D3DXCreateTexture(device, width, height, fullMipChain ? 0 : 1, 0,
                                 compressed ? D3DFMT_DXT3 : D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                                 &texture)))
    {
        return nullptr;
    }
    return texture;
}

NiTexturePtr CreateTexture(uint32_t width, uint32_t height)
{
    return Wrap(CreateDeviceTexture(width, height, false, false));
}

IDirect3DTexture9* ConvertDeviceTexture(bool compressed, IDirect3DTexture9* source,
                                        bool fullMipChain, uint32_t colorKey)
{
    D3DSURFACE_DESC desc;
    // The description of level 0 supplies the size of the new texture; a null source, as from an
    // engine texture without device data, ends here.
    if (!source || FAILED(source->GetLevelDesc(0, &desc)))
    {
        return nullptr;
    }
    IDirect3DTexture9* made =
        CreateDeviceTexture(desc.Width, desc.Height, fullMipChain, compressed);
    if (!made)
    {
        return nullptr;
    }
    const HeldSurface from(source, 0);
    const HeldSurface to(made, 0);
    // Both surfaces have the same size, so this converts the format without scaling. The key is
    // compared with its alpha: 0xFFFF00FF matches opaque magenta only.
    if (!from.Get() || !to.Get() ||
        FAILED(D3DXLoadSurfaceFromSurface(to.Get(), nullptr, nullptr, from.Get(), nullptr, nullptr,
                                          D3DX_DEFAULT, colorKey)))
    {
        // The new texture has no other owner yet, so its one reference must be given up here or it
        // would leak.
        made->Release();
        return nullptr;
    }
    return made;
}

NiTexturePtr ConvertTexture(NiTexture* source, bool fullMipChain, bool compressed,
                            uint32_t colorKey)
{
    // The source's device texture is only borrowed and is not released; Wrap consumes just the
    // newly made one.
    return Wrap(ConvertDeviceTexture(compressed, GetDeviceTexture(source), fullMipChain, colorKey));
}

NiTexturePtr CompressTexture(NiTexture* source, bool fullMipChain)
{
    return ConvertTexture(source, fullMipChain, true, 0);
}

bool StretchCopy(StretchCopyImage source, StretchCopyImage destination)
{
    IDirect3DDevice9* device = GetDevice();
    if (!device)
    {
        return false;
    }
    auto* sourceSurface = std::get_if<IDirect3DSurface9*>(&source);
    auto* destSurface = std::get_if<IDirect3DSurface9*>(&destination);
    // A surface is used directly, while either texture form is reduced to its level 0, so the two
    // sides may be of different forms.
    const HeldSurface from =
        sourceSurface ? HeldSurface(*sourceSurface) : HeldSurface(TextureOf(source), 0);
    const HeldSurface to =
        destSurface ? HeldSurface(*destSurface) : HeldSurface(TextureOf(destination), 0);
    // A pair of surfaces that Direct3D refuses to stretch between gives false, like a missing one.
    return from.Get() && to.Get() &&
           SUCCEEDED(device->StretchRect(from.Get(), nullptr, to.Get(), nullptr, D3DTEXF_LINEAR));
}

bool RenderScreenToTarget(NiScreenSpaceCamera* camera, NiRenderedTexture* target, bool restore)
{
    NiDX9Renderer* renderer = GetDeviceRenderer();
    // Switching the target comes last in the chain, so the earlier refusals leave the current
    // target untouched.
    if (!camera || !renderer || renderer->IsDeviceLost() || renderer->IsFrameOpen() ||
        !renderer->SetRenderTargetTexture(target))
    {
        return false;
    }
    camera->MatchRendererSize();
    // The scene is updated before drawing so that changes made to it since its last update show in
    // the image.
    if (NiAVObject* scene = camera->GetScene())
    {
        scene->Update(0.0f);
    }
    camera->ClearViewport(NiRenderer::CLEAR_BACKBUFFER | NiRenderer::CLEAR_ZBUFFER);
    camera->DrawScene();
    // Without restore the target stays set, and later drawing goes there too.
    if (restore)
    {
        renderer->SetRenderTargetTexture(nullptr);
    }
    return true;
}
