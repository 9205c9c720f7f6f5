#include "ai/SamplePathPoints.h"

#include "platform/pathfinding/search/Path.h"

#include <gtest/gtest.h>

namespace {
// A path of the library that frees itself when the test is done.
struct OwnedPath
{
    explicit OwnedPath(std::vector<cPosition> positions)
        : path(new pathfinding::Path(std::move(positions)))
    {
    }
    ~OwnedPath() { path->destroy(); }
    pathfinding::Path* path;
};
} // namespace

TEST(SamplePathPoints, ShortPathsGiveNoPoints)
{
    std::vector<NiPoint3> points{NiPoint3(1.0f, 1.0f, 1.0f)};
    EXPECT_FALSE(SamplePathPoints(nullptr, points, 5.0f, 1.0f));
    OwnedPath single({{3, 4, 0}});
    EXPECT_FALSE(SamplePathPoints(single.path, points, 5.0f, 1.0f));
    EXPECT_TRUE(points.empty());
}

TEST(SamplePathPoints, KeepsEndsTurnsAndSpacedPointsOnly)
{
    // (0,0) start; (0,0) repeated; (10,0) straight on; (10,10) a right-angle
    // turn; (10,10) again; (10,20) the end.
    OwnedPath path({{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 10, 0}, {10, 20, 0}});
    std::vector<NiPoint3> points;
    ASSERT_TRUE(SamplePathPoints(path.path, points, 5.0f, 1.0f));
    const std::vector<NiPoint3> expected = {NiPoint3(0, 0, 0), NiPoint3(10, 0, 0),
                                            NiPoint3(10, 10, 0), NiPoint3(10, 20, 0)};
    EXPECT_EQ(points, expected);
}
