#include "engine/renderer/dx9/textures/NiDX9Direct3DTextureData.h"

#include "engine/renderer/dx9/textures/NiDX9Direct3DTexture.h"
#include "platform/d3d9/D3D9.h"

#include <memory>

NiDX9Direct3DTextureData* NiDX9Direct3DTextureData::Create(NiDX9Direct3DTexture* texture,
                                                           NiDX9Renderer* renderer,
                                                           IDirect3DBaseTexture9* d3dTexture)
{
    if (!texture)
    {
        return nullptr;
    }
    auto data =
        std::unique_ptr<NiDX9Direct3DTextureData>(new NiDX9Direct3DTextureData(texture, renderer));
    if (!data->InitializeFromD3DTexture(d3dTexture))
    {
        return nullptr;
    }
    d3dTexture->AddRef();
    data->m_pkD3DTexture = d3dTexture;
    texture->SetSize(data->GetWidth(), data->GetHeight());
    NiDX9Direct3DTextureData* created = data.get();
    texture->SetRendererData(std::move(data));
    return created;
}

NiDX9Direct3DTextureData::~NiDX9Direct3DTextureData()
{
    if (m_pkD3DTexture)
    {
        UnbindFromStages(m_pkD3DTexture);
        m_pkD3DTexture->Release();
    }
}
