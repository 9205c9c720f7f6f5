#pragma once
// Encodes an ARGB image as the bytes of an image file: BMP and TGA written
// here, PNG through libpng, JPEG through libjpeg (quality 90), DDS through the
// DDS writer. Touches no device, so any thread may encode.

#include "platform/d3dx9/images/ArgbImage.h"
#include "platform/d3dx9/images/D3DX9Tex.h"

#include <cstdint>
#include <vector>

class ImageFileEncoder
{
public:
    // With alpha, the formats that carry it (BMP, TGA, PNG, DDS) keep the
    // image's alpha; otherwise every file is opaque. JPEG has no alpha.
    // Fails for an empty image, an unknown format or an image the encoder refuses.
    static HRESULT Encode(const ArgbImage& image, D3DXIMAGE_FILEFORMAT format, bool withAlpha,
                          std::vector<uint8_t>& bytes);

private:
    static void EncodeBmp(const ArgbImage& image, bool withAlpha, std::vector<uint8_t>& bytes);
    static void EncodeTga(const ArgbImage& image, bool withAlpha, std::vector<uint8_t>& bytes);
    static bool EncodePng(const ArgbImage& image, bool withAlpha, std::vector<uint8_t>& bytes);
    static bool EncodeJpeg(const ArgbImage& image, std::vector<uint8_t>& bytes);
};
