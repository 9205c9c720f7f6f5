#pragma once
// The image handler with every file reader, the pixel conversions, mipmap
// chains, bump maps and the choice of layouts for texture preferences.

#include "engine/main/image/NiDxtDecoder.h"
#include "engine/main/image/NiImageFileReader.h"
#include "engine/main/image/NiImageHandler.h"
#include "engine/main/object/NiPtrListTpl.h"
#include "engine/main/texture/NiTexture.h"

#include <cstdint>

class NiFullImageHandler : public NiImageHandler
{
public:
    using ReaderList = NiPtrListTpl<NiImageFileReader*>;

    // Platform kinds for ChooseLayout.
    enum PlatformKind : uint32_t
    {
        PLATFORM_ANY = 0,
        PLATFORM_KIND_1 = 1,
        PLATFORM_KIND_2 = 2,
        PLATFORM_KIND_3 = 3
    };

    NiFullImageHandler();
    ~NiFullImageHandler() override;

    bool ReadImageHeader(const char* fileName, NiPixelLayout& layout, bool& mipmaps,
                         uint32_t& width, uint32_t& height) override;
    NiPixelDataPtr ReadImage(const char* fileName, NiPixelData* existing) override;
    bool CanConvertImage(const NiPixelLayout& source, const NiPixelLayout& destination) override;
    NiPixelDataPtr ConvertImage(NiPixelData* source, const NiPixelLayout& layout,
                                NiPixelData* existing, bool mipmaps) override;

    virtual bool CanReadImage(const char* fileName);
    virtual bool IsNativeLayout(const NiPixelLayout& layout) const;
    virtual bool IsAlphaNativeLayout(const NiPixelLayout& layout) const;
    virtual bool IsOpaqueNativeLayout(const NiPixelLayout& layout) const;
    virtual NiPixelDataPtr BuildMipmapChain(NiPixelData* source, NiPixelData* existing);
    // fileNames ends with a null entry; file i fills level i.
    virtual NiPixelDataPtr ReadImageSequence(const char* const* fileNames, uint32_t levels,
                                             NiPixelData* existing);
    // level -1 converts every level of the destination.
    virtual bool ConvertLevels(NiPixelData& destination, const NiPixelData& source, int32_t level);
    virtual NiPixelDataPtr MakeBumpMap(const NiPixelData& source, const NiPixelLayout& layout);
    // Takes ownership; the reader is tried before those already listed.
    virtual void AddReader(NiImageFileReader* reader);
    virtual NiPixelLayout ChooseLayout(uint32_t kind, const NiTexture::FormatPreferences& prefs,
                                       const NiPixelLayout& image, const NiPixelLayout& fallback);
    virtual NiPixelDataPtr ConvertForPreferences(uint32_t kind,
                                                 const NiTexture::FormatPreferences& prefs,
                                                 NiPixelData* source,
                                                 const NiPixelLayout& fallback);
    virtual bool ScaleAlpha(NiPixelData* data, uint32_t factor);
    virtual NiPixelDataPtr MakePlanarRGB(NiPixelData* data, uint32_t factor);
    virtual const ReaderList& GetReaderList() const { return m_kReaders; }
    virtual NiPixelLayout ChooseLayoutKind1(const NiTexture::FormatPreferences& prefs,
                                            const NiPixelLayout& image,
                                            const NiPixelLayout& fallback);
    virtual NiPixelLayout ChooseLayoutKind2(const NiTexture::FormatPreferences& prefs,
                                            const NiPixelLayout& image,
                                            const NiPixelLayout& fallback);
    virtual NiPixelLayout ChooseLayoutKind3(const NiTexture::FormatPreferences& prefs,
                                            const NiPixelLayout& image,
                                            const NiPixelLayout& fallback);

    NiDxtDecoder& GetDxtDecoder() { return m_kDxtDecoder; }

    static const NiPixelLayout RGBA5551;
    static const NiPixelLayout RGB565;
    static const NiPixelLayout ARGB1555;
    static const NiPixelLayout ARGB4444;
    static const NiPixelLayout ARGB3444;
    static const NiPixelLayout ARGB8888;

private:
    // Hands the file to each reader of its extension in turn until read
    // accepts it; a file that cannot be opened ends the search.
    template <typename Read> bool TryReaders(const char* fileName, Read read) const;

    NiDxtDecoder m_kDxtDecoder;
    ReaderList m_kReaders;
};

using NiFullImageHandlerPtr = NiRefPtr<NiFullImageHandler>;
