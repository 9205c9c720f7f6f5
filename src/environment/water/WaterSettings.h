#pragma once
// The values of the water shader, kept twice: the base values are the
// defaults overridden by the data record "water"; the current values are what
// the renderer uses and what a level stores. A park started from scratch
// copies base to current. The level reader, the editor and the location
// messages write the public fields directly.

#include "core/Singleton.h"
#include "engine/main/math/NiColorA.h"

#include <array>
#include <cstddef>

class WaterSettings
{
public:
    // Indices of the base and current values, in the order of kKeys.
    enum Value : size_t
    {
        Alpha,
        Power,
        Gloss,
        IndependentPower,
        IndependentGloss,
        BumpSpeed,
        BumpRadius,
        WaterHeight,
        Norm1TexScale,
        Norm1Mix,
        Norm2TexScale,
        Norm2Mix,
        BumpStrength,
        ReflectScale,
        RefractScale,
        ReflectZero,
        ReflectOne,
        UnderwaterAlpha,
        ValueCount
    };
    using Values = std::array<float, ValueCount>;
    // The motion of a normal map's texture coordinates per second.
    struct Motion
    {
        float x = 0.0f;
        float y = 0.0f;
    };

    // The record keys of the values, by index.
    static const std::array<const char*, ValueCount> kKeys;
    static const Values kDefaults;
    static constexpr Motion kDefaultMotion1{0.01f, 0.04f};
    static constexpr Motion kDefaultMotion2{0.021f, 0.09f};

    // The base values and motions take the defaults.
    void SetDefaults();
    // Reads the record "water" of the folder "environment" into the base
    // values; without the record nothing changes.
    void LoadBase();
    // The current values and motions become the base ones; the flags clear.
    void ResetCurrent();
    void SetColor(float red, float green, float blue) { color = NiColorA(red, green, blue, 1.0f); }

    float GetCurrent(Value value) const { return current[value]; }

    Values base{};
    Values current{};
    Motion baseMotion1 = kDefaultMotion1;
    Motion baseMotion2 = kDefaultMotion2;
    Motion currentMotion1 = kDefaultMotion1;
    Motion currentMotion2 = kDefaultMotion2;
    // The colour the water has at program start, and the current one.
    NiColorA defaultColor{60.0f / 255.0f, 160.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    NiColorA color = defaultColor;
    // The world's two water flags, which a location carries to its clients
    // with the other water settings.
    std::array<bool, 2> flags{};
};

inline WaterSettings& WATERSETTINGS()
{
    return Singleton<WaterSettings>::Instance();
}
