/*
 * Tries the engine's own reader first and falls back to file names built below the search folder.
 */
#include "graphicobjects/data/GraphicDataImageLoader.h"

#include "engine/system/NiFilePath.h"

NiPixelDataPtr GraphicDataImageLoader::ReadImage(const char* fileName, NiPixelData* existing)
{
    if (NiPixelDataPtr image = NiFullImageHandler::ReadImage(fileName, existing))
    {
        return image;
    }
    // The null check has to precede the path parsing, which needs a name.
    if (!fileName)
    {
        return nullptr;
    }
    const NiFilePath requested(fileName);
    const std::string directory = m_kSearchFolder + "/" + requested.GetDirectory();
    for (const char* extension : {"dds", "png", "tga", "bmp"})
    {
        // The request's drive stays in front of the search folder, and its own extension is
        // replaced by the one being tried.
        const std::string retry =
            requested.GetDrive() + directory + requested.GetFileName() + "." + extension;
        if (NiPixelDataPtr image = NiFullImageHandler::ReadImage(retry.c_str(), existing))
        {
            return image;
        }
    }
    return nullptr;
}
