/*
 * Gives a rendered cube map its cube texture and a render target for each face. Create hands a new
 * object to the base's Finish, which chooses the format and size and then calls
 * RecreateDeviceObjects here. The same method rebuilds everything after a release, relying on the
 * size and format stored by Finish.
 */
#include "engine/renderer/dx9/textures/NiDX9RenderedCubeMapData.h"

#include "engine/main/texture/NiRenderedCubeMap.h"
#include "engine/renderer/NiD3DErrorName.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9DebugOutput.h"
#include "platform/d3d9/D3D9.h"

#include <memory>

NiDX9RenderedCubeMapData::NiDX9RenderedCubeMapData(NiRenderedCubeMap* cubeMap,
                                                   NiDX9Renderer* renderer)
    : NiDX9RenderedTextureData(cubeMap, renderer), m_pkCubeMap(cubeMap)
{
}

NiDX9RenderedCubeMapData* NiDX9RenderedCubeMapData::Create(NiRenderedCubeMap* cubeMap,
                                                           NiDX9Renderer* renderer)
{
    if (!cubeMap || !renderer || !renderer->GetD3DDevice())
    {
        return nullptr;
    }
    return Finish(
        std::unique_ptr<NiDX9RenderedCubeMapData>(new NiDX9RenderedCubeMapData(cubeMap, renderer)),
        NiDX9FormatSlots::TEX_RENDERTARGET_CUBE);
}

NiDX9RenderTarget* NiDX9RenderedCubeMapData::GetRenderTarget() const
{
    // Looked up at each call, so the result follows the cube map's current face; it is null while
    // the device objects are released.
    return GetFaceTarget(m_pkCubeMap->GetCurrentCubeFace());
}

NiDX9RenderTarget* NiDX9RenderedCubeMapData::GetFaceTarget(uint32_t face) const
{
    return face < FaceCount ? m_aspFaceTargets[face].Get() : nullptr;
}

bool NiDX9RenderedCubeMapData::RecreateDeviceObjects()
{
    ReleaseDeviceObjects();
    IDirect3DDevice9* device = m_pkRenderer->GetD3DDevice();
    // A cube texture takes a single edge length, so only the width is used.
    const HRESULT result =
        device->CreateCubeTexture(m_uiWidth, 1, D3DUSAGE_RENDERTARGET, m_eD3DFormat,
                                  D3DPOOL_DEFAULT, &m_pkD3DCubeTexture, nullptr);
    if (FAILED(result))
    {
        m_pkD3DCubeTexture = nullptr;
        NiDX9DebugOutput::Output("NiDX9RenderedCubeMapData::CreateSurf> Failed "
                                 "CreateImageSurface - %s",
                                 NiD3DErrorName(result));
        return false;
    }
    for (uint32_t face = 0; face < FaceCount; ++face)
    {
        // At face 0 the shared entry is still null, since the release above cleared it. Faces 1 to
        // 5 then receive face 0's target, so face 0 must be made first.
        m_aspFaceTargets[face] = NiDX9TextureRenderTarget::CreateCubeFace(
            m_pkD3DCubeTexture, static_cast<D3DCUBEMAP_FACES>(face), m_aspFaceTargets[0], device);
        if (!m_aspFaceTargets[face])
        {
            // Undoes a partial build: if face 3 fails, the targets of faces 0 to 2 and the cube
            // texture are released.
            ReleaseDeviceObjects();
            return false;
        }
    }
    return true;
}

void NiDX9RenderedCubeMapData::ReleaseDeviceObjects()
{
    for (NiDX9TextureRenderTargetPtr& target : m_aspFaceTargets)
    {
        // The targets go before the texture whose faces they draw into; entries that are already
        // null are skipped.
        ReleaseTarget(target);
    }
    ReleaseTexture(m_pkD3DCubeTexture);
}

NiDX9RenderedCubeMapData::~NiDX9RenderedCubeMapData()
{
    // The base's destructor releases only its own objects.
    ReleaseDeviceObjects();
}
