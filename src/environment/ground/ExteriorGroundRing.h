#pragma once
// The flat ground around the terrain square out to the panorama: the four
// terrain corners, an inner ring of radius 2 S and an outer ring of 3.5 S
// (18 vertices each, every 20 degrees) around the square's centre. The outer
// ring fades out through its vertex alpha. S is the terrain's world size.

#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiTexCoordPair.h"

#include <array>
#include <cstdint>

class NiTriShape;

class ExteriorGroundRing
{
public:
    static constexpr uint16_t kRingVertices = 18;
    static constexpr uint16_t kVertices = 4 + 2 * kRingVertices;
    static constexpr uint16_t kTriangles = 22 + 2 * kRingVertices;

    // size: S; height: of every vertex; repeats: texture repeats over S.
    ExteriorGroundRing(float size, float height, float repeats);

    // Texture repeats over the terrain square that match the tiled ground:
    // T x round(i S n / ((n - 1) T)) for texture iterations i per world unit,
    // n vertices per tile side and T tiles per side.
    static float MatchTileRepeats(float iterationsPerUnit, float size, uint32_t vertsPerTile,
                                  uint32_t tilesPerSide);

    // A shape over copies of the arrays.
    NiTriShape* CreateShape() const;

    std::array<NiPoint3, kVertices> positions;
    std::array<NiColorA, kVertices> colors;
    std::array<NiTexCoordPair, kVertices> texCoords;
    std::array<uint16_t, 3 * kTriangles> indices{};
};
