#pragma once
// The image file readers a handler owns, and the search that hands a file to
// them: the readers of the file's extension are tried in turn, newest first,
// until one accepts the file. A file no reader accepts is reported through
// NiErrorReport once, with the last reader's reason.

#include "engine/main/image/NiImageFileReader.h"
#include "engine/main/object/NiPtrListTpl.h"

#include <cstdint>

class NiImageReaderRegistry
{
public:
    using ReaderList = NiPtrListTpl<NiImageFileReader*>;

    NiImageReaderRegistry() = default;
    ~NiImageReaderRegistry();
    NiImageReaderRegistry(const NiImageReaderRegistry&) = delete;
    NiImageReaderRegistry& operator=(const NiImageReaderRegistry&) = delete;

    // Takes ownership; the reader is tried before those already listed.
    void AddReader(NiImageFileReader* reader);
    const ReaderList& GetReaderList() const { return m_kReaders; }

    // A reader takes the extension and the file opens; nothing is reported.
    bool CanRead(const char* fileName) const;
    bool ReadHeader(const char* fileName, NiPixelLayout& layout, bool& mipmaps, uint32_t& width,
                    uint32_t& height) const;
    NiPixelData* ReadImage(const char* fileName, NiPixelData* existing) const;

private:
    NiImageFileReader* FirstReaderOf(const char* fileName) const;
    template <typename Read> bool TryReaders(const char* fileName, Read read) const;

    ReaderList m_kReaders;
};
