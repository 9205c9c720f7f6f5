// Shortest paths checked against a brute-force visibility graph built independently here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "PathfindingTestSupport.h"
#include "platform/pathfinding/PathEngine.h"

namespace pathfinding::test {
namespace {

// Points of the reference use 64-bit integers, so the products in Turn are exact for the
// coordinates used here. The order, by x and then by y, is the one Hull sorts by.
struct Pt
{
    int64_t x;
    int64_t y;
    bool operator==(const Pt&) const = default;
    bool operator<(const Pt& o) const { return x < o.x || (x == o.x && y < o.y); }
};

// Twice the signed area of the triangle: positive when b lies left of the way from o to a,
// negative to the right, 0 on one line. For (0, 0), (1, 0), (0, 1) it gives 1.
int64_t Turn(Pt o, Pt a, Pt b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Counter-clockwise hull without collinear points.
std::vector<Pt> Hull(std::vector<Pt> points)
{
    std::sort(points.begin(), points.end());
    // Expand adds up all pairs of corners, so equal points are common. They have to go before the
    // count below, or three equal points would pass for a triangle.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3)
    {
        return points;
    }
    // Room for both chains; k counts the points that are in use.
    std::vector<Pt> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i)
    {
        // The lower chain, from left to right. A right turn or a straight run drops the middle
        // point: (1, 0) goes when (2, 0) follows (0, 0) and (1, 0).
        while (k >= 2 && Turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
        {
            --k;
        }
        hull[k++] = points[i];
    }
    // The upper chain, back from right to left. The limit t keeps the end of the lower chain from
    // being dropped, and i stays above 0 since a size_t cannot go below it.
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i)
    {
        while (k >= t && Turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
        {
            --k;
        }
        hull[k++] = points[i - 1];
    }
    // The upper chain ends on the point the lower one began with, so the last entry is cut. Points
    // that all lie on one line come out as just their two ends.
    hull.resize(k - 1);
    return hull;
}

// Expects the corners counter-clockwise. A point on an edge gives 0 and counts as outside, which
// is what lets a path slide along an obstacle.
bool StrictlyInside(const std::vector<Pt>& polygon, Pt p)
{
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        if (Turn(polygon[i], polygon[(i + 1) % polygon.size()], p) <= 0)
        {
            return false;
        }
    }
    return true;
}

// Clips the segment to the polygon's open inside; it enters when a piece of length is left.
bool Enters(const std::vector<Pt>& polygon, Pt a, Pt b)
{
    // The part of the segment still inside, as fractions of the way from a to b. Each edge can
    // only narrow it.
    double low = 0.0;
    double high = 1.0;
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        const Pt v = polygon[i];
        const Pt w = polygon[(i + 1) % polygon.size()];
        const int64_t fa = Turn(v, w, a);
        const int64_t fb = Turn(v, w, b);
        // Both ends are on or outside this one edge. The polygon is convex, so the whole segment
        // stays out, even when it runs along the edge.
        if (fa <= 0 && fb <= 0)
        {
            return false;
        }
        if (fa > 0 && fb > 0)
        {
            continue;
        }
        // The fraction at which the edge's line is crossed. With fa = -10 and fb = 30 it is 0.25
        // and the segment comes in there; with 30 and -10 it is 0.75 and it goes out. The signs
        // differ at this point, so the divisor is not 0.
        const double t = double(fa) / double(fa - fb);
        if (fa <= 0)
        {
            low = std::max(low, t);
        }
        else
        {
            high = std::min(high, t);
        }
    }
    // A single point that gets here was inside each edge. For a real segment the small margin lets
    // it touch a corner, where low and high meet and rounding could leave a sliver.
    return a == b ? true : high - low > 1e-9;
}

double Dist(Pt a, Pt b)
{
    return std::hypot(double(a.x - b.x), double(a.y - b.y));
}

// The reference that the library is measured against. Its polygons are obstacles already grown by
// the query shape, so the walker becomes a point, and a shortest path can turn only at polygon
// corners. Insides are open: touching an edge or a corner is allowed.
class BruteForce
{
public:
    void Add(std::vector<Pt> polygon)
    {
        // Starts from the first corner, so the polygon must not be empty.
        Box box{polygon.front(), polygon.front()};
        for (Pt p : polygon)
        {
            box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y)};
            box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y)};
        }
        polygons_.push_back({std::move(polygon), box});
    }

    bool Free(Pt p) const
    {
        // The box is asked with the same point twice; only polygons whose box holds the point get
        // the exact test.
        return std::none_of(polygons_.begin(), polygons_.end(), [&](const Polygon& poly) {
            return poly.box.Overlaps(p, p) && StrictlyInside(poly.corners, p);
        });
    }

    bool Visible(Pt a, Pt b) const
    {
        return std::none_of(polygons_.begin(), polygons_.end(), [&](const Polygon& poly) {
            return poly.box.Overlaps(a, b) && Enters(poly.corners, a, b);
        });
    }

    // A* over every free corner inside the ground square; infinity when unreachable. The
    // straight line to the goal is never longer than a path there, so the first time the goal
    // is taken its distance is the shortest, and corners no path through which could beat the
    // best known way to the goal are never tested for sight.
    double Shortest(Pt start, Pt goal, int64_t side) const
    {
        // The start is node 0 and the goal node 1. The search below relies on these two places.
        std::vector<Pt> nodes{start, goal};
        for (const auto& poly : polygons_)
        {
            for (Pt p : poly.corners)
            {
                // Corners beyond the walls or inside another obstacle cannot be stood on, so no
                // path turns there.
                if (p.x >= 0 && p.y >= 0 && p.x <= side && p.y <= side && Free(p))
                {
                    nodes.push_back(p);
                }
            }
        }
        const size_t n = nodes.size();
        std::vector<double> toGoal(n);
        for (size_t i = 0; i < n; ++i)
        {
            toGoal[i] = Dist(nodes[i], goal);
        }
        std::vector<double> best(n, std::numeric_limits<double>::infinity());
        std::vector<bool> done(n, false);
        best[0] = 0.0;
        for (;;)
        {
            // n stands for "none found". The open node with the smallest known way plus straight
            // line to the goal is taken next.
            size_t u = n;
            for (size_t i = 0; i < n; ++i)
            {
                if (!done[i] && best[i] < std::numeric_limits<double>::infinity() &&
                    (u == n || best[i] + toGoal[i] < best[u] + toGoal[u]))
                {
                    u = i;
                }
            }
            // Either nothing reachable is left or the goal was taken. If no way was ever found,
            // best[1] is still infinity, which callers read as unreachable.
            if (u == n || u == 1)
            {
                return best[1];
            }
            // Final: the straight line to the goal obeys the triangle inequality, so no later node
            // can give a shorter way to this one.
            done[u] = true;
            for (size_t v = 0; v < n; ++v)
            {
                // The cheap comparisons come first and the sight test, which walks the polygons,
                // comes last. While no way to the goal is known, best[1] is infinite and rules
                // nothing out.
                const double via = best[u] + Dist(nodes[u], nodes[v]);
                if (!done[v] && via < best[v] && via + toGoal[v] < best[1] &&
                    Visible(nodes[u], nodes[v]))
                {
                    best[v] = via;
                }
            }
        }
    }

