#pragma once
// The game's image loader: the engine's, with one more rule. A texture file
// that cannot be read under the name a model gives is looked for again below
// the search folder (the cast folder of the model being loaded), as a DDS,
// PNG, TGA or BMP file in that order.

#include "engine/main/image/NiFullImageHandler.h"

#include <string>

class GraphicDataImageLoader : public NiFullImageHandler
{
public:
    GraphicDataImageLoader() = default;

    const std::string& GetSearchFolder() const { return m_kSearchFolder; }
    void SetSearchFolder(std::string folder) { m_kSearchFolder = std::move(folder); }

    NiPixelDataPtr ReadImage(const char* fileName, NiPixelData* existing) override;

private:
    std::string m_kSearchFolder;
};

using GraphicDataImageLoaderPtr = NiRefPtr<GraphicDataImageLoader>;
