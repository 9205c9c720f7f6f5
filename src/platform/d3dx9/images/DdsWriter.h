#pragma once
// A 2D texture written as a DDS file: the header, then every level's rows
// packed. A8R8G8B8, X8R8G8B8 and the DXT formats are written.

#include "platform/d3d9/D3D9.h"
#include "platform/d3dx9/images/ArgbImage.h"

#include <cstdint>
#include <vector>

class DdsWriter
{
public:
    // The file's bytes; fails for a format it does not write or a level it cannot lock.
    static HRESULT Encode(IDirect3DTexture9* texture, std::vector<uint8_t>& bytes);
    // One image as a single-level A8R8G8B8 file, or X8R8G8B8 without alpha.
    static void EncodeImage(const ArgbImage& image, bool withAlpha, std::vector<uint8_t>& bytes);
};
