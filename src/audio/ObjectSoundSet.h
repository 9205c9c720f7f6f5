#pragma once
// The sounds of one active game object: one per animation or satisfied need
// (by the key of the variable that names its file) and a default sound.

#include "objects/variables/HashKey.h"

#include <cstdint>
#include <unordered_map>

struct ObjectSoundSet
{
    std::unordered_map<HashKey, uint32_t> sounds;
    uint32_t defaultSound = 0;

    bool IsEmpty() const { return sounds.empty() && defaultSound == 0; }
};
