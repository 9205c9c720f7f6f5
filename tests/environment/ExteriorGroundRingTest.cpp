#include "environment/ground/ExteriorGroundRing.h"

#include "engine/main/geometry/NiTriShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

float SignedRingArea(const NiPoint3& a, const NiPoint3& b, const NiPoint3& c)
{
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

} // namespace

TEST(ExteriorGroundRing, TrianglesCoverTheRingOnceWithOneWinding)
{
    const float size = 1000.0f;
    const ExteriorGroundRing ring(size, -5.0f, 8.0f);
    ASSERT_EQ(ExteriorGroundRing::kVertices, 40);
    ASSERT_EQ(ExteriorGroundRing::kTriangles, 58);

    // Every triangle turns the same way and together they fill the outer
    // 18-gon less the terrain square: no gap, no overlap.
    double total = 0.0;
    const float first =
        SignedRingArea(ring.positions[ring.indices[0]], ring.positions[ring.indices[1]],
                       ring.positions[ring.indices[2]]);
    for (size_t t = 0; t < ExteriorGroundRing::kTriangles; ++t)
    {
        const uint16_t* tri = &ring.indices[3 * t];
        ASSERT_LT(std::max({tri[0], tri[1], tri[2]}), ExteriorGroundRing::kVertices);
        const float area =
            SignedRingArea(ring.positions[tri[0]], ring.positions[tri[1]], ring.positions[tri[2]]);
        EXPECT_GT(area * first, 0.0f) << "triangle " << t;
        total += std::fabs(area);
    }
    const double outer = 3.5 * size;
    const double polygon = 0.5 * 18 * outer * outer * std::sin(20.0 * std::numbers::pi / 180.0);
    EXPECT_NEAR(total, polygon - size * size, polygon * 1e-5);

    for (const NiPoint3& p : ring.positions)
    {
        EXPECT_EQ(p.z, -5.0f);
    }
    EXPECT_EQ(ring.colors[21].a, 1.0f); // last of the inner ring
    EXPECT_EQ(ring.colors[22].a, 0.0f); // first of the outer ring
    // Corners (S, S), (0, S), (0, 0), (S, 0) take the repeat at the far sides.
    const NiTexCoordPair corners[] = {{0, 8}, {8, 8}, {8, 0}, {0, 0}};
    for (int c = 0; c < 4; ++c)
    {
        EXPECT_EQ(ring.texCoords[c], corners[c]) << "corner " << c;
    }
    NiRefPtr<NiTriShape> shape = ring.CreateShape();
    EXPECT_EQ(shape->GetData()->GetVertexCount(), 40);
    EXPECT_EQ(shape->GetData()->GetTriangleCount(), 58);
}

TEST(ExteriorGroundRing, RepeatsMatchTheTiledGround)
{
    // 16 tiles of 17 vertices over 1000 units at one repeat per unit:
    // 16 x round(1000 x 17 / (16 x 16)) = 16 x 66.
    EXPECT_FLOAT_EQ(ExteriorGroundRing::MatchTileRepeats(1.0f, 1000.0f, 17, 16), 1056.0f);
    // Without a ground grid the repeat is simply rounded.
    EXPECT_FLOAT_EQ(ExteriorGroundRing::MatchTileRepeats(0.5f, 101.0f, 0, 0), 51.0f);
}
