/*
 * Checks the arrow that CreateDirectionMarker hangs under a parent: a node holding position and
 * turn, with one line geometry below it whose points stay in model space.
 */
#include "graphics/scene/DirectionMarker.h"

#include "engine/main/geometry/NiLines.h"
#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/scene/NiNode.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DirectionMarker, ArrowOfFiveSegmentsPlacedAndTurned)
{
    NiRefPtr<NiNode> parent = new NiNode(0);
    CreateDirectionMarker(parent, NiPoint3(10.0f, 20.0f, 30.0f), float(M_PI / 2), 1.0f, 0.5f, 0.0f);
    ASSERT_EQ(parent->GetChildCount(), 1u);
    auto* marker = NiDynamicCast<NiNode>(parent->GetAt(0));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetTranslate().x, 10.0f);
    EXPECT_EQ(marker->GetTranslate().z, 30.0f);
    // Turned about z in the engine's sense of angles: the shaft leaves the x axis.
    NiRotMatrix quarter;
    quarter.SetRotationZ(float(M_PI / 2));
    const NiPoint3 tip = marker->GetRotate() * NiPoint3(150.0f, 0.0f, 0.0f);
    const NiPoint3 expected = quarter * NiPoint3(150.0f, 0.0f, 0.0f);
    EXPECT_NEAR(tip.x, expected.x, 1e-3f);
    EXPECT_NEAR(tip.y, expected.y, 1e-3f);
    // The sign of y is left open here; the comparison with the engine's own matrix above settles
    // it.
    EXPECT_NEAR(std::fabs(tip.y), 150.0f, 1e-3f);
    auto* lines = NiDynamicCast<NiLines>(marker->GetAt(0));
    ASSERT_NE(lines, nullptr);
    // Five segments with two end points each; segments do not share points.
    ASSERT_EQ(lines->GetVertexCount(), 10u);
    const NiPoint3* v = lines->GetVertices();
    EXPECT_EQ(v[3].x, 105.0f);
    EXPECT_EQ(v[3].y, 30.0f);
    EXPECT_EQ(v[5].y, -30.0f);
    EXPECT_EQ(v[6].z, -18.5f);
    EXPECT_EQ(v[7].z, 26.5f);
    EXPECT_EQ(v[9].y, 22.5f);
    // Red and green are the values passed in, while alpha is 1 without being an argument.
    const NiColorA colour = lines->GetModelData()->GetColors()[9];
    EXPECT_EQ(colour.r, 1.0f);
    EXPECT_EQ(colour.g, 0.5f);
    EXPECT_EQ(colour.a, 1.0f);

    // A null parent has to be tolerated; the check is that the call returns.
    CreateDirectionMarker(nullptr, NiPoint3(), 0.0f, 1.0f, 1.0f, 1.0f);
}
