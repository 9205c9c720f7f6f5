/*
 * Fixes the order of a read, ParseHeader and then ReadPixels, and holds one lock across both so
 * that what a derived reader keeps between the two steps cannot be replaced by another thread's
 * file.
 */
#include "engine/main/image/NiHeaderFirstImageReader.h"

NiPixelData* NiHeaderFirstImageReader::ReadFile(NiBufferedFile& file, NiPixelData* existing)
{
    NiEngineLockGuard guard(m_kLock);
    FileHeader header;
    return ParseHeader(file, header) ? ReadPixels(file, header, existing) : nullptr;
}

bool NiHeaderFirstImageReader::ReadHeader(NiBufferedFile& file, uint32_t& width, uint32_t& height,
                                          NiPixelLayout& layout, bool& mipmaps)
{
    NiEngineLockGuard guard(m_kLock);
    FileHeader header;
    if (!ParseHeader(file, header))
    {
        return false;
    }
    // Written only after a successful parse, so a refused file leaves the caller's variables
    // untouched.
    width = header.width;
    height = header.height;
    layout = header.layout;
    mipmaps = header.mipmaps;
    return true;
}
