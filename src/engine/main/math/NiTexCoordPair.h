#pragma once
// Texture coordinates of one vertex.

class NiTexCoordPair
{
public:
    NiTexCoordPair() = default;
    NiTexCoordPair(float fu, float fv) : u(fu), v(fv) {}

    bool operator==(const NiTexCoordPair&) const = default;

    float u = 0.0f;
    float v = 0.0f;
};
