#include "engine/main/image/NiImageFileReader.h"

#include "engine/system/NiBufferedFile.h"

#include <strings.h>

bool NiImageFileReader::MatchesExtension(const char* extension, const char* const* names)
{
    if (!extension)
    {
        return false;
    }
    for (const char* const* name = names; *name; ++name)
    {
        if (strcasecmp(extension, *name) == 0)
        {
            return true;
        }
    }
    return false;
}

NiPixelData* NiImageFileReader::ReuseOrCreate(NiPixelData* existing, uint32_t width,
                                              uint32_t height, const NiPixelLayout& layout,
                                              uint32_t levels, bool matchLevels)
{
    if (existing && existing->GetWidth() == width && existing->GetHeight() == height &&
        existing->GetPixelFormat() == layout &&
        (!matchLevels || existing->GetNumMipmapLevels() == levels))
    {
        return existing;
    }
    auto* data = new NiPixelData(width, height, layout, levels);
    if (data->GetNumMipmapLevels() == 0)
    {
        // Too large (or empty) to hold: the caller refuses the file.
        NiPixelDataPtr discard(data);
        return nullptr;
    }
    return data;
}

bool NiImageFileReader::ReadExact(NiBufferedFile& file, void* buffer, uint32_t bytes)
{
    return bytes == 0 || (file.IsGood() && file.Read(buffer, bytes) == bytes);
}

NiPixelData* NiImageFileReader::Discard(NiPixelData* data, NiPixelData* existing)
{
    if (data && data != existing && data->GetRefCount() == 0)
    {
        NiPixelDataPtr release(data);
    }
    return nullptr;
}