private:
    // A polygon's open inside lies within the open inside of its bounding box: a segment that
    // stays outside the box's open inside cannot enter it. Dense fields are searched many
    // times, and this spares nearly every exact test.
    struct Box
    {
        Pt low;
        Pt high;
        // Strict on all sides, so a segment that runs along a side of the box does not count: with
        // a box from 0 to 10 and both ends at x = 10, the second test fails. A segment that passes
        // near a corner may still overlap, and then the exact test decides.
        bool Overlaps(Pt a, Pt b) const
        {
            return std::max(a.x, b.x) > low.x && std::min(a.x, b.x) < high.x &&
                   std::max(a.y, b.y) > low.y && std::min(a.y, b.y) < high.y;
        }
    };
    struct Polygon
    {
        std::vector<Pt> corners;
        Box box;
    };
    std::vector<Polygon> polygons_;
};

// The places where the shape, centred there, would cut into the outline: each outline corner minus
// each shape corner, and the hull of them all. For a box corner (-100, 100) at (1200, 1000) and an
// octagon corner (18, -8) this gives (1082, 1108). Both inputs must be convex, since the hull
// would fill a dent.
std::vector<Pt> Expand(const std::vector<Pt>& outline, Pt at, const std::vector<Pt>& shape)
{
    std::vector<Pt> sums;
    for (Pt o : outline)
    {
        for (Pt s : shape)
        {
            sums.push_back({at.x + o.x - s.x, at.y + o.y - s.y});
        }
    }
    return Hull(sums);
}

std::vector<Pt> ToPoints(const std::vector<int32_t>& coords)
{
    std::vector<Pt> points;
    for (size_t i = 0; i + 1 < coords.size(); i += 2)
    {
        points.push_back({coords[i], coords[i + 1]});
    }
    return points;
}

// The side of the square ground. The mesh is built from it as four cells on each side and the
// reference takes its walls from it, so the two cannot drift apart.
constexpr int32_t kSide = 2000;

// Keeps the library's mesh and the brute-force reference side by side. AddObstacle puts an
// obstacle into both, but moving or destroying an agent changes only the library's side, so such a
// test must call RebuildReference before it compares again.
class PathfindingPaths : public ::testing::Test
{
protected:
    // Also called from inside tests to start a new field. The TearDown that goes with it there is
    // the empty one of gtest, so the new mesh, shape, context and set come from here alone, while
    // the engine stays.
    void SetUp() override
    {
        engine.setErrorHandler(&errors);
        PartitionedSquare square(kSide / 4, 4);
        const iFaceVertexMesh* meshes[] = {&square};
        mesh = engine.buildMesh(meshes, 1, nullptr);
        ASSERT_NE(mesh, nullptr);
        // The size is read at this point, so a test that wants another one must set it and then
        // run SetUp again.
        queryCoords = Octagon(querySize);
        query = engine.newShape(8, queryCoords.data());
        ASSERT_NE(query, nullptr);
        mesh->preprocessCollision(query, nullptr);
        mesh->preprocessPathfinding(query, nullptr);
        context = mesh->newContext();
        set = mesh->newObstacleSet();
        // The set joins the context while it is still empty; obstacles added to it later must
        // count in the context too.
        context->addObstacleSet(set);
        reference = BruteForce{};
        // Before the rebuild below, which asks each listed agent for its position: the agents of
        // an earlier field must not be among them.
        placed.clear();
        RebuildReference();
    }

    // Looks down from far above the ground. A point off the mesh comes back with cell -1, and
    // callers that may leave the mesh have to check it.
    cPosition At(int64_t x, int64_t y) const
    {
        return mesh->positionFor3DPoint(int32_t(x), int32_t(y), 10000000);
    }

