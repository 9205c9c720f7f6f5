#pragma once
// A reader of a format whose header comes first. Under the reader's lock it
// parses the header, keeping what the pixels need of it, then reads the
// pixels that follow.

#include "engine/main/image/NiImageFileReader.h"

#include <cstdint>

class NiHeaderFirstImageReader : public NiImageFileReader
{
public:
    using NiImageFileReader::NiImageFileReader;

    NiPixelData* ReadFile(NiBufferedFile& file, NiPixelData* existing) final;
    bool ReadHeader(NiBufferedFile& file, uint32_t& width, uint32_t& height, NiPixelLayout& layout,
                    bool& mipmaps) final;

protected:
    // False when the file is refused.
    virtual bool ParseHeader(NiBufferedFile& file, FileHeader& result) = 0;
    // The pixels after the header ParseHeader has just read.
    virtual NiPixelData* ReadPixels(NiBufferedFile& file, const FileHeader& header,
                                    NiPixelData* existing) = 0;
};
