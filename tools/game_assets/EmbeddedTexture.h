#pragma once
// A picture kept inside a model as its texture, under the name of a file: the
// game looks up the normal, height and dynamic maps beside the model by that
// name, while the colours travel with the model.

#include "CursorWriter.h"

#include "engine/main/image/NiPixelData.h"
#include "engine/main/texture/NiSourceTexture.h"

#include <cstdint>
#include <string>

namespace gameassets {

class EmbeddedTexture : public NiSourceTexture
{
public:
    EmbeddedTexture(const std::string& fileName, const cursorwriter::Image& image)
    {
        SetFileName(fileName.c_str());
        m_spSrcPixelData = new NiPixelData(image.width, image.height, NiPixelLayout::RGBA32);
        uint8_t* pixel = m_spSrcPixelData->GetPixels();
        for (const uint32_t argb : image.pixels)
        {
            *pixel++ = static_cast<uint8_t>(argb >> 16);
            *pixel++ = static_cast<uint8_t>(argb >> 8);
            *pixel++ = static_cast<uint8_t>(argb);
            *pixel++ = static_cast<uint8_t>(argb >> 24);
        }
    }
};

} // namespace gameassets