    // Places an obstacle with the clockwise outline at (x, y), in the set or the context.
    iAgent* AddObstacle(const std::vector<int32_t>& clockwise, Pt at, bool inSet)
    {
        iShape* shape = engine.newShape(int32_t(clockwise.size() / 2), clockwise.data());
        if (shape == nullptr)
        {
            return nullptr;
        }
        iAgent* agent = mesh->placeAgent(shape, At(at.x, at.y));
        // Released as soon as the agent stands; the agent is used on without it.
        shape->destroy();
        // Nothing has gone into the reference yet, so a refused obstacle is missing on both sides
        // and the comparison still holds.
        if (agent == nullptr)
        {
            return nullptr;
        }
        if (inSet)
        {
            set->addAgent(agent);
        }
        else
        {
            context->addAgent(agent);
        }
        std::vector<Pt> outline = ToPoints(clockwise);
        // The engine wants clockwise outlines and the reference helpers use counter-clockwise
        // ones. Expand itself does not depend on the order, as its hull sorts the points.
        std::reverse(outline.begin(), outline.end());
        reference.Add(Expand(outline, at, ToPoints(queryCoords)));
        // The outline is kept relative to the agent, so that a rebuild can set it down wherever
        // the agent stands by then.
        placed.push_back({agent, outline});
        return agent;
    }

    // The reference again from the walls and the obstacles where they stand now.
    void RebuildReference()
    {
        reference = BruteForce{};
        for (const auto& wall : kWalls)
        {
            // A wall is a segment without area, and growing it by the query shape turns it into a
            // strip. With the octagon that reaches 18, no centre may come closer than that to a
            // wall.
            reference.Add(Expand(wall, {0, 0}, ToPoints(queryCoords)));
        }
        for (const auto& [agent, outline] : placed)
        {
            // Asks the agent itself, so a destroyed agent must have been taken out of the list
            // before.
            const cPosition p = agent->getPosition();
            reference.Add(Expand(outline, {p.x, p.y}, ToPoints(queryCoords)));
        }
    }

    // Draws corners on a circle until their hull is a valid outline. The engine refuses a shape
    // whose origin is not strictly inside, and so does the loop.
    static std::vector<int32_t> RandomOutline(std::mt19937& random)
    {
        std::uniform_real_distribution<double> angle(0.0, 2 * M_PI);
        std::uniform_int_distribution<int> radius(20, 120);
        std::uniform_int_distribution<int> corners(3, 7);
        for (;;)
        {
            const int r = radius(random);
            std::vector<Pt> points;
            // The number of corners is drawn once, as the loop starts; only the angle is drawn
            // anew for each corner.
            for (int i = corners(random); i > 0; --i)
            {
                const double a = angle(random);
                points.push_back(
                    {int64_t(std::lround(r * std::cos(a))), int64_t(std::lround(r * std::sin(a)))});
            }
            std::vector<Pt> hull = Hull(points);
            // Corners that all fall on one half of the circle leave the origin outside, and
            // rounding can make corners coincide until fewer than three are left. Both cases draw
            // again.
            if (hull.size() < 3 || !StrictlyInside(hull, {0, 0}))
            {
                continue;
            }
            std::vector<int32_t> clockwise;
            // Hull gives the corners counter-clockwise, so they are read backwards.
            for (auto it = hull.rbegin(); it != hull.rend(); ++it)
            {
                clockwise.push_back(int32_t(it->x));
                clockwise.push_back(int32_t(it->y));
            }
            return clockwise;
        }
    }

    // Added up in doubles, because the path's own length is a whole number and too coarse to
    // compare. A path of one position has length 0.
    double LengthOf(iPath* path) const
    {
        double total = 0.0;
        for (uint32_t i = 1; i < path->size(); ++i)
        {
            total += Dist({path->position(i - 1).x, path->position(i - 1).y},
                          {path->position(i).x, path->position(i).y});
        }
        return total;
    }

    void ExpectLegsFree(iPath* path) const { ExpectLegsFree(path, reference); }

    // Checks each leg against the grown obstacles, so a leg may run along an outline but not cut
    // into it. A path of one position has no legs and passes.
    void ExpectLegsFree(iPath* path, const BruteForce& obstacles) const
    {
        for (uint32_t i = 1; i < path->size(); ++i)
        {
            const cPosition a = path->position(i - 1);
            const cPosition b = path->position(i);
            EXPECT_TRUE(obstacles.Visible({a.x, a.y}, {b.x, b.y}))
                << "leg " << i << " (" << a.x << "," << a.y << ")-(" << b.x << "," << b.y
                << ") crosses an obstacle";
            EXPECT_NE(b.cell, -1);
        }
    }

    // Random free start and goal pairs: the library's path is as short as the reference's,
    // and free.
    void CompareRandomQueries(std::mt19937& random, int count)
    {
        std::uniform_int_distribution<int> anywhere(30, kSide - 30);
        // Only pairs with both ends free count towards the total. A blocked pair is drawn again,
        // but the two point tests must still agree on it.
        for (int compared = 0; compared < count;)
        {
            const cPosition start = At(anywhere(random), anywhere(random));
            const cPosition goal = At(anywhere(random), anywhere(random));
            const bool startFree = !mesh->testPointCollision(query, context, start);
            const bool goalFree = !mesh->testPointCollision(query, context, goal);
            // Checked before either answer is used, so a wrong point test shows up as such and not
            // as a missing path.
            EXPECT_EQ(startFree, reference.Free({start.x, start.y}));
            EXPECT_EQ(goalFree, reference.Free({goal.x, goal.y}));
            if (!startFree || !goalFree)
            {
                continue;
            }
            ++compared;
            SCOPED_TRACE(::testing::Message() << "from " << start.x << "," << start.y << " to "
                                              << goal.x << "," << goal.y);
            ExpectShortest(mesh->findShortestPath(query, context, start, goal), start, goal,
                           reference);
        }
    }

