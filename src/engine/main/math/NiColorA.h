/*
 * Holds four public float channels, unclamped and compared exactly. A default colour is zero in
 * all four, so its alpha is 0 rather than 1.
 */
#pragma once
// A colour of four float channels, alpha last.

class NiSceneStream;

class NiColorA
{
public:
    NiColorA() = default;
    NiColorA(float fr, float fg, float fb, float fa) : r(fr), g(fg), b(fb), a(fa) {}

    bool operator==(const NiColorA& o) const
    {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    bool operator!=(const NiColorA& o) const { return !(*this == o); }

    void LoadBinary(NiSceneStream& stream);
    void SaveBinary(NiSceneStream& stream) const;

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};
