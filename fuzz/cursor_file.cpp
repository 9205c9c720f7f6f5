// Feeds any bytes to the cursor file reader of the window stand-in, which
// takes both ".cur" and ".ani" files, and checks what it accepts.
#include "platform/window/CursorFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::CursorFile file;
    std::string error;
    if (!file.Read(data, size, error))
    {
        return 0;
    }
    // An accepted cursor has frames whose pixels fill their size, and a
    // sequence that names only those frames, one rate per step.
    if (file.GetFrames().empty() || file.GetSequence().size() != file.GetRates().size())
    {
        std::abort();
    }
    for (const platform::CursorImage& frame : file.GetFrames())
    {
        if (frame.pixels.size() != size_t{frame.width} * frame.height ||
            frame.hotSpotX >= frame.width || frame.hotSpotY >= frame.height)
        {
            std::abort();
        }
    }
    for (const uint32_t step : file.GetSequence())
    {
        if (step >= file.GetFrames().size())
        {
            std::abort();
        }
    }
    return 0;
}
