/*
 * Describes a Direct3D texture made elsewhere, shares its ownership through one reference, copies
 * its size to the engine texture and stores itself there.
 */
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
    // Taken only once the description has succeeded: on the earlier return m_pkD3DTexture is still
    // null, so the destructor has no reference to give back.
    d3dTexture->AddRef();
    data->m_pkD3DTexture = d3dTexture;
    texture->SetSize(data->GetWidth(), data->GetHeight());
    return HandTo(texture, std::move(data));
}

NiDX9Direct3DTextureData::~NiDX9Direct3DTextureData()
{
    ReleaseTexture(m_pkD3DTexture);
}
