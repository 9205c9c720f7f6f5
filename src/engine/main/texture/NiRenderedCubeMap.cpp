/*
 * Builds a cube map only when its edge and renderer pass the checks and the renderer has made its
 * data, and guards the choice of current face.
 */
#include "engine/main/texture/NiRenderedCubeMap.h"

#include "engine/main/render/NiTextureRenderer.h"

NI_IMPLEMENT_CLASS(NiRenderedCubeMap, NiRenderedTexture);

NiRenderedCubeMapPtr NiRenderedCubeMap::Create(uint32_t edge, NiTextureRenderer* renderer,
                                               const FormatPreferences& prefs)
{
    if (!renderer || !IsPowerOfTwo(edge))
    {
        return nullptr;
    }
    NiRenderedCubeMapPtr cubeMap = new NiRenderedCubeMap(edge);
    cubeMap->m_kFormatPrefs = prefs;
    if (!renderer->CreateRenderedCubeMapData(cubeMap))
    {
        return nullptr;
    }
    return cubeMap;
}

void NiRenderedCubeMap::SetCurrentCubeFace(FaceID face)
{
    // The enum is unsigned, so this one test bounds it: 5 is stored, 6 leaves the earlier face.
    if (face < FACE_NUM)
    {
        m_eFace = face;
    }
}
