#pragma once
// The particle module's own 15-bit generator, apart from the game's, so that
// drawing particles never changes the simulation's random sequence.

#include <cstdint>

class Rand15;

class NiPSysRandom
{
public:
    static Rand15& Generator();
    // A number of the generator, 0 to 32767.
    static uint32_t Next();
    // Uniform in [0, 1].
    static float Unit();
    // Uniform in [-1, 1].
    static float Signed();
    // trunc(Unit() * count), count - 1 where that reaches count; 0 for none.
    static uint32_t Pick(uint32_t count);
};
