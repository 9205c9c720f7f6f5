#pragma once
// Converts pixel data from one uncompressed layout to another, level by
// level: palettes to true colour or to palettes of the same depth, true
// colour and 16-bit layouts through four 8-bit channels, bump layouts among
// themselves. Compressed layouts are decoded elsewhere.

#include "engine/main/image/NiPixelData.h"

#include <cstdint>

class NiPixelFormatConverter
{
public:
    static bool IsColor(const NiPixelLayout& layout);
    static bool IsBump(const NiPixelLayout& layout);

    // Whether some chain of steps of the image handler turns source into
    // destination: equal layouts, the direct pairs, and (through decoding or
    // bump-map building) compressed and true-colour sources.
    static bool CanConvert(const NiPixelLayout& source, const NiPixelLayout& destination);

    // Converts levels first .. first + count - 1 of two different layouts of
    // equal level sizes; false, with nothing written, for a pair it does not
    // handle or a palettised source without its palette.
    static bool ConvertLevels(NiPixelData& destination, const NiPixelData& source, uint32_t first,
                              uint32_t count);
};
