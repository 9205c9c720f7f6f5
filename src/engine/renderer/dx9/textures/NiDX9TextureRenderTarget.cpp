#include "engine/renderer/dx9/textures/NiDX9TextureRenderTarget.h"

NiRefPtr<NiDX9TextureRenderTarget> NiDX9TextureRenderTarget::Create(IDirect3DTexture9* texture,
                                                                    D3DFORMAT depthStencilFormat,
                                                                    IDirect3DDevice9* device)
{
    IDirect3DSurface9* surface = nullptr;
    if (!texture || !device || FAILED(texture->GetSurfaceLevel(0, &surface)))
    {
        return nullptr;
    }
    NiRefPtr<NiDX9TextureRenderTarget> target = new NiDX9TextureRenderTarget;
    if (!target->Take(texture, surface))
    {
        return nullptr;
    }
    target->CreateDepthSurface(device, depthStencilFormat);
    return target;
}

NiRefPtr<NiDX9TextureRenderTarget>
NiDX9TextureRenderTarget::CreateCubeFace(IDirect3DCubeTexture9* texture, D3DCUBEMAP_FACES face,
                                         NiDX9RenderTarget* shareWith, IDirect3DDevice9* device)
{
    IDirect3DSurface9* surface = nullptr;
    if (!texture || !device || FAILED(texture->GetCubeMapSurface(face, 0, &surface)))
    {
        return nullptr;
    }
    NiRefPtr<NiDX9TextureRenderTarget> target = new NiDX9TextureRenderTarget;
    if (!target->Take(texture, surface))
    {
        return nullptr;
    }
    IDirect3DSurface9* shared = shareWith ? shareWith->GetDepthStencilSurface() : nullptr;
    if (shared)
    {
        shared->AddRef();
        target->m_pkDepthStencilSurface = shared;
    }
    else
    {
        target->CreateDepthSurface(device, D3DFMT_D16);
    }
    return target;
}

NiDX9TextureRenderTarget::~NiDX9TextureRenderTarget()
{
    if (m_pkTexture)
    {
        m_pkTexture->Release();
    }
}

bool NiDX9TextureRenderTarget::Take(IDirect3DBaseTexture9* texture, IDirect3DSurface9* surface)
{
    texture->AddRef();
    m_pkTexture = texture;
    m_pkColorSurface = surface;
    return ReadColorSurface();
}

void NiDX9TextureRenderTarget::CreateDepthSurface(IDirect3DDevice9* device, D3DFORMAT format)
{
    if (FAILED(device->CreateDepthStencilSurface(m_uiWidth, m_uiHeight, format, D3DMULTISAMPLE_NONE,
                                                 0, TRUE, &m_pkDepthStencilSurface, nullptr)))
    {
        m_pkDepthStencilSurface = nullptr;
    }
}