    // The path (destroyed here) is a shortest free one among the obstacles, or null when
    // there is none.
    void ExpectShortest(iPath* path, cPosition start, cPosition goal,
                        const BruteForce& obstacles) const
    {
        const double expected = obstacles.Shortest({start.x, start.y}, {goal.x, goal.y}, kSide);
        // When one side finds no way the other must not find one either; there is no length to
        // compare then.
        if (std::isinf(expected) || path == nullptr)
        {
            EXPECT_EQ(path == nullptr, std::isinf(expected));
            if (path != nullptr)
            {
                path->destroy();
            }
            return;
        }
        EXPECT_EQ(path->position(0), start);
        EXPECT_EQ(path->position(path->size() - 1).x, goal.x);
        EXPECT_EQ(path->position(path->size() - 1).y, goal.y);
        // Compares lengths and not corners, since two different ways round can be equally short.
        // The margin takes up rounding.
        EXPECT_NEAR(LengthOf(path), expected, 1e-3);
        ExpectLegsFree(path, obstacles);
        path->destroy();
    }

    // A walker of the query's shape stands in the context. Its own paths go through its
    // outline and other paths, across its place, go round it; each kind of query follows the
    // other, so that the corners are known from a query that saw the walker the other way.
    void CompareIgnoringOwnObstacle(std::mt19937& random)
    {
        std::uniform_int_distribution<int> anywhere(30, kSide - 30);
        const cPosition start = At(anywhere(random), anywhere(random));
        // The walker needs a free place. If the one drawn is taken, this call compares nothing.
        if (!reference.Free({start.x, start.y}))
        {
            return;
        }
        std::vector<Pt> outline = ToPoints(queryCoords);
        std::reverse(outline.begin(), outline.end());
        // A copy with the walker in it. The reference itself stays without, and is the right
        // answer for the walker's own paths.
        BruteForce withWalker = reference;
        withWalker.Add(Expand(outline, {start.x, start.y}, ToPoints(queryCoords)));
        iAgent* walker = mesh->placeAgent(query, start);
        ASSERT_NE(walker, nullptr);
        context->addAgent(walker);
        std::uniform_int_distribution<int> across(-400, 400);
        for (int turn = 0; turn < 4; ++turn)
        {
            const cPosition goal = At(anywhere(random), anywhere(random));
            if (reference.Free({goal.x, goal.y}))
            {
                SCOPED_TRACE(::testing::Message() << "own path from " << start.x << "," << start.y
                                                  << " to " << goal.x << "," << goal.y);
                ExpectShortest(walker->findShortestPathTo(context, goal), start, goal, reference);
            }
            const int dx = across(random);
            const int dy = across(random);
            // Two points opposite each other, so the straight way between them goes through the
            // walker's centre: with dx = 300 and dy = 100 round (1000, 1000) they are (1300, 1100)
            // and (700, 900).
            const cPosition from = At(start.x + dx, start.y + dy);
            const cPosition to = At(start.x - dx, start.y - dy);
            // An offset of up to 400 can leave the mesh or land on an obstacle or on the walker
            // itself, and such a pair is passed over.
            if (from.cell != -1 && to.cell != -1 && withWalker.Free({from.x, from.y}) &&
                withWalker.Free({to.x, to.y}))
            {
                SCOPED_TRACE(::testing::Message() << "across the walker from " << from.x << ","
                                                  << from.y << " to " << to.x << "," << to.y);
                ExpectShortest(mesh->findShortestPath(query, context, from, to), from, to,
                               withWalker);
            }
        }
        // Gone before the return, since the reference never held it and later comparisons in this
        // context use the reference.
        walker->destroy();
    }

    // A new mesh whose context holds obstacles at random places, a third of them as agents
    // of its own and the rest in its set, prepared for the query shape.
    void FillAtRandom(std::mt19937& random, int obstacles)
    {
        TearDown();
        SetUp();
        std::uniform_int_distribution<int> place(150, kSide - 150);
        for (int i = 0; i < obstacles; ++i)
        {
            AddObstacle(RandomOutline(random), {place(random), place(random)}, i % 3 != 0);
        }
        // Prepared after the last obstacle is in, so that the queries start from a prepared field
        // and later changes have to update it.
        context->preparePathfinding(query);
    }

    struct Placed
    {
        iAgent* agent;
        std::vector<Pt> outline;
    };
    // The four sides of the ground, each as an outline of just two points.
    inline static const std::vector<Pt> kWalls[4] = {{{0, 0}, {kSide, 0}},
                                                     {{kSide, 0}, {kSide, kSide}},
                                                     {{kSide, kSide}, {0, kSide}},
                                                     {{0, kSide}, {0, 0}}};

    RecordingErrorHandler errors;
    PathEngine engine;
    std::vector<Placed> placed;
    iMesh* mesh = nullptr;
    std::vector<int32_t> queryCoords;
    iShape* query = nullptr;
    // The query shape is the octagon of this size.
    int32_t querySize = 2;
    iContext* context = nullptr;
    iObstacleSet* set = nullptr;
    BruteForce reference;
};

