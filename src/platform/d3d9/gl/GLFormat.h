#pragma once
// How a Direct3D format is stored in OpenGL: the internal format, the
// client layout that matches Direct3D's bytes in memory, and the swizzle
// that gives the channels Direct3D's meaning (luminance, alpha only, an
// unused alpha reading as one).

#include "platform/d3d9/D3D9Types.h"

#include <array>

struct GLFormat
{
    unsigned internalFormat = 0;
    unsigned format = 0; // 0 for block-compressed formats
    unsigned type = 0;
    std::array<int, 4> swizzle{};
    bool depth = false;
};

// False when the layer cannot keep the format in a texture.
bool GLFormatFor(D3DFORMAT format, GLFormat& out);
