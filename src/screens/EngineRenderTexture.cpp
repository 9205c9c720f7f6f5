#include "screens/EngineRenderTexture.h"

#include "engine/main/texture/NiTexture.h"
#include "engine/renderer/dx9/textures/NiDX9TextureData.h"
#include "platform/d3d9/D3D9.h"

IDirect3DTexture9* EngineRenderTexture::GetDeviceTexture() const
{
    const auto* data =
        m_texture ? dynamic_cast<const NiDX9TextureData*>(m_texture->GetRendererData()) : nullptr;
    return data ? dynamic_cast<IDirect3DTexture9*>(data->GetD3DTexture()) : nullptr;
}
