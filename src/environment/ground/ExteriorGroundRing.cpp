/*
 * Builds a flat mesh that carries the ground on past the terrain square, leaving the square itself
 * open. The constructor lays out positions, derives colours and texture coordinates from them, and
 * last writes the triangle list, whose index values rest on the vertex order: corners 0 to 3,
 * inner ring 4 to 21, outer ring 22 to 39. CreateShape only copies these arrays, and
 * MatchTileRepeats gives a repeat count in which each terrain tile spans a whole number of
 * repeats.
 */
#include "environment/ground/ExteriorGroundRing.h"

#include "engine/main/geometry/NiTriShape.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr uint16_t kInnerRing = 4;
constexpr uint16_t kOuterRing = kInnerRing + ExteriorGroundRing::kRingVertices;

// The ring vertex after r, round the circle.
uint16_t NextInnerRingVertex(uint16_t r)
{
    // The last inner vertex, 21, wraps to 4, which closes the ring without a doubled vertex.
    return r + 1 == kOuterRing ? kInnerRing : static_cast<uint16_t>(r + 1);
}

} // namespace

ExteriorGroundRing::ExteriorGroundRing(float size, float height, float repeats)
{
    const float half = size * 0.5f;
    const float radius = 2.0f * size;
    // The corners run counter-clockwise seen from +z, as the ring angles do; the fans below rely
    // on this shared direction.
    positions[0] = NiPoint3(size, size, height);
    positions[1] = NiPoint3(0.0f, size, height);
    positions[2] = NiPoint3(0.0f, 0.0f, height);
    positions[3] = NiPoint3(size, 0.0f, height);
    for (uint16_t k = 0; k < kRingVertices; ++k)
    {
        const double angle = k * 20.0 * std::numbers::pi / 180.0;
        const auto c = static_cast<float>(std::cos(angle));
        const auto s = static_cast<float>(std::sin(angle));
        positions[kInnerRing + k] = NiPoint3(half + radius * c, half + radius * s, height);
        positions[kOuterRing + k] =
            NiPoint3(half + 1.75f * radius * c, half + 1.75f * radius * s, height);
    }
    for (uint16_t i = 0; i < kVertices; ++i)
    {
        colors[i] = NiColorA(1.0f, 1.0f, 1.0f, i < kOuterRing ? 1.0f : 0.0f);
        const NiPoint3& p = positions[i];
        // Coordinates go on past the square at the same density, with u falling as x grows: for
        // size 100 and 10 repeats, x = 400 gives u = -30. A zero size would divide by zero, so it
        // gets default coordinates.
        texCoords[i] = size != 0.0f
                           ? NiTexCoordPair((size - p.x) / size * repeats, p.y / size * repeats)
                           : NiTexCoordPair();
    }

    // Fans from each corner over its part of the inner ring (five segments
    // from the even corners, four from the odd ones), each closed by a
    // triangle to the next corner; then the band between the two rings.
    size_t at = 0;
    const auto triangle = [&](uint16_t a, uint16_t b, uint16_t c) {
        indices[at++] = a;
        indices[at++] = b;
        indices[at++] = c;
    };
    uint16_t r = kInnerRing;
    for (uint16_t corner = 0; corner < 4; ++corner)
    {
        // The fans use 5 + 4 + 5 + 4 = 18 segments, which brings r back to vertex 4. With the four
        // closing triangles that makes the 22 in kTriangles, so another kRingVertices needs new
        // fan counts and a new angle step.
        const int segments = corner % 2 == 0 ? 5 : 4;
        for (int s = 0; s < segments; ++s)
        {
            const uint16_t next = NextInnerRingVertex(r);
            triangle(corner, r, next);
            r = next;
        }
        triangle(corner, r, static_cast<uint16_t>((corner + 1) % 4));
    }
    for (uint16_t k = kInnerRing; k < kOuterRing; ++k)
    {
        const uint16_t next = NextInnerRingVertex(k);
        triangle(k, k + kRingVertices, next + kRingVertices);
        triangle(k, next + kRingVertices, next);
    }
}

float ExteriorGroundRing::MatchTileRepeats(float iterationsPerUnit, float size,
                                           uint32_t vertsPerTile, uint32_t tilesPerSide)
{
    if (vertsPerTile < 2 || tilesPerSide == 0)
    {
        return std::trunc(iterationsPerUnit * size + 0.5f);
    }
    const float tiles = static_cast<float>(tilesPerSide);
    const float n = static_cast<float>(vertsPerTile);
    // For 0.1 iterations per unit, size 100, 5 vertices and 4 tiles: 50 / 16 = 3.125, rounded to 3
    // per tile, gives 12 repeats.
    return tiles * std::trunc(iterationsPerUnit * size * n / ((n - 1.0f) * tiles) + 0.5f);
}

NiTriShape* ExteriorGroundRing::CreateShape() const
{
    auto vertex = std::make_unique<NiPoint3[]>(kVertices);
    auto color = std::make_unique<NiColorA[]>(kVertices);
    auto texture = std::make_unique<NiTexCoordPair[]>(kVertices);
    auto triList = std::make_unique<uint16_t[]>(indices.size());
    std::copy(positions.begin(), positions.end(), vertex.get());
    std::copy(colors.begin(), colors.end(), color.get());
    std::copy(texCoords.begin(), texCoords.end(), texture.get());
    std::copy(indices.begin(), indices.end(), triList.get());
    return new NiTriShape(kVertices, std::move(vertex), nullptr, std::move(color),
                          std::move(texture), 1, 0, kTriangles, std::move(triList));
}
