/*
 * Draws the particle system's random numbers from one generator that all these functions share, so
 * each draw advances the sequence for the others.
 */
#include "engine/particle/NiPSysRandom.h"

#include "core/Rand15.h"

Rand15& NiPSysRandom::Generator()
{
    // Made on first use and never shared with the game's generator.
    static Rand15 generator;
    return generator;
}

uint32_t NiPSysRandom::Next()
{
    return Generator().Next();
}

float NiPSysRandom::Unit()
{
    return static_cast<float>(Next()) * (1.0f / static_cast<float>(Rand15::kMax));
}

float NiPSysRandom::Signed()
{
    return static_cast<float>(Next()) * (2.0f / static_cast<float>(Rand15::kMax)) - 1.0f;
}

uint32_t NiPSysRandom::Pick(uint32_t count)
{
    // Zero is returned here without a draw, though an empty range has no valid index.
    if (count == 0)
    {
        return 0;
    }
    const auto picked = static_cast<uint32_t>(Unit() * static_cast<float>(count));
    // Unit can reach 1: with a count of 4 that gives 4, which is brought back to 3.
    return picked >= count ? count - 1 : picked;
}