TEST_F(PathfindingPaths, RandomFieldsMatchBruteForceVisibilityGraph)
{
    for (uint32_t seed = 1; seed <= 6; ++seed)
    {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        TearDown();
        SetUp();
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> place(150, kSide - 150);
        for (int i = 0; i < 16; ++i)
        {
            // Places keep 150 from the walls and outlines reach at most 120, so the obstacles lie
            // wholly on the ground.
            ASSERT_NE(
                AddObstacle(RandomOutline(random), {place(random), place(random)}, i % 2 == 0),
                nullptr);
        }
        CompareRandomQueries(random, 8);
    }
}

TEST_F(PathfindingPaths, TouchingObstaclesMatchBruteForceVisibilityGraph)
{
    // Boxes whose expanded outlines meet edge to edge and corner to corner, with gaps.
    const std::vector<int32_t> box{-40, -40, -40, 40, 40, 40, 40, -40};
    std::mt19937 random(11);
    std::bernoulli_distribution present(0.6);
    for (int row = 0; row < 9; ++row)
    {
        for (int column = 0; column < 9; ++column)
        {
            if (present(random))
            {
                // The box reaches 40 and the octagon 18, so a grown box reaches 58 and the step of
                // 116 is exactly twice that. Column 0 covers x from 342 to 458 and column 1 begins
                // at 458: a walker may pass along that shared line, and both sides must agree on
                // it.
                ASSERT_NE(AddObstacle(box, {400 + 116 * column, 400 + 116 * row}, row % 2 == 0),
                          nullptr);
            }
        }
    }
    CompareRandomQueries(random, 12);
}

TEST_F(PathfindingPaths, PreparedFieldsFollowMovesRemovalsAndAdditions)
{
    std::mt19937 random(21);
    std::uniform_int_distribution<int> place(150, kSide - 150);
    for (int i = 0; i < 16; ++i)
    {
        ASSERT_NE(AddObstacle(RandomOutline(random), {place(random), place(random)}, i % 2 == 0),
                  nullptr);
    }
    context->preparePathfinding(query);
    // Queries before the changes, so that whatever the library keeps from them is there to go
    // stale.
    CompareRandomQueries(random, 4);
    for (int i = 0; i < 5; ++i)
    {
        placed[size_t(i)].agent->moveTo(At(place(random), place(random)));
    }
    for (int i = 0; i < 3; ++i)
    {
        // The agent is destroyed first and its entry dropped at once, before the rebuild below
        // reads the list.
        placed.back().agent->destroy();
        placed.pop_back();
    }
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_NE(AddObstacle(RandomOutline(random), {place(random), place(random)}, i % 2 == 1),
                  nullptr);
    }
    // Moves and removals went past the reference, so it is made anew from where the agents stand
    // now.
    RebuildReference();
    CompareRandomQueries(random, 10);
}

TEST_F(PathfindingPaths, PathsFollowChangesBetweenQueriesOfDenseFields)
{
    // Visibility known from earlier queries must not outlive a move, removal or addition, nor
    // carry over to a query that ignores an obstacle of the context.
    for (uint32_t seed = 31; seed <= 33; ++seed)
    {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        FillAtRandom(random, 60);
        std::uniform_int_distribution<int> place(150, kSide - 150);
        for (int round = 0; round < 4; ++round)
        {
            SCOPED_TRACE(::testing::Message() << "round " << round);
            // At the head of each round, because the changes at the end of the round before left
            // the reference behind.
            RebuildReference();
            CompareRandomQueries(random, 6);
            CompareIgnoringOwnObstacle(random);
            for (int i = 0; i < 3; ++i)
            {
                placed[size_t(random() % placed.size())].agent->moveTo(
                    At(place(random), place(random)));
            }
            // The index is drawn once and kept, as the same entry has to be destroyed and then
            // erased.
            const size_t gone = size_t(random() % placed.size());
            placed[gone].agent->destroy();
            placed.erase(placed.begin() + std::ptrdiff_t(gone));
            AddObstacle(RandomOutline(random), {place(random), place(random)}, round % 2 == 0);
        }
    }
}

TEST_F(PathfindingPaths, LargeWalkerCountsForOthersButNotForItself)
{
    // A walker of this size blocks the gaps between the obstacles: a corner visibility known
    // from its own paths would take others through it, and the other way round.
    querySize = 8;
    for (uint32_t seed = 41; seed <= 44; ++seed)
    {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        FillAtRandom(random, 24);
        RebuildReference();
        for (int walker = 0; walker < 4; ++walker)
        {
            CompareIgnoringOwnObstacle(random);
        }
    }
}

TEST_F(PathfindingPaths, ObstacleOverStartOrGoalGivesNoPath)
{
    const std::vector<int32_t> box{-50, -50, -50, 50, 50, 50, 50, -50};
    ASSERT_NE(AddObstacle(box, {1000, 1000}, true), nullptr);
    // The centre lies within the box. Here the start is covered, in the next call the goal, and a
    // path away needs a free start as well.
    EXPECT_EQ(mesh->findShortestPath(query, context, At(1000, 1010), At(300, 300)), nullptr);
    EXPECT_EQ(mesh->findShortestPath(query, context, At(300, 300), At(990, 1000)), nullptr);
    EXPECT_EQ(mesh->findPathAway(query, context, At(1000, 1000), At(900, 900), 500), nullptr);
    EXPECT_EQ(mesh->findShortestPath(query, context, At(-5, 300), At(300, 300)), nullptr)
        << "a start off the mesh";
    // The point itself is on the ground, but a cell of -1 marks the position as being on no face.
    EXPECT_EQ(mesh->findShortestPath(query, context, {300, 300, -1}, At(400, 300)), nullptr);
}

