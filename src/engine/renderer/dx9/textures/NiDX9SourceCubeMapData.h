#pragma once
// The renderer data of a cube map: six square faces of one edge, level count
// and layout, converted and uploaded into a managed cube texture. When any
// face cannot be shown, every face shows the cube-face replacement image.

#include "engine/renderer/dx9/textures/NiDX9SourceTextureData.h"

#include <array>

class NiSourceCubeMap;

class NiDX9SourceCubeMapData : public NiDX9SourceTextureData
{
public:
    // New data stored in the cube map; null when the device takes no cube
    // format or the cube texture cannot be made.
    static NiDX9SourceCubeMapData* Create(NiSourceCubeMap* cubeMap, NiDX9Renderer* renderer);

    void Update() override;

private:
    using Faces = std::array<NiPixelDataPtr, 6>;

    NiDX9SourceCubeMapData(NiTexture* texture, NiDX9Renderer* renderer)
        : NiDX9SourceTextureData(texture, renderer)
    {
    }

    bool CreateFromFaces(NiSourceCubeMap& cubeMap);
    // Converts the faces to the data's layout; false when one fails.
    bool ConvertFaces(const Faces& faces, Faces& converted) const;
    void CopyFace(uint32_t face, const NiPixelData& pixels);

    std::array<uint32_t, 6> m_auiFaceRevID{};
};
