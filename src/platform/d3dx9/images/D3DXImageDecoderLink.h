#pragma once
// Decodes the image files the platform does not read itself (TGA, BMP). The
// engine's image readers do it; the renderer module installs them here, since
// the platform lies below the engine.

#include "platform/d3d9/D3D9Types.h"

#include <cstddef>
#include <vector>

struct D3DXDecodedImage
{
    UINT width = 0;
    UINT height = 0;
    bool hasAlpha = false;
    // A8R8G8B8 pixels, top row first.
    std::vector<DWORD> pixels;
};

class D3DXImageDecoderLink
{
public:
    virtual ~D3DXImageDecoderLink() = default;
    // False when the bytes are no image the decoder reads.
    virtual bool Decode(const void* data, size_t size, D3DXDecodedImage& image) = 0;
};

// The installed decoder, or null. The caller keeps it alive while installed.
void D3DXSetImageDecoder(D3DXImageDecoderLink* decoder);
D3DXImageDecoderLink* D3DXGetImageDecoder();
