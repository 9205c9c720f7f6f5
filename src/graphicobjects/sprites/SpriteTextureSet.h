#pragma once
// One texture set of the sprite repository: its sprites share one size, one
// shader and its atlas pages.

#include "core/Strings.h"
#include "engine/main/texture/NiTexture.h"
#include "graphicobjects/sprites/SpriteObject.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SpriteTextureSet
{
    // An atlas page and the DDS file it is stored in.
    struct Atlas
    {
        NiTexturePtr texture;
        WString path;
    };
    enum Type : int32_t
    {
        GRAPHIC_DATA = 0,
        OBJECTS = 1,
        READ = 3
    };

    int32_t type = READ;
    WString shaderName;
    uint32_t spriteSize = 0;
    // The largest page; 0 for sets read from "sprites.def".
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t numStages = 1;
    uint8_t numVariations = 1;
    uint16_t spriteCount = 0;
    bool save = true;
    std::vector<Atlas> atlases;
    std::vector<std::unique_ptr<SpriteObject>> pending;
    // Pages laid out so far, which numbers the next page.
    uint32_t pageCount = 0;
};