TEST_F(PathfindingPaths, PathAroundBarrierAndWithinQueryRegion)
{
    // A long barrier between start and goal: the path turns round one of its ends, over the
    // two corners of each chamfer of the expanded end.
    const std::vector<int32_t> barrier{-20, -600, -20, 600, 20, 600, 20, -600};
    ASSERT_NE(AddObstacle(barrier, {1000, 1000}, true), nullptr);
    const cPosition start = At(700, 1000);
    const cPosition goal = At(1300, 1000);
    iPath* path = mesh->findShortestPath(query, context, start, goal);
    ASSERT_NE(path, nullptr);
    // Start, four corners and goal. At the upper end the corners are (962, 1608), (972, 1618),
    // (1028, 1618) and (1038, 1608). The lower end is just as short, so the test does not ask
    // which one was taken.
    EXPECT_EQ(path->size(), 6u);
    EXPECT_NEAR(LengthOf(path), reference.Shortest({700, 1000}, {1300, 1000}, kSide), 1e-3);
    ExpectLegsFree(path);
    path->destroy();

    // A region that cuts off both ends of the barrier leaves no way round.
    context->setQueryRegion(600, 500, 1400, 1500);
    // The grown barrier reaches from y = 382 to 1618, beyond the region's 500 to 1500 at both
    // ends.
    EXPECT_EQ(mesh->findShortestPath(query, context, start, goal), nullptr);
    // From 300 to 1700 both ends lie inside again, so the way round is back.
    context->setQueryRegion(600, 300, 1400, 1700);
    path = mesh->findShortestPath(query, context, start, goal);
    ASSERT_NE(path, nullptr);
    for (uint32_t i = 0; i < path->size(); ++i)
    {
        EXPECT_GE(path->position(i).y, 300);
        EXPECT_LE(path->position(i).y, 1700);
    }
    path->destroy();
    context->clearQueryRegion();
}

// Counts how often a query asks whether to stop and says yes on one chosen call, counted from 1.
// It says yes on that call only, so a query that went on asking would get a no and a higher count.
class CountingCallBack : public iQueryCallBack
{
public:
    CountingCallBack(int32_t frequency, int32_t abortOnCall)
        : frequency_(frequency), abortOnCall_(abortOnCall)
    {
    }
    int32_t callBackFrequency() override { return frequency_; }
    bool abort() override { return ++calls == abortOnCall_; }

    int32_t calls = 0;

private:
    int32_t frequency_;
    int32_t abortOnCall_;
};

TEST_F(PathfindingPaths, QueryCallBackBudgetAndAbort)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> place(150, kSide - 150);
    for (int i = 0; i < 30; ++i)
    {
        AddObstacle(RandomOutline(random), {place(random), place(random)}, true);
    }
    const std::vector<int32_t> barrier{-20, -700, -20, 700, 20, 700, 20, -700};
    // Stands in the way at the middle of the field and belongs to the context itself, while the
    // random obstacles are in the set: the search meets both kinds.
    ASSERT_NE(AddObstacle(barrier, {1000, 1000}, false), nullptr);
    cPosition start = At(60, 1000);
    cPosition goal = At(1940, 1000);
    ASSERT_FALSE(mesh->testPointCollision(query, context, start));
    ASSERT_FALSE(mesh->testPointCollision(query, context, goal));
    iAgent* walker = mesh->placeAgent(query, start);
    ASSERT_NE(walker, nullptr);

    iPath* full = walker->findShortestPathTo(context, goal);
    ASSERT_NE(full, nullptr);
    CountingCallBack generous(5, 1000000);
    iPath* limitedButEnough = walker->findShortestPathToLimited(context, goal, &generous);
    ASSERT_NE(limitedButEnough, nullptr);
    EXPECT_GT(generous.calls, 0);
    // Being asked must not change the search, so a budget that never runs out gives the very same
    // length, without a margin.
    EXPECT_EQ(LengthOf(limitedButEnough), LengthOf(full));

    // Aborted on the second call, after ten search steps: a partial path, not to the goal.
    CountingCallBack strict(5, 2);
    iPath* partial = walker->findShortestPathToLimited(context, goal, &strict);
    // Exactly two: once told to stop, the query does not ask again.
    EXPECT_EQ(strict.calls, 2);
    // Stopped so early, the search may have nothing to show, and null is accepted too.
    if (partial != nullptr)
    {
        EXPECT_EQ(partial->position(0), start);
        EXPECT_FALSE(partial->position(partial->size() - 1).x == goal.x &&
                     partial->position(partial->size() - 1).y == goal.y);
        ExpectLegsFree(partial);
        partial->destroy();
    }
    CountingCallBack awayBudget(1, 1);
    iPath* away = mesh->findPathAwayLimited(query, context, start, goal, 1900, &awayBudget);
    EXPECT_EQ(awayBudget.calls, 1);
    if (away != nullptr)
    {
        away->destroy();
    }
    full->destroy();
    limitedButEnough->destroy();
}

