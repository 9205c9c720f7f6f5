#pragma once
// The fog and light settings of the visual weather that are stored with the
// AI weather: fog at the two ends of the intensity range, the fog mode and
// colour, and the ambient and diffuse colours at low, middle and high weather.

#include "engine/main/math/NiColor.h"

struct WeatherLightSettings
{
    float fogStartMin = 0.0f;
    float fogStartMax = 20000.0f;
    float fogEndMin = 4000.0f;
    float fogEndMax = 40000.0f;
    float fogDensityMin = 0.0f;
    float fogDensityMax = 1.0f;
    // Linear fog when true, exponential when false.
    bool fogMode = false;
    NiColor fogColor{1.0f, 1.0f, 1.0f};
    // Minimum, middle and maximum: white, grey 191 and grey 127.
    NiColor ambient[3] = {{1.0f, 1.0f, 1.0f},
                          {191.0f / 255.0f, 191.0f / 255.0f, 191.0f / 255.0f},
                          {127.0f / 255.0f, 127.0f / 255.0f, 127.0f / 255.0f}};
    NiColor diffuse[3] = {{1.0f, 1.0f, 1.0f},
                          {191.0f / 255.0f, 191.0f / 255.0f, 191.0f / 255.0f},
                          {127.0f / 255.0f, 127.0f / 255.0f, 127.0f / 255.0f}};
};
