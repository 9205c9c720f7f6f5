#pragma once
// The settings of one weather particle effect, read from its record in the
// data folder "particle". The keys of the first group are created with their
// defaults when missing; the optional ones are read only when present.

#include "engine/main/math/NiColorA.h"

class DataRef;

struct WeatherEffectSettings
{
    float birthRate = 100.0f;
    float speed = 100.0f;
    float speedVariation = 10.0f;
    float declination = 0.0f;
    float declinationVariation = 0.0f;
    float planarAngle = 0.0f;
    float planarAngleVariation = 0.0f;
    NiColorA initialColor{0.0f, 0.0f, 0.0f, 0.0f};
    float initialRadius = 1.0f;
    float lifeSpan = 2.0f;
    float lifeSpanVariation = 0.0f;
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

    void Read(DataRef& record);
};