TEST_F(PathfindingPaths, PathAwayLeavesTheSquareByTheShortestWay)
{
    const std::vector<int32_t> box{-100, -100, -100, 100, 100, 100, 100, -100};
    ASSERT_NE(AddObstacle(box, {1200, 1000}, true), nullptr);
    // Straight across to the right is blocked by the box, and up or down takes 400: the
    // shortest way out goes over the box's expanded corner (1082, 1108), (1092, 1118) and then
    // right to x = 1300.
    const cPosition start = At(1000, 1000);
    iPath* away = mesh->findPathAway(query, context, start, At(900, 1000), 400);
    ASSERT_NE(away, nullptr);
    const cPosition end = away->position(away->size() - 1);
    // How far away counts by the larger of the two offsets, so the region to leave is a square and
    // not a circle.
    EXPECT_GE(std::max(std::abs(end.x - 900), std::abs(end.y - 1000)), 400);
    EXPECT_EQ(end.x, 1300);
    // The three legs come to about 357.7, less than the 400 it takes straight up or down.
    EXPECT_NEAR(LengthOf(away), std::hypot(82.0, 108.0) + std::hypot(10.0, 10.0) + 208.0, 1e-9);
    ExpectLegsFree(away);
    away->destroy();

    // The start is already 900 away from (100, 100), so the path is the start alone.
    iPath* already = mesh->findPathAway(query, context, start, At(100, 100), 500);
    ASSERT_NE(already, nullptr);
    EXPECT_EQ(already->size(), 1u);
    already->destroy();
}

TEST_F(PathfindingPaths, PreciseAdvanceKeepsFractions)
{
    iAgent* walker = mesh->placeAgent(query, At(100, 100));
    ASSERT_NE(walker, nullptr);
    iPath* path = walker->findShortestPathTo(context, At(300, 100));
    ASSERT_NE(path, nullptr);
    float fx = -1.0f;
    float fy = -1.0f;
    // 100 plus 10.5 leaves the walker at 110 with 0.5 over. The -1 set above must not be taken in:
    // with it the walker would end at 109.
    EXPECT_EQ(walker->advanceAlongPathPrecise(path, 10.5f, context, fx, fy), nullptr);
    EXPECT_EQ(walker->getPosition().x, 110);
    EXPECT_FLOAT_EQ(fx, 0.5f);
    EXPECT_FLOAT_EQ(fy, 0.0f);
    EXPECT_EQ(path->position(0), walker->getPosition());
    // The 0.5 left over counts: 0.5 and 0.75 make 1.25, which is one more unit and 0.25 left.
    // Without the carry the walker would stay at 110.
    EXPECT_EQ(walker->advanceAlongPathPrecise(path, 0.75f, context, fx, fy), nullptr);
    EXPECT_EQ(walker->getPosition().x, 111);
    EXPECT_FLOAT_EQ(fx, 0.25f);
    EXPECT_EQ(path->size(), 2u);
    path->destroy();
}

// A heading kept with a path answers only the same point, and only until the path advances.
TEST_F(PathfindingPaths, KeptHeadingAnswersTheSamePointUntilThePathAdvances)
{
    iAgent* walker = mesh->placeAgent(query, At(100, 100));
    ASSERT_NE(walker, nullptr);
    iPath* path = walker->findShortestPathTo(context, At(300, 100));
    ASSERT_NE(path, nullptr);
    float heading = -1.0f;
    EXPECT_FALSE(path->RecallHeading(100.0f, 100.0f, heading));
    path->KeepHeading(100.0f, 100.0f, 0.25f);
    EXPECT_TRUE(path->RecallHeading(100.0f, 100.0f, heading));
    EXPECT_EQ(heading, 0.25f);
    // Both coordinates must match exactly; half a unit off in either is another point.
    EXPECT_FALSE(path->RecallHeading(100.0f, 100.5f, heading));
    EXPECT_FALSE(path->RecallHeading(100.5f, 100.0f, heading));
    EXPECT_EQ(walker->advanceAlongPath(path, 10.0f, context), nullptr);
    EXPECT_FALSE(path->RecallHeading(100.0f, 100.0f, heading));
    path->destroy();
}

TEST_F(PathfindingPaths, BlockedAdvanceChangesNothing)
{
    iAgent* walker = mesh->placeAgent(query, At(100, 100));
    ASSERT_NE(walker, nullptr);
    iPath* path = walker->findShortestPathTo(context, At(500, 100));
    ASSERT_NE(path, nullptr);
    const std::vector<int32_t> box{-30, -30, -30, 30, 30, 30, 30, -30};
    // Set down after the path was found, so the path runs straight through it.
    iAgent* blocker = AddObstacle(box, {300, 100}, false);
    ASSERT_NE(blocker, nullptr);
    blocker->setUserData(42);
    iCollisionResult* result = walker->advanceAlongPath(path, 1000.0f, context);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->getCollidingAgent(), nullptr);
    EXPECT_EQ(result->getCollidingAgent()->getUserData(), 42);
    result->destroy();
    // The walker does not go up to the blocker: a blocked advance leaves both the walker and its
    // path as they were.
    EXPECT_EQ(walker->getPosition().x, 100);
    EXPECT_EQ(path->size(), 2u);
    // Once the blocker has moved away the walk goes through.
    blocker->moveTo(At(300, 600));
    // The same path still serves. The distance of 1000 is longer than the 400 left, and the walker
    // stops at the goal.
    EXPECT_EQ(walker->advanceAlongPath(path, 1000.0f, context), nullptr);
    EXPECT_EQ(walker->getPosition().x, 500);
    path->destroy();
}

