/*
 * Runs A* from a start either to a point or out of a square round a point. Shortest and Away set
 * the goal and answer the trivial cases themselves; otherwise Search repeats one cycle: Catch,
 * take the best entry, settle its node, offer legs onward. Two heaps drive it: heap_ orders
 * offered legs by estimated path length, and pending_ orders settled nodes by the bound up to
 * which they have offered. Scratch holds the length, parent and closed flag of the nodes, and
 * Search must call its Begin before reading them.
 */
#include "platform/pathfinding/search/PathSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/pathfinding/PathEngineInterface.h"
#include "platform/pathfinding/mesh/CornerGraph.h"
#include "platform/pathfinding/mesh/CornerGraphCache.h"
#include "platform/pathfinding/search/FociEllipse.h"

namespace pathfinding {

namespace {

// Doubles as the "no bound" value for the offering methods.
constexpr double kUnreached = std::numeric_limits<double>::infinity();
// Bounds past this are no bound: every corner lies within them.
constexpr double kBoundless = 8.0 * kMaxCoordinate;

// The larger of the two axis differences: (0, 0) and (3, -7) are 7 apart. The subtraction is done
// in 64 bits so it cannot overflow.
int64_t AxisDistance(Vec2 a, Vec2 b)
{
    return std::max(std::llabs(int64_t(a.x) - b.x), std::llabs(int64_t(a.y) - b.y));
}

// Clamping first keeps the conversion defined for huge or infinite values.
int32_t ClampToInt(double v)
{
    return int32_t(std::clamp(v, double(-2 * kMaxCoordinate), double(2 * kMaxCoordinate)));
}

// Rounds outward and adds one unit, so rounding cannot drop a corner on the edge.
Box BoxAround(double x, double y, double halfWidth, double halfHeight)
{
    return {
        ClampToInt(std::floor(x - halfWidth) - 1.0), ClampToInt(std::floor(y - halfHeight) - 1.0),
        ClampToInt(std::ceil(x + halfWidth) + 1.0), ClampToInt(std::ceil(y + halfHeight) + 1.0)};
}

} // namespace

// Starts a new search without clearing the records: raising current_ makes the old stamps stale.
// Added nodes carry the previous stamp, so they are fresh too. When the counter wraps to 0, the
// stamps are reset by hand, or very old records could look current.
void PathSearch::Scratch::Begin(size_t nodes)
{
    if (nodes_.size() < nodes)
    {
        nodes_.resize(nodes, Node{kUnreached, -1, current_, false});
    }
    if (++current_ == 0)
    {
        for (Node& node : nodes_)
        {
            node.stamp = 0;
        }
        current_ = 1;
    }
}

// Must come before writing to a record, since a fresh one still holds values of an earlier search.
// A record already touched in this search is left alone.
void PathSearch::Scratch::Touch(size_t id)
{
    if (Fresh(id))
    {
        nodes_[id] = {kUnreached, -1, current_, false};
    }
}

// The two ends are numbered after the corners: with 10 corners the start is node 10 and the target
// node 11. corners_ must be initialized before both ends.
PathSearch::PathSearch(const SearchSpace& space, CornerGraphCache& graphs, Scratch& scratch)
    : space_(space), corners_(space.fields, space.ignore), graphs_(graphs),
      scratch_(scratch), start_{{}, corners_.Count(), {}}, target_{{}, corners_.Count() + 1, {}}
{
}

Vec2 PathSearch::PointOf(int32_t id) const
{
    if (id == start_.id)
    {
        return start_.point;
    }
    if (id == target_.id)
    {
        // An Away goal has no fixed place, so its node stands at the best exit found so far.
        return goal_ == Goal::Point ? target_.point : exit_;
    }
    return corners_.PointAt(id);
}

double PathSearch::G(int32_t id) const
{
    return scratch_.Fresh(size_t(id)) ? kUnreached : scratch_[size_t(id)].g;
}

double PathSearch::Heuristic(Vec2 p) const
{
    if (goal_ == Goal::Point)
    {
        return Distance(p, target_.point);
    }
    // A straight move of some length changes the axis distance by at most that length, so this
    // never overestimates what is left.
    return double(std::max<int64_t>(0, distance_ - AxisDistance(p, target_.point)));
}

bool PathSearch::InRegion(Vec2 p) const
{
    return !space_.hasRegion || space_.region.Contains(p);
}

void PathSearch::Push(const Entry& entry)
{
    heap_.push_back(entry);
    // The standard heap with greater keeps the smallest f in front; on equal f the entry with the
    // larger g wins.
    std::push_heap(heap_.begin(), heap_.end(), std::greater<Entry>());
}

void PathSearch::Offer(int32_t id, double from, double to)
{
    // An unlimited offer leaves nothing for later, so the node does not return to pending_. This
    // is what lets a search without a path run dry.
    if (to >= kBoundless)
    {
        to = kUnreached;
    }
    if (id == start_.id)
    {
        OfferFromStart(from, to);
    }
    else
    {
        OfferFromCorner(id, from, to);
    }
    if (to != kUnreached)
    {
        pending_.push_back({to, id});
        std::push_heap(pending_.begin(), pending_.end(), std::greater<Pending>());
    }
}

void PathSearch::OfferFromStart(double from, double to)
{
    if (to > startGathered_)
    {
        // The margin over the straight way doubles, so the corners are gathered a few times.
        const double direct = Heuristic(start_.point);
        // With a direct estimate of 1000, a gathered bound of 1300 and a request for 1450, the
        // margin grows from 300 to 600 and the legs are gathered up to 1600.
        GatherFromStart(to == kUnreached ? to
                                         : std::max(to, direct + 2.0 * (startGathered_ - direct)));
    }
    for (; startNext_ < startLegs_.size() && startLegs_[startNext_].f <= to; ++startNext_)
    {
        const Entry& leg = startLegs_[startNext_];
        // Legs up to the previous bound have been offered already, and a settled corner needs no
        // other way in.
        if (leg.f > from && (scratch_.Fresh(size_t(leg.id)) || !scratch_[size_t(leg.id)].closed))
        {
            Push(leg);
        }
    }
}

inline bool PathSearch::MayBeWithin(Vec2 p, double bound) const
{
    const double dx = double(p.x) - start_.point.x;
    const double dy = double(p.y) - start_.point.y;
    const double u = dx * dx + dy * dy;
    const double bound2 = bound * bound;
    // A little slack for rounding: the exact estimate is taken for the corners that pass.
    const double slack = 1e-9 * bound2;
    if (goal_ != Goal::Point)
    {
        // The remaining estimate is never negative, so the distance from the start alone can rule
        // a corner out.
        return u <= bound2 + slack;
    }
    // |p - start| + |p - goal| <= bound, squared twice.
    const double ex = double(p.x) - target_.point.x;
    const double ey = double(p.y) - target_.point.y;
    const double v = ex * ex + ey * ey;
    const double rest = bound2 - u - v;
    // With squared distances 9 and 16 and a bound of 7, rest is 24 and 4 * 9 * 16 = 576 = 24 * 24,
    // so the corner just passes, as 3 + 4 = 7. With a bound of 6, rest is 11 and it fails. The
    // sign of rest is checked because squaring would hide it.
    return rest >= -slack && 4.0 * u * v <= rest * rest + slack * bound2;
}

void PathSearch::GatherFromStart(double bound)
{
    // The corners whose estimate is within the bound: inside the ellipse round start and goal
    // for a point goal, else inside the disc of the bound round the start.
    Box box = BoxAround(0.0, 0.0, 4.0 * kMaxCoordinate, 4.0 * kMaxCoordinate);
    std::optional<FociEllipse> ellipse;
    if (bound != kUnreached && goal_ == Goal::Point)
    {
        ellipse.emplace(start_.point, target_.point, bound);
        box = ellipse->Bounds();
    }
    else if (bound != kUnreached)
    {
        box = BoxAround(start_.point.x, start_.point.y, bound, bound);
    }
    auto columns = [&](int32_t minY, int32_t maxY) {
        return ellipse ? ellipse->Columns(minY, maxY) : std::pair{box.minX, box.maxX};
    };
    // Legs already offered stay out: they lie within the bound gathered before.
    const double offered =
        startNext_ < startLegs_.size() ? startLegs_[startNext_].f : startGathered_;
    startLegs_.clear();
    corners_.ForEachInRows(box, columns, [&](const CornerIndex::Corner& corner) {
        // The cheap tests first: most corners fail one of them.
        if (!MayBeWithin(corner.p, bound) || !InRegion(corner.p) || !corner.Tangent(start_.point) ||
            !corners_.Open(corner.id))
        {
            return;
        }
        const double g = Distance(start_.point, corner.p);
        const double f = g + Heuristic(corner.p);
        if (f < offered || f > bound)
        {
            return;
        }
        // Visibility is left open here; LegFree tests it if the leg is ever taken.
        startLegs_.push_back({f, g, corner.id, start_.id, false});
    });
    std::sort(startLegs_.begin(), startLegs_.end(),
              [](const Entry& a, const Entry& b) { return a.f < b.f; });
    startNext_ = 0;
    startGathered_ = bound;
}

// The corner must be settled, as its recorded length is the base of each leg. By the triangle
// inequality, with base 100, 50 left to the goal and a bound of 200, the radius is 75: a leg of 80
// would need at least 100 + 80 + 30 = 210.
void PathSearch::OfferFromCorner(int32_t id, double from, double to)
{
    const Vec2 p = corners_.PointAt(id);
    const double base = scratch_[size_t(id)].g;
    // Beyond this length a leg's estimate passes the bound.
    const double radius =
        goal_ == Goal::Point ? 0.5 * (to - base + Distance(p, target_.point)) : to - base;
    for (const CornerLink& link : graph_->Links(corners_, id, radius))
    {
        // Stopping here relies on the links coming in order of length.
        if (link.length > radius)
        {
            break;
        }
        const double g = base + link.length;
        const double f = g + Heuristic(link.p);
        if (f <= from || f > to || g >= G(link.id) || !InRegion(link.p))
        {
            continue;
        }
        scratch_.Touch(size_t(link.id));
        if (scratch_[size_t(link.id)].closed)
        {
            continue;
        }
        // Recording the length at once makes longer entries for the same corner stale; Search
        // discards them when they surface.
        scratch_[size_t(link.id)].g = g;
        Push({f, g, link.id, id, true});
    }
}

void PathSearch::OfferGoal(int32_t id)
{
    // The leg from the start was tested before the search began.
    if (id == start_.id || !corners_.At(id).Tangent(target_.point))
    {
        return;
    }
    const double g = scratch_[size_t(id)].g + Distance(PointOf(id), target_.point);
    // At the goal nothing is left to estimate, so f equals g.
    Push({g, g, target_.id, id, false});
}

void PathSearch::OfferExits(int32_t id)
{
    // The nearest ways out of the square: straight across to each of its sides.
    const Vec2 p = PointOf(id);
    const double base = scratch_[size_t(id)].g;
    // For a target x of 500 and a distance of 300, the vertical sides lie at 800 and 200. The sums
    // are 64-bit, so the range check sees the true values.
    const int64_t sides[4][2] = {{int64_t(target_.point.x) + distance_, p.y},
                                 {int64_t(target_.point.x) - distance_, p.y},
                                 {p.x, int64_t(target_.point.y) + distance_},
                                 {p.x, int64_t(target_.point.y) - distance_}};
    for (const auto& side : sides)
    {
        if (!InCoordinateRange(side[0], side[1]))
        {
            continue;
        }
        const Vec2 exit{int32_t(side[0]), int32_t(side[1])};
        const double g = base + Distance(p, exit);
        if (!InRegion(exit) || g >= G(target_.id) || !space_.onGround(exit) ||
            !corners_.Visible(p, exit))
        {
            continue;
        }
        // The exit and its length change together, so that PointOf matches the entry that will be
        // accepted.
        exit_ = exit;
        scratch_.Touch(size_t(target_.id));
        scratch_[size_t(target_.id)].g = g;
        Push({g, g, target_.id, id, true});
    }
}

// Legs not yet offered have estimates above their node's bound, so the front of heap_ is safe to
// take once it is no higher than the lowest pending bound.
void PathSearch::Catch()
{
    while (!pending_.empty())
    {
        const Pending low = pending_.front();
        if (!heap_.empty() && heap_.front().f <= low.bound)
        {
            return;
        }
        // Removed before the offer, because Offer puts the node back with its new bound.
        std::pop_heap(pending_.begin(), pending_.end(), std::greater<Pending>());
        pending_.pop_back();
        // With nothing left to take the bound doubles, so that a search without a path ends.
        const double to = heap_.empty() ? 2.0 * low.bound + slack_
                                        : std::max(heap_.front().f, low.bound + slack_);
        Offer(low.id, low.bound, to);
    }
}

bool PathSearch::LegFree(const Entry& entry)
{
    // Tested from the end they share, where the same few obstacles block most of them.
    if (entry.parent == start_.id)
    {
        return corners_.Visible(start_.point, PointOf(entry.id), start_.blockers);
    }
    return corners_.Visible(target_.point, PointOf(entry.parent), target_.blockers);
}

void PathSearch::Reconstruct(int32_t id, std::vector<Vec2>& path) const
{
    path.clear();
    // The start's parent of -1 ends the walk.
    for (int32_t v = id; v >= 0; v = scratch_[size_t(v)].parent)
    {
        path.push_back(PointOf(v));
    }
    std::reverse(path.begin(), path.end());
}

bool PathSearch::Search(iQueryCallBack* callBack, std::vector<Vec2>& path)
{
    const int32_t frequency = callBack != nullptr ? std::max(1, callBack->callBackFrequency()) : 0;
    int32_t steps = 0;
    graph_ = &graphs_.For(space_.fields, space_.ignore);
    scratch_.Begin(size_t(target_.id) + 1);
    start_.blockers.Clear();
    target_.blockers.Clear();
    heap_.clear();
    pending_.clear();
    startLegs_.clear();
    startNext_ = 0;
    // Minus infinity makes the first offer from the start gather its legs.
    startGathered_ = -kUnreached;
    const double direct = Heuristic(start_.point);
    // Most paths are little longer than the straight way.
    slack_ = 0.05 * direct + 100.0;
    scratch_.Touch(size_t(start_.id));
    scratch_[size_t(start_.id)].g = 0.0;
    Push({direct, 0.0, start_.id, -1, true});
    int32_t nearest = start_.id;
    double nearestLeft = direct;
    for (;;)
    {
        Catch();
        if (heap_.empty())
        {
            return false;
        }
        std::pop_heap(heap_.begin(), heap_.end(), std::greater<Entry>());
        const Entry entry = heap_.back();
        heap_.pop_back();
        const size_t v = size_t(entry.id);
        if (!scratch_.Fresh(v) && scratch_[v].closed)
        {
            continue;
        }
        // A tested entry is stale if a shorter way has been recorded since. An untested one has
        // recorded nothing, so its visibility is checked now, and a blocked leg is simply dropped.
        if (entry.tested ? entry.g != G(entry.id) : !LegFree(entry))
        {
            continue;
        }
        // Entries for one node differ in f only by their g, so the first valid one taken is the
        // shortest and the node can be closed.
        scratch_.Touch(v);
        scratch_[v].closed = true;
        scratch_[v].g = entry.g;
        scratch_[v].parent = entry.parent;
        if (entry.id == target_.id)
        {
            Reconstruct(entry.id, path);
            return true;
        }
        if (const double left = Heuristic(PointOf(entry.id)); left < nearestLeft)
        {
            nearest = entry.id;
            nearestLeft = left;
        }
        // The call-back is asked once every frequency settled nodes; without one, frequency is 0
        // and the test is skipped. An abort before any progress beyond the start counts as
        // failure.
        if (frequency > 0 && ++steps % frequency == 0 && callBack->abort())
        {
            if (nearest == start_.id)
            {
                return false;
            }
            Reconstruct(nearest, path);
            return true;
        }
        if (goal_ == Goal::Point)
        {
            OfferGoal(entry.id);
        }
        else
        {
            OfferExits(entry.id);
        }
        Offer(entry.id, -kUnreached, entry.f + slack_);
    }
}

bool PathSearch::Shortest(Vec2 start, Vec2 goal, iQueryCallBack* callBack, std::vector<Vec2>& path)
{
    goal_ = Goal::Point;
    start_.point = start;
    target_.point = goal;
    // OfferGoal relies on this test when it skips the start.
    if (start == goal || corners_.Visible(start, goal))
    {
        path.assign({start, goal});
        if (start == goal)
        {
            // Equal ends give a path of one position.
            path.pop_back();
        }
        return true;
    }
    return Search(callBack, path);
}

bool PathSearch::Away(Vec2 start, Vec2 from, int32_t distance, iQueryCallBack* callBack,
                      std::vector<Vec2>& path)
{
    goal_ = Goal::Away;
    start_.point = start;
    target_.point = from;
    exit_ = start;
    distance_ = distance;
    // Already far enough: the path is the start alone.
    if (AxisDistance(start, from) >= distance_)
    {
        path.assign({start});
        return true;
    }
    return Search(callBack, path);
}

} // namespace pathfinding
