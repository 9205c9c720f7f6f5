#pragma once
// Where one built sprite lies: its set, its atlas page and the pixel position
// of its cell's first image (variation 0, stage 0).

#include "core/Strings.h"

#include <cstdint>

struct SpriteInfo
{
    WString name;
    WString folder;
    uint16_t setidx = 0;
    uint16_t texidx = 0;
    uint16_t objinfoidx = 0;
    uint16_t offx = 0;
    uint16_t offy = 0;
    uint32_t size = 0;
    float objsize = 0.0f;
};