// The place a walker's move found free is free of what the move checked; a point test there
// must still see what changed since, what the move did not check, and other agents. A walker
// moves along its path, or by a line test and a move to the line's end, each on a row of its own.
TEST_F(PathfindingPaths, PlaceTestAfterAMoveSeesLaterChanges)
{
    // Holds the same set as the main context but none of that context's own agents, so it is a
    // part of what each move checks.
    iContext* setOnly = mesh->newContext();
    setOnly->addObstacleSet(set);
    const std::vector<int32_t> box{-30, -30, -30, 30, 30, 30, 30, -30};
    for (const bool alongPath : {true, false})
    {
        SCOPED_TRACE(alongPath ? "along the path" : "by a line test");
        const int32_t row = alongPath ? 100 : 600;
        iAgent* walker = mesh->placeAgent(query, At(100, row));
        ASSERT_NE(walker, nullptr);
        iPath* path = walker->findShortestPathTo(context, At(500, row));
        ASSERT_NE(path, nullptr);
        iContext* ownAgents = mesh->newContext();
        // Each call moves 50 along the row, checked against the main context, and then tests the
        // new place against the context given, which may be a different one.
        auto moveAndTest = [&](iContext* tested) {
            if (alongPath)
            {
                EXPECT_EQ(walker->advanceAlongPath(path, 50.0f, context), nullptr);
            }
            else
            {
                const cPosition at = walker->getPosition();
                int32_t cell = -1;
                EXPECT_EQ(walker->firstCollisionTo(context, at.x + 50, at.y, cell), nullptr);
                // The cell comes from the line test, which found the end of the line free.
                walker->moveTo({at.x + 50, at.y, cell});
            }
            return walker->testCollisionAt(tested, walker->getPosition());
        };

        EXPECT_FALSE(moveAndTest(context));
        EXPECT_FALSE(moveAndTest(setOnly));
        ASSERT_EQ(walker->getPosition().x, 200);
        iAgent* other = mesh->placeAgent(query, At(250, row));
        ASSERT_NE(other, nullptr);
        ownAgents->addAgent(other);
        // The walker has reached x = 250, the very place of the other agent. The move passed
        // because that agent is not in the main context.
        EXPECT_TRUE(moveAndTest(ownAgents)) << "an agent in a collection the move did not check";
        ownAgents->addAgent(walker);
        EXPECT_TRUE(other->testCollisionAt(ownAgents, walker->getPosition()))
            << "the walker counts for another agent at its place";
        ownAgents->removeAgent(other);
        other->destroy();

        EXPECT_FALSE(moveAndTest(setOnly));
        const cPosition place = walker->getPosition();
        ASSERT_NE(AddObstacle(box, {place.x, place.y}, true), nullptr);
        // The walker has not moved since, so an answer remembered from its move would still say
        // free.
        EXPECT_TRUE(walker->testCollisionAt(setOnly, place))
            << "an obstacle set down after the move";
        EXPECT_TRUE(walker->testCollisionAt(context, place));
        ownAgents->destroy();
        path->destroy();
    }
    setOnly->destroy();
}

TEST_F(PathfindingPaths, CurvedPathStaysFreeAndKeepsItsEnds)
{
    const std::vector<int32_t> box{-150, -150, -150, 150, 150, 150, 150, -150};
    ASSERT_NE(AddObstacle(box, {1000, 1000}, true), nullptr);
    iAgent* walker = mesh->placeAgent(query, At(600, 900));
    ASSERT_NE(walker, nullptr);
    iPath* path = walker->findShortestPathTo(context, At(1400, 1100));
    ASSERT_NE(path, nullptr);
    // With the box across the straight way the path has to turn; a path of two positions would
    // leave the curve no corner to round.
    ASSERT_GE(path->size(), 3u);
    iPath* curved = walker->curvePath(path, context, 100, 0, 0, 0, 40, 0.5f, 0.5f);
    ASSERT_NE(curved, nullptr);
    EXPECT_GT(curved->size(), path->size());
    EXPECT_EQ(curved->position(0), path->position(0));
    EXPECT_EQ(curved->position(curved->size() - 1), path->position(path->size() - 1));
    ExpectLegsFree(curved);
    curved->destroy();
    path->destroy();
}

TEST_F(PathfindingPaths, CurveBulgingIntoAnObstacleStaysStraight)
{
    // The leg from (600, 1000) to (1400, 1000), turned up at its start and down at its end,
    // bulges about 200 up. An obstacle beside the bulge lies off the leg and off the box of its
    // ends, yet it blocks the curve, also when no query prepared the obstacles: the leg stays
    // straight. One below the leg lets it curve.
    struct Case
    {
        const char* name;
        int32_t obstacleY;
        bool prepared;
        bool curves;
    };
    const Case cases[] = {{"obstacle above", 1180, true, false},
                          {"obstacle above, not prepared", 1180, false, false},
                          {"obstacle below", 820, true, true}};
    const std::vector<int32_t> box{-30, -30, -30, 30, 30, 30, 30, -30};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        iAgent* walker = mesh->placeAgent(query, At(600, 1000));
        ASSERT_NE(walker, nullptr);
        // Found without a context and before the obstacle is there, so the path is the plain
        // straight leg in each case.
        iPath* path = walker->findShortestPathTo(nullptr, At(1400, 1000));
        ASSERT_NE(path, nullptr);
        ASSERT_EQ(path->size(), 2u);
        ASSERT_NE(AddObstacle(box, {1000, c.obstacleY}, true), nullptr);
        if (c.prepared)
        {
            // Left out in one case on purpose: the answer has to be the same with and without the
            // preparation.
            context->prepareCollision(query);
        }
        iPath* curved = walker->curvePath(path, context, 0, 100, 0, -100, 40, 1.0f, 1.0f);
        ASSERT_NE(curved, nullptr);
        // Two positions mean the leg was left straight. The box above grows to y from 1132 to
        // 1228, which the bulge to about 1200 runs into; the one below ends at 868, clear of both
        // the leg and the bulge.
        EXPECT_EQ(curved->size() > 2, c.curves);
        ExpectLegsFree(curved);
        curved->destroy();
        path->destroy();
    }
}

} // namespace
} // namespace pathfinding::test
