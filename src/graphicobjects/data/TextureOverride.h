#pragma once
// A texture put into one shader-map slot of a graphic object's geometry (or
// of one node), keyed by a node of the caller's choosing.

#include "core/Strings.h"

#include <cstdint>

struct TextureOverride
{
    WString name;
    WString cast;
    int32_t mapId = 0;
    int32_t shaderMapSlot = 0;
    bool onTarget = false;
    // The texture's registry entry, -1 when there is none.
    int32_t resourceIndex = -1;
};
