#pragma once
// The image handler with every file reader, the pixel conversions, mipmap
// chains, bump maps and the choice of layouts for texture preferences. The
// readers live in the handler's reader registry, layout changes are done by
// NiPixelFormatConverter and the layout choice by NiTextureLayoutChooser.

#include "engine/main/image/NiDxtDecoder.h"
#include "engine/main/image/NiImageHandler.h"
#include "engine/main/image/NiTextureLayoutChooser.h"
#include "engine/main/texture/NiTexture.h"

#include <cstdint>

class NiFullImageHandler : public NiImageHandler
{
public:
    using ReaderList = NiImageReaderRegistry::ReaderList;

    // Platform kinds for ChooseLayout.
    enum PlatformKind : uint32_t
    {
        PLATFORM_ANY = NiTextureLayoutChooser::PlatformAny,
        PLATFORM_KIND_1 = NiTextureLayoutChooser::PlatformKind1,
        PLATFORM_KIND_2 = NiTextureLayoutChooser::PlatformKind2,
        PLATFORM_KIND_3 = NiTextureLayoutChooser::PlatformKind3
    };

    NiFullImageHandler();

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
    virtual const ReaderList& GetReaderList() const { return m_kReaders.GetReaderList(); }

    NiDxtDecoder& GetDxtDecoder() { return m_kDxtDecoder; }

    static constexpr const NiPixelLayout& RGBA5551 = NiTextureLayoutChooser::RGBA5551;
    static constexpr const NiPixelLayout& RGB565 = NiTextureLayoutChooser::RGB565;
    static constexpr const NiPixelLayout& ARGB1555 = NiTextureLayoutChooser::ARGB1555;
    static constexpr const NiPixelLayout& ARGB4444 = NiTextureLayoutChooser::ARGB4444;
    static constexpr const NiPixelLayout& ARGB3444 = NiTextureLayoutChooser::ARGB3444;
    static constexpr const NiPixelLayout& ARGB8888 = NiTextureLayoutChooser::ARGB8888;

private:
    NiDxtDecoder m_kDxtDecoder;
};

using NiFullImageHandlerPtr = NiRefPtr<NiFullImageHandler>;
