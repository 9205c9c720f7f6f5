#pragma once
// PNG files for the D3DX texture loaders, read by libpng into A8R8G8B8 pixels.

#include "platform/d3dx9/images/D3DXImageDecoderLink.h"

#include <cstddef>

class PngDecoder
{
public:
    // The largest image read, in pixels a side: a small file cannot ask for
    // more than 64 MiB of pixels.
    static constexpr UINT kMaxSide = 4096;

    static bool HasSignature(const void* data, size_t size);
    // False for a damaged file or one beyond the size limit.
    static bool Decode(const void* data, size_t size, D3DXDecodedImage& image);
};
