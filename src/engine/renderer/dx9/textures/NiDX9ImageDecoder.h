#pragma once
// Decodes the TGA and BMP files the D3DX texture loader does not read itself,
// with the engine's image readers. The renderer module installs it while
// Direct3D is started.

#include "platform/d3dx9/images/D3DXImageDecoderLink.h"

class NiDX9ImageDecoder : public D3DXImageDecoderLink
{
public:
    static NiDX9ImageDecoder& Get();

    bool Decode(const void* data, size_t size, D3DXDecodedImage& image) override;
};
