/*
 * Samples the level's height field and surfaces once per pixel, then stamps the placements over
 * the finished ground, so the dots stay on top. Both passes stretch the whole square level over
 * the picture, whatever its proportions, and flip the vertical axis because picture rows run
 * downwards while level rows run north.
 */
#pragma once
// The level shot the map selection shows beside a level: the level seen from
// above, north up: water blue, shores sand, ways grey, the meadow green and
// lighter the higher it lies, and a dark dot on every placed object.

#include "LevelDescription.h"
#include "PictureWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gameassets {

inline Image LevelShotPicture(const LevelDescription& level, uint32_t width, uint32_t height)
{
    const auto argb = [](float red, float green, float blue) {
        const auto channel = [](float value) {
            // Clamping keeps a channel within 0 to 255, so it can't spill into its neighbour's
            // bits: (0.2, 0.4, 0.75) packs to 0xFF3366BF.
            return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
        };
        return 0xFF000000u | channel(red) << 16 | channel(green) << 8 | channel(blue);
    };
    const float last = static_cast<float>(level.Side() - 1);
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(size_t{width} * height);
    for (uint32_t y = 0; y < height; ++y)
    {
        for (uint32_t x = 0; x < width; ++x)
        {
            // Sampling at the pixel's centre keeps the position inside the grid, so the rounded
            // grid point stays within 0 to last.
            const float column = (x + 0.5f) / static_cast<float>(width) * last;
            const float row = (1.0f - (y + 0.5f) / static_cast<float>(height)) * last;
            const auto gridColumn = static_cast<int32_t>(std::lround(column));
            const auto gridRow = static_cast<int32_t>(std::lround(row));
            const float ground = level.GroundHeight(column, row);
            uint32_t colour = 0;
            // Water is tested first, so a way or bed lying below the water level still shows blue.
            if (ground < LevelDescription::kWaterLevel)
            {
                colour = argb(0.2f, 0.4f, 0.75f);
            }
            else if (level.SurfaceAt(gridColumn, gridRow) == LevelDescription::kWay)
            {
                colour = argb(0.6f, 0.6f, 0.62f);
            }
            else if (level.SurfaceAt(gridColumn, gridRow) == LevelDescription::kSand)
            {
                colour = argb(0.82f, 0.74f, 0.5f);
            }
            else
            {
                // Ground 16 m above the meadow gives a rise of 1 and the colour (0.55, 0.8, 0.4).
                const float rise = (ground - LevelDescription::kMeadowHeight) / 16.0f;
                colour = argb(0.25f + 0.3f * rise, 0.5f + 0.3f * rise, 0.2f + 0.2f * rise);
            }
            image.pixels[size_t{y} * width + x] = colour;
        }
    }
    // A dot of 3 x 3 pixels on every object.
    const float scale = static_cast<float>(width) / level.WorldSize();
    for (const Placement& placement : level.placements)
    {
        const auto centreX = static_cast<int32_t>(placement.x * scale);
        const auto centreY =
            static_cast<int32_t>((level.WorldSize() - placement.y) * scale *
                                 static_cast<float>(height) / static_cast<float>(width));
        for (int32_t dy = -1; dy <= 1; ++dy)
        {
            for (int32_t dx = -1; dx <= 1; ++dx)
            {
                const int32_t px = centreX + dx;
                const int32_t py = centreY + dy;
                // Dots at the border are clipped; a negative coordinate must be rejected before
                // the cast to size_t.
                if (px >= 0 && py >= 0 && px < static_cast<int32_t>(width) &&
                    py < static_cast<int32_t>(height))
                {
                    image.pixels[size_t(py) * width + size_t(px)] = argb(0.35f, 0.15f, 0.1f);
                }
            }
        }
    }
    return image;
}

} // namespace gameassets
