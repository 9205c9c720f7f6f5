/*
 * Holds a colour as public floats that start at 0. The constructor clamps nothing, and equality is
 * exact, with no tolerance for rounding.
 */
#pragma once
// A colour of three float channels.

class NiSceneStream;

class NiColor
{
public:
    NiColor() = default;
    NiColor(float fr, float fg, float fb) : r(fr), g(fg), b(fb) {}

    bool operator==(const NiColor& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const NiColor& o) const { return !(*this == o); }

    void LoadBinary(NiSceneStream& stream);
    void SaveBinary(NiSceneStream& stream) const;

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};
