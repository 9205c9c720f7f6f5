#pragma once
// Reads pixel data stored as the single root of a NIF file.

#include "engine/main/image/NiImageFileReader.h"
#include "engine/main/stream/NiSceneStream.h"

class NiNifFileReader : public NiImageFileReader
{
public:
    NiNifFileReader();

    // The existing pixel data is not used: the file's own object is returned,
    // and the reader's stream keeps it as its root until the next read.
    NiPixelData* ReadFile(NiBufferedFile& file, NiPixelData* existing) override;
    bool ReadHeader(NiBufferedFile& file, uint32_t& width, uint32_t& height, NiPixelLayout& layout,
                    bool& mipmaps) override;

private:
    NiSceneStream m_kStream;
};
