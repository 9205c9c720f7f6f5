/*
 * Decodes a BMP or TGA image held in memory into 32-bit pixels with alpha in the top byte. Decode
 * picks a reader from the first two bytes, converts what it reads to RGBA and repacks each pixel
 * into the caller's image, which stays untouched on failure.
 */
#include "engine/renderer/dx9/textures/NiDX9ImageDecoder.h"

#include "engine/main/image/NiBmpFileReader.h"
#include "engine/main/image/NiFullImageHandler.h"
#include "engine/main/image/NiMemoryFile.h"
#include "engine/main/image/NiTgaFileReader.h"

#include <cstdint>
#include <limits>
#include <memory>

NiDX9ImageDecoder& NiDX9ImageDecoder::Get()
{
    static NiDX9ImageDecoder decoder;
    return decoder;
}

bool NiDX9ImageDecoder::Decode(const void* data, size_t size, D3DXDecodedImage& image)
{
    // Two bytes are needed for the signature test below, and the memory file takes a 32-bit size,
    // so a larger one would be cut short by the cast.
    if (!data || size < 2 || size > std::numeric_limits<uint32_t>::max())
    {
        return false;
    }
    // BMP files start with "BM"; TGA files have no signature.
    const auto* bytes = static_cast<const uint8_t*>(data);
    std::unique_ptr<NiImageFileReader> reader;
    if (bytes[0] == 'B' && bytes[1] == 'M')
    {
        reader = std::make_unique<NiBmpFileReader>();
    }
    else
    {
        reader = std::make_unique<NiTgaFileReader>();
    }
    NiMemoryFile file(data, static_cast<uint32_t>(size));
    NiPixelDataPtr source = reader->ReadFile(file, nullptr);
    if (!source)
    {
        return false;
    }
    NiFullImageHandlerPtr handler = new NiFullImageHandler;
    NiPixelDataPtr rgba = handler->ConvertImage(source, NiPixelLayout::RGBA32, nullptr, false);
    if (!rgba)
    {
        return false;
    }
    image.width = rgba->GetWidth();
    image.height = rgba->GetHeight();
    // Asked of the source, since the converted pixels have an alpha channel whether or not the
    // file had one.
    image.hasAlpha = source->GetPixelFormat().GetAlphaMask() != 0;
    image.pixels.resize(size_t(image.width) * image.height);
    const uint32_t rowSize = rgba->GetRowSize();
    for (uint32_t y = 0; y < image.height; ++y)
    {
        const uint8_t* row = rgba->GetPixels() + size_t(y) * rowSize;
        for (uint32_t x = 0; x < image.width; ++x)
        {
            const uint8_t* pixel = row + size_t(x) * 4;
            // The bytes arrive as R, G, B, A and leave as one ARGB value: 0x11, 0x22, 0x33, 0xFF
            // become 0xFF112233.
            image.pixels[size_t(y) * image.width + x] = (DWORD(pixel[3]) << 24) |
                                                        (DWORD(pixel[0]) << 16) |
                                                        (DWORD(pixel[1]) << 8) | pixel[2];
        }
    }
    return true;
}
