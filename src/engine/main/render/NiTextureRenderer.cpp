/*
 * Tracks the current renderer and drops the renderer data of the listed textures.
 */
#include "engine/main/render/NiTextureRenderer.h"

#include "engine/main/texture/NiTexture.h"

NiTextureRenderer* NiTextureRenderer::ms_pkCurrent = nullptr;

NiTextureRenderer::~NiTextureRenderer()
{
    // A renderer that is not current leaves the current one in place.
    if (ms_pkCurrent == this)
    {
        ms_pkCurrent = nullptr;
    }
}

void NiTextureRenderer::PurgeAllTextureData()
{
    for (NiTexture* texture = NiTexture::GetListHead(); texture; texture = texture->GetListNext())
    {
        texture->SetRendererData(nullptr);
    }
}
