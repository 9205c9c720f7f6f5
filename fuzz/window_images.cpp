// Reads arbitrary bytes as an icon file and as a bitmap file, as the window
// stand-in's LoadImageW does.
#include "platform/window/IconFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::IconImage image;
    if (platform::DecodeIconFile(data, size, image))
    {
        // A decoded picture holds exactly its pixels.
        if (image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        {
            __builtin_trap();
        }
    }
    platform::IconImage bitmap;
    platform::DecodeBitmapFile(data, size, bitmap);
    return 0;
}
