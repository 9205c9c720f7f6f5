#pragma once
// Whether two geometries of a batch group draw with the same material: the
// same alpha flag, texture sets and normal layout, properties of the same
// types and names, and material colours within 1/256.

#include <cstdint>

class NiGeometry;

class BatchMaterial
{
public:
    // Colour components closer than this count as equal.
    static constexpr float kColourTolerance = 1.0f / 256.0f;
    static constexpr float kScalarTolerance = 1.1920929e-07f;

    BatchMaterial(const NiGeometry& geometry, uint8_t alpha)
        : m_kGeometry(geometry), m_ucAlpha(alpha)
    {
    }

    bool Matches(const BatchMaterial& other) const;

private:
    const NiGeometry& m_kGeometry;
    uint8_t m_ucAlpha;
};
