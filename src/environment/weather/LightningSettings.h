#pragma once
// The lightning keys of the "weather" record; missing keys are created with
// their defaults.

#include "core/Strings.h"

#include <cstdint>

class DataRef;

struct LightningSettings
{
    float flashHeight = 3000.0f;
    float duration = 1.0f;
    uint16_t tesselation = 10;
    String boltTexture;
    float radius = 30.0f;
    float swing = 0.0f;
    float stretch = 0.0f;
    float fuzziness = 0.0f;
    uint16_t maxSplits = 0;
    uint16_t splitLength = 3;
    float alpha = 1.0f;
    float startFading = 1.0f;
    float splitChance = 0.0f;

    void Read(DataRef& record);
};
