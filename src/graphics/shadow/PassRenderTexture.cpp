/*
 * Creates the device texture of a scene pass, wraps it for the engine and builds a render target
 * over it. A pass picks a format with FindFormat, makes a texture with CreateRenderTexture and
 * hands it to Attach. Around a device reset it calls Purge, then Restore with a fresh texture. The
 * engine texture survives that cycle while the target is dropped and rebuilt.
 */
#include "graphics/shadow/PassRenderTexture.h"

#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/textures/NiDX9Direct3DTexture.h"
#include "platform/d3dx9/D3DX9Math.h"

IDirect3DTexture9* PassRenderTexture::CreateRenderTexture(IDirect3DDevice9* device,
                                                          D3DFORMAT format, uint32_t width,
                                                          uint32_t height, HRESULT* result)
{
    IDirect3DTexture9* texture = nullptr;
    // A missing device is reported as an invalid call, so a caller reading the result sees a
    // failure code in that case too.
    const HRESULT answer = device
                               ? device->CreateTexture(width, height, 1, D3DUSAGE_RENDERTARGET,
                                                       format, D3DPOOL_DEFAULT, &texture, nullptr)
                               : D3DERR_INVALIDCALL;
    if (result)
    {
        *result = answer;
    }
    return SUCCEEDED(answer) ? texture : nullptr;
}

int32_t PassRenderTexture::FindFormat(const NiDX9Renderer& renderer,
                                      std::span<const D3DFORMAT> formats)
{
    IDirect3D9* direct3D = NiDX9Renderer::GetDirect3D();
    D3DDISPLAYMODE mode{};
    if (!direct3D || FAILED(direct3D->GetAdapterDisplayMode(renderer.GetAdapter(), &mode)))
    {
        return -1;
    }
    // The order of the list decides: if the first format is refused and the second accepted, the
    // answer is 1.
    for (size_t i = 0; i < formats.size(); ++i)
    {
        if (SUCCEEDED(direct3D->CheckDeviceFormat(renderer.GetAdapter(), renderer.GetDeviceType(),
                                                  mode.Format, D3DUSAGE_RENDERTARGET,
                                                  D3DRTYPE_TEXTURE, formats[i])))
        {
            return int32_t(i);
        }
    }
    return -1;
}

D3DMATRIX PassRenderTexture::ViewProjection(const NiDX9Renderer& renderer)
{
    D3DXMATRIX viewProj;
    const D3DXMATRIX view(renderer.GetViewMatrix());
    const D3DXMATRIX projection(renderer.GetProjectionMatrix());
    // View comes first because Direct3D multiplies row vectors from the left: a point goes through
    // the view, then the projection.
    D3DXMatrixMultiply(&viewProj, &view, &projection);
    return viewProj;
}

D3DMATRIX PassRenderTexture::ShaderMatrix(const D3DMATRIX& matrix)
{
    const D3DXMATRIX plain(matrix);
    D3DXMATRIX handed;
    D3DXMatrixTranspose(&handed, &plain);
    return handed;
}

D3DFORMAT PassRenderTexture::DepthStencilFormat(IDirect3DDevice9* device)
{
    IDirect3DSurface9* surface = nullptr;
    if (!device || FAILED(device->GetDepthStencilSurface(&surface)) || !surface)
    {
        return D3DFMT_UNKNOWN;
    }
    D3DSURFACE_DESC desc{};
    const bool described = SUCCEEDED(surface->GetDesc(&desc));
    // GetDepthStencilSurface added a reference, which must be given back even when GetDesc fails.
    // The description is a plain copy and stays valid afterwards.
    surface->Release();
    return described ? desc.Format : D3DFMT_UNKNOWN;
}

bool PassRenderTexture::MakeTarget(NiDX9Renderer& renderer, IDirect3DTexture9* texture)
{
    IDirect3DDevice9* device = renderer.GetD3DDevice();
    m_spTarget = NiDX9TextureRenderTarget::Create(texture, DepthStencilFormat(device), device);
    return m_spTarget != nullptr;
}

bool PassRenderTexture::Attach(NiDX9Renderer& renderer, IDirect3DTexture9* texture)
{
    // The old texture and target go first, so a null or failed texture leaves this object empty,
    // not holding the previous pair.
    Release();
    if (!texture)
    {
        return false;
    }
    m_spTexture = NiTexturePtr(renderer.WrapDeviceTexture(texture));
    const bool made = m_spTexture && MakeTarget(renderer, texture);
    // The caller's reference ends here on success and failure alike, so the caller must not
    // release the texture again.
    texture->Release();
    if (!made)
    {
        Release();
    }
    return made;
}

void PassRenderTexture::Purge(NiDX9Renderer* renderer)
{
    if (renderer && m_spTexture)
    {
        renderer->PurgeTexture(m_spTexture);
    }
    // Default-pool resources must be gone before a device can be reset, so the target is dropped
    // even without a renderer. m_spTexture stays for Restore to refill.
    m_spTarget = nullptr;
}

bool PassRenderTexture::Restore(NiDX9Renderer& renderer, IDirect3DTexture9* texture)
{
    if (!texture)
    {
        return false;
    }
    // Needs the engine texture of an earlier Attach. Unlike there, a failure keeps m_spTexture, so
    // Restore can be tried again with another texture.
    const bool made =
        renderer.RewrapDeviceTexture(m_spTexture, texture) && MakeTarget(renderer, texture);
    texture->Release();
    return made;
}

void PassRenderTexture::Release()
{
    m_spTarget = nullptr;
    m_spTexture = nullptr;
}
