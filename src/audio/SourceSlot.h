#pragma once
// A source of the audio device and the sound that occupies it (0 = free).

#include <cstdint>

struct SourceSlot
{
    uint32_t sound = 0;
    uint32_t source = 0;
};
