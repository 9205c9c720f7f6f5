/*
 * Finds or makes the renderer data of an engine texture and answers questions from it. The three
 * public calls all go through GetOrCreateData, which holds the renderer's texture lock while it
 * looks and creates; PrepareTextureForRendering then runs Update after that lock is released. The
 * binder keeps a reference to the device for its whole life but only a plain pointer to the
 * renderer, which must therefore outlive it.
 */
#include "engine/renderer/dx9/textures/NiDX9TextureBinder.h"

#include "engine/main/texture/NiSourceTexture.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/textures/NiDX9SourceTextureData.h"
#include "engine/system/NiEngineLock.h"
#include "platform/d3d9/D3D9.h"

NiDX9TextureBinder::NiDX9TextureBinder(NiDX9Renderer* renderer)
    : m_pkRenderer(renderer), m_pkDevice(renderer ? renderer->GetD3DDevice() : nullptr)
{
    if (m_pkDevice)
    {
        m_pkDevice->AddRef();
    }
}

NiDX9TextureBinder::~NiDX9TextureBinder()
{
    if (m_pkDevice)
    {
        m_pkDevice->Release();
    }
}

NiDX9TextureData* NiDX9TextureBinder::GetOrCreateData(NiTexture* texture, bool& created)
{
    created = false;
    if (!texture || !m_pkRenderer)
    {
        return nullptr;
    }
    // Lookup and creation share one lock, so two threads using the binder cannot both make data
    // for the same texture.
    NiEngineLockGuard guard(m_pkRenderer->GetTextureLock());
    if (auto* data = static_cast<NiDX9TextureData*>(texture->GetRendererData()))
    {
        return data;
    }
    auto* source = NiDynamicCast<NiSourceTexture>(texture);
    // Other kinds of texture must already have their data, as none is made for them here.
    if (!source)
    {
        return nullptr;
    }
    // Set before the attempt, so it is true even when Create returns null; callers test the data
    // first.
    created = true;
    return NiDX9SourceTextureData::Create(source, m_pkRenderer);
}

IDirect3DBaseTexture9*
NiDX9TextureBinder::PrepareTextureForRendering(NiTexture* texture, bool& changed, bool& mipmapped)
{
    changed = false;
    mipmapped = false;
    bool created = false;
    NiDX9TextureData* data = GetOrCreateData(texture, created);
    if (!data)
    {
        return nullptr;
    }
    changed = created;
    if (NiDX9SourceTextureData* source = data->GetAsSourceTexture())
    {
        if (!source->HasD3DTexture())
        {
            source->Update();
            changed = true;
        }
        else if (!static_cast<NiSourceTexture*>(texture)->GetStatic())
        {
            // Cheap when nothing changed, since Update compares revisions before converting.
            source->Update();
        }
    }
    mipmapped = data->GetLevels() > 1;
    return data->GetD3DTexture();
}

bool NiDX9TextureBinder::PrecacheTexture(NiTexture* texture)
{
    bool created = false;
    NiDX9TextureData* data = GetOrCreateData(texture, created);
    if (!data)
    {
        return false;
    }
    // Source data counts as ready even without a Direct3D texture.
    return data->GetAsRenderedTexture() ? data->HasD3DTexture() : true;
}

uint32_t NiDX9TextureBinder::GetTextureFormatCategory(NiTexture* texture)
{
    bool created = false;
    NiDX9TextureData* data = GetOrCreateData(texture, created);
    return data ? data->GetPixelFormat().GetFormat() : NO_FORMAT_CATEGORY;
}
