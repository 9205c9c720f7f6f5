// Feeds any bytes to one image file reader (chosen at build time), then
// converts whatever it read to RGBA32 and RGB565 so that the conversions see
// the reader's output too.
#include "engine/main/image/NiBmpFileReader.h"
#include "engine/main/image/NiDdsFileReader.h"
#include "engine/main/image/NiFullImageHandler.h"
#include "engine/main/image/NiMemoryFile.h"
#include "engine/main/image/NiNifFileReader.h"
#include "engine/main/image/NiPngFileReader.h"
#include "engine/main/image/NiSgiFileReader.h"
#include "engine/main/image/NiTgaFileReader.h"
#include "engine/main/object/NiMainLibrary.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
std::unique_ptr<NiImageFileReader> MakeReader()
{
#if defined(IMAGE_READER_TGA)
    return std::make_unique<NiTgaFileReader>();
#elif defined(IMAGE_READER_SGI)
    return std::make_unique<NiSgiFileReader>();
#elif defined(IMAGE_READER_DDS)
    return std::make_unique<NiDdsFileReader>();
#elif defined(IMAGE_READER_BMP)
    return std::make_unique<NiBmpFileReader>();
#elif defined(IMAGE_READER_PNG)
    return std::make_unique<NiPngFileReader>();
#else
    return std::make_unique<NiNifFileReader>();
#endif
}

struct Engine
{
    Engine() { NiMainLibrary::Startup(); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Engine engine;
    if (size > (1u << 24))
    {
        return 0;
    }
    std::unique_ptr<NiImageFileReader> reader = MakeReader();
    {
        NiMemoryFile file(data, static_cast<uint32_t>(size));
        uint32_t width = 0;
        uint32_t height = 0;
        NiPixelLayout layout;
        bool mipmaps = false;
        reader->ReadHeader(file, width, height, layout, mipmaps);
    }
    NiMemoryFile file(data, static_cast<uint32_t>(size));
    NiPixelDataPtr image = reader->ReadFile(file, nullptr);
    if (!image)
    {
        return 0;
    }
    // Reading again into the result must reuse it or leave it alone.
    NiMemoryFile again(data, static_cast<uint32_t>(size));
    NiPixelDataPtr reread = reader->ReadFile(again, image);
    NiFullImageHandlerPtr handler = new NiFullImageHandler;
    handler->ConvertImage(image, NiPixelLayout::RGBA32, nullptr, false);
    handler->ConvertImage(image, NiFullImageHandler::RGB565, nullptr, true);
    return 0;
}
