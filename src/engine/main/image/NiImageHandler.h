#pragma once
// The engine's entry point for image files and layout changes. This base
// reads only pixel data stored in NIF files and converts nothing; the full
// handler adds the file readers and the conversions.

#include "engine/main/image/NiImageReaderRegistry.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <cstdint>
#include <memory>
#include <string>

class NiImageHandler : public NiRefObject
{
public:
    NiImageHandler();
    ~NiImageHandler() override;

    virtual bool ReadImageHeader(const char* fileName, NiPixelLayout& layout, bool& mipmaps,
                                 uint32_t& width, uint32_t& height);
    virtual NiPixelDataPtr ReadImage(const char* fileName, NiPixelData* existing);
    virtual bool CanConvertImage(const NiPixelLayout& source, const NiPixelLayout& destination);
    virtual NiPixelDataPtr ConvertImage(NiPixelData* source, const NiPixelLayout& layout,
                                        NiPixelData* existing, bool mipmaps);

    static NiImageHandler* GetImageHandler();
    static void SetImageHandler(NiImageHandler* handler);
    // A copy of the name; null clears it.
    static void SetPlatformSubfolder(const char* name);
    // The name with the platform sub-folder appended to its folder, or a
    // copy of the name when none is set.
    static std::unique_ptr<char[]> MakePlatformFileName(const char* name);

    // Files are opened for reading with a buffer of this size.
    static constexpr uint32_t FileBufferSize = NiImageFileReader::FileBufferSize;

protected:
    // The extension of the file name with its dot, or "" without one.
    static std::string GetExtension(const char* fileName);
    // Copies every level of source into destination (same layout and sizes)
    // and copies the palette.
    static void CopyLevelsAndPalette(NiPixelData& destination, const NiPixelData& source,
                                     uint32_t firstLevel, uint32_t levelCount);

    // This handler's readers: the NIF pixel-data reader, and whatever a
    // derived handler adds.
    NiImageReaderRegistry m_kReaders;
};

using NiImageHandlerPtr = NiRefPtr<NiImageHandler>;
