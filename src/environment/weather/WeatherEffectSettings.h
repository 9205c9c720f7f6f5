#pragma once
// The settings of one weather particle effect, read from its record in the
// data folder "particle". The keys of the first group are created with their
// defaults when missing; the optional ones are read only when present.

#include "engine/main/math/NiColorA.h"

class DataRef;

struct WeatherEffectSettings
{
    // A particle value and how far each particle's may differ from it at random.
    struct Varied
    {
        float value = 0.0f;
        float variation = 0.0f;
    };

    float birthRate = 100.0f;
    Varied speed{100.0f, 10.0f};
    Varied declination;
    Varied planarAngle;
    NiColorA initialColor{0.0f, 0.0f, 0.0f, 0.0f};
    float initialRadius = 1.0f;
    Varied lifeSpan{2.0f, 0.0f};
    float emitterRadius = 100.0f;
    bool aboveWater = true;
    bool underWater = false;
    bool emitOnGround = false;
    bool precipitation = true;
    bool useAlphaModifier = false;
    bool useWindModifier = false;
    float weatherFactor = 1.0f;
    float windMinFactor = 0.0f;
    float windMaxFactor = 1.0f;

    // The emission rate's factor at a wind from 0 (calm) to 1 (full).
    float RateFactor(float wind) const
    {
        return (windMinFactor + (windMaxFactor - windMinFactor) * wind) * weatherFactor;
    }
    // Whether the effect shows on the given side of the water surface.
    bool ShowsIn(bool underwater) const { return underwater ? underWater : aboveWater; }
    void Read(DataRef& record);
};
