/*
 * Runs A* over the corners of several obstacle fields, numbered as one id range with the start and
 * goal appended. Shortest and Away set the goal kind and try the trivial answer, then Search calls
 * Run with growing length bounds. Run settles entries from a heap, and Expand offers further
 * corners without testing whether the leg is free; that test waits until the corner is popped,
 * where Repair may replace its parent. The per-id state lives in a Scratch the caller owns, so
 * searches that share one must not overlap.
 */
#include "platform/pathfinding/PathSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/pathfinding/ObstacleField.h"
#include "platform/pathfinding/PathEngineInterface.h"

namespace pathfinding {

namespace {

constexpr double kUnreached = std::numeric_limits<double>::infinity();

int64_t AxisDistance(Vec2 a, Vec2 b)
{
    return std::max(std::llabs(int64_t(a.x) - b.x), std::llabs(int64_t(a.y) - b.y));
}

// Converting an infinite or too large double to an integer is undefined, and an unbounded search
// does produce infinite box edges, so the value is clamped first.
int32_t ClampToInt(double v)
{
    return int32_t(std::clamp(v, double(-2 * kMaxCoordinate), double(2 * kMaxCoordinate)));
}

} // namespace

// Starts a new search in constant time: raising current_ makes every stamp out of date, so nothing
// is cleared unless the arrays grow or the counter wraps.
void PathSearch::Scratch::Begin(size_t nodes)
{
    if (stamp_.size() < nodes)
    {
        // New slots get the old stamp, which the increment below then makes fresh.
        stamp_.resize(nodes, current_);
        g.resize(nodes);
        parent.resize(nodes);
        closed.resize(nodes);
        verified.resize(nodes);
    }
    // After the counter wraps, old stamps could equal a new value, so they are all zeroed and
    // counting restarts at 1.
    if (++current_ == 0)
    {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        current_ = 1;
    }
}

void PathSearch::Scratch::Touch(size_t id)
{
    if (Fresh(id))
    {
        stamp_[id] = current_;
        g[id] = kUnreached;
        parent[id] = -1;
        closed[id] = 0;
        verified[id] = 0;
    }
}

// Fields with 4 and 3 corners give offsets 0, 4, 7, start id 7 and goal id 8. The ids hold only
// while the fields keep their corner counts.
PathSearch::PathSearch(const SearchSpace& space, Scratch& scratch)
    : space_(space), scratch_(scratch)
{
    int32_t total = 0;
    for (const ObstacleField* field : space_.fields)
    {
        offsets_.push_back(total);
        total += int32_t(field->Nodes().size());
    }
    offsets_.push_back(total);
    startId_ = total;
    goalId_ = total + 1;
}

PathSearch::Node PathSearch::NodeAt(int32_t id) const
{
    if (id == startId_)
    {
        return {start_, start_, start_, false};
    }
    if (id == goalId_)
    {
        const Vec2 p = goal_ == Goal::Point ? target_ : exit_;
        return {p, p, p, false};
    }
    size_t f = 0;
    // With offsets 0, 4, 7, id 5 passes the first field and becomes corner 1 of the second. An
    // empty field has equal offsets and is stepped over.
    while (id >= offsets_[f + 1])
    {
        ++f;
    }
    const ObstacleField& field = *space_.fields[f];
    const FieldNode& node = field.Nodes()[size_t(id - offsets_[f])];
    return {node.p, field.NodePrev(node), field.NodeNext(node), true};
}

bool PathSearch::Usable(const ObstacleField& f, size_t index) const
{
    const FieldNode& node = f.Nodes()[index];
    if (f.PolygonDead(size_t(node.polygon)) ||
        (space_.ignore != nullptr && f.PolygonAgent(size_t(node.polygon)) == space_.ignore))
    {
        return false;
    }
    // A corner covered only by the ignored agent, or by an obstacle gone since, may be free.
    if (node.coveredBy >= 0 && !f.PolygonDead(size_t(node.coveredBy)) &&
        (space_.ignore == nullptr || f.PolygonAgent(size_t(node.coveredBy)) != space_.ignore))
    {
        return false;
    }
    return !space_.hasRegion || space_.region.Contains(node.p);
}

// Reads an id not yet touched in this run as infinitely far, since its stored g belongs to an
// earlier one.
double PathSearch::G(int32_t id) const
{
    return scratch_.Fresh(size_t(id)) ? kUnreached : scratch_.g[size_t(id)];
}

double PathSearch::Heuristic(Vec2 p) const
{
    if (goal_ == Goal::Point)
    {
        return Distance(p, target_);
    }
    // No leg is shorter than its larger axis change, so this never overestimates: at distance 100,
    // a point offset by (30, -70) has at least 30 left.
    return double(std::max<int64_t>(0, distance_ - AxisDistance(p, target_)));
}

bool PathSearch::Visible(Vec2 a, Vec2 b) const
{
    for (const ObstacleField* field : space_.fields)
    {
        if (field->SegmentBlocked(a, b, space_.ignore))
        {
            return false;
        }
    }
    return true;
}

bool PathSearch::Tangent(const Node& node, Vec2 other)
{
    // A shortest path only turns round a corner with both neighbours of the corner on one side.
    if (!node.corner || other == node.p)
    {
        return true;
    }
    // Strictly opposite signs mean the line through the corner cuts between its neighbours, into
    // the polygon. A zero, with a neighbour on the line itself, passes, so legs along an edge are
    // kept.
    const int64_t a = Orient(other, node.p, node.prev);
    const int64_t b = Orient(other, node.p, node.next);
    return !((a > 0 && b < 0) || (a < 0 && b > 0));
}

// The heap has no way to lower a key, so a better route adds a second entry and Run drops the
// older one by its differing g. Touch must come first, or the id would still read as fresh and
// keep old closed flags.
void PathSearch::Push(int32_t id, double g, int32_t parent, bool verified)
{
    scratch_.Touch(size_t(id));
    scratch_.g[size_t(id)] = g;
    scratch_.parent[size_t(id)] = parent;
    scratch_.verified[size_t(id)] = verified ? 1 : 0;
    heap_.push_back({g + Heuristic(NodeAt(id).p), g, id});
    std::push_heap(heap_.begin(), heap_.end(), std::greater<Entry>());
}

void PathSearch::Expand(int32_t id, double bound)
{
    const Node from = NodeAt(id);
    const double base = scratch_.g[size_t(id)];
    const double reach = bound - base;
    if (goal_ == Goal::Point)
    {
        // Every corner offers the goal, so that leg is tested at once rather than repaired.
        const double g = base + Distance(from.p, target_);
        if (g < G(goalId_) && Tangent(from, target_) && Visible(from.p, target_))
        {
            Push(goalId_, g, id, true);
        }
    }
    else
    {
        OfferExits(id);
    }
    // A repaired corner can have a g beyond the bound. Nothing further is offered from it, and the
    // flag records that a failure is not final.
    if (reach <= 0.0)
    {
        cutShort_ = true;
        return;
    }
    // Every corner w with g + |w - from| + h(w) within the bound lies in this box: for a point
    // goal the disc round the middle of from and the goal, else the disc round from.
    Box box;
    if (goal_ == Goal::Point)
    {
        const double mx = 0.5 * (double(from.p.x) + target_.x);
        const double my = 0.5 * (double(from.p.y) + target_.y);
        // The two legs from, w and goal sum to at most reach, so w is within half of it from the
        // middle. With from (0, 0), goal (600, 0) and reach 1250, r is 626 and x runs from -326 to
        // 926. The extra 1 covers rounding.
        const double r = 0.5 * reach + 1.0;
        box = {ClampToInt(mx - r), ClampToInt(my - r), ClampToInt(mx + r), ClampToInt(my + r)};
    }
    else
    {
        const double r = reach + 1.0;
        box = {ClampToInt(from.p.x - r), ClampToInt(from.p.y - r), ClampToInt(from.p.x + r),
               ClampToInt(from.p.y + r)};
    }
    for (size_t f = 0; f < space_.fields.size(); ++f)
    {
        const ObstacleField& field = *space_.fields[f];
        // Corners outside the box are never looked at, so a run that fails may have missed them.
        cutShort_ |= !field.WithinBox(box);
        field.ForEachNodeIn(box, [&](size_t index) {
            const int32_t w = offsets_[f] + int32_t(index);
            // Freshness is tested first because a fresh id's closed flag is left over from an
            // earlier search.
            if ((!scratch_.Fresh(size_t(w)) && scratch_.closed[size_t(w)]) || !Usable(field, index))
            {
                return;
            }
            const FieldNode& n = field.Nodes()[index];
            const Node to{n.p, field.NodePrev(n), field.NodeNext(n), true};
            // The leg must pass the test at both ends: it has to leave this corner and arrive at
            // the next one tangentially.
            if (!Tangent(from, to.p) || !Tangent(to, from.p))
            {
                return;
            }
            const double g = base + Distance(from.p, to.p);
            if (g + Heuristic(to.p) > bound)
            {
                cutShort_ = true;
                return;
            }
            if (g < G(w))
            {
                // Pushed unverified: many corners are never popped, and their visibility test is
                // then saved.
                Push(w, g, id, false);
            }
        });
    }
}

void PathSearch::OfferExits(int32_t id)
{
    // The nearest ways out of the square: straight across to each of its sides.
    const Vec2 p = NodeAt(id).p;
    const double base = scratch_.g[size_t(id)];
    const int64_t sides[4][2] = {{int64_t(target_.x) + distance_, p.y},
                                 {int64_t(target_.x) - distance_, p.y},
                                 {p.x, int64_t(target_.y) + distance_},
                                 {p.x, int64_t(target_.y) - distance_}};
    for (const auto& side : sides)
    {
        // Checked in 64 bits before narrowing, as the target plus the distance may lie outside the
        // range.
        if (!InCoordinateRange(side[0], side[1]))
        {
            continue;
        }
        const Vec2 exit{int32_t(side[0]), int32_t(side[1])};
        if (space_.hasRegion && !space_.region.Contains(exit))
        {
            continue;
        }
        const double g = base + Distance(p, exit);
        // The cheap length test comes first, and the goal id keeps only its best exit. With exits
        // costing 70, 130, 170 and 30 in turn, 70 is pushed, the next two are skipped and 30
        // replaces it.
        if (g >= G(goalId_) || !space_.onGround(exit) || !Visible(p, exit))
        {
            continue;
        }
        // Must be set before Push, which reads the goal's position through NodeAt.
        exit_ = exit;
        Push(goalId_, g, id, true);
    }
}

// The new length may be larger than others waiting, so the corner is queued again rather than
// settled.
void PathSearch::Repair(int32_t id)
{
    // The settled corners in order of the length they would give; the first visible one wins.
    const Node target = NodeAt(id);
    repairs_.clear();
    for (int32_t w : closedList_)
    {
        const Node from = NodeAt(w);
        if (Tangent(from, target.p) && Tangent(target, from.p))
        {
            repairs_.push_back({scratch_.g[size_t(w)] + Distance(from.p, target.p), w});
        }
    }
    std::sort(repairs_.begin(), repairs_.end());
    for (const auto& [g, w] : repairs_)
    {
        if (Visible(NodeAt(w).p, target.p))
        {
            Push(id, g, w, true);
            return;
        }
    }
    // With no visible parent the corner counts as unreached but stays open, so a corner settled
    // later can still offer it.
    scratch_.g[size_t(id)] = kUnreached;
    scratch_.parent[size_t(id)] = -1;
}

void PathSearch::Reconstruct(int32_t id, std::vector<Vec2>& path) const
{
    path.clear();
    for (int32_t v = id; v >= 0; v = scratch_.parent[size_t(v)])
    {
        path.push_back(NodeAt(v).p);
    }
    std::reverse(path.begin(), path.end());
}

PathSearch::Outcome PathSearch::Run(double bound, std::vector<Vec2>& path)
{
    scratch_.Begin(size_t(goalId_) + 1);
    heap_.clear();
    closedList_.clear();
    cutShort_ = false;
    int32_t nearest = startId_;
    Push(startId_, 0.0, -1, true);
    while (!heap_.empty())
    {
        std::pop_heap(heap_.begin(), heap_.end(), std::greater<Entry>());
        const Entry entry = heap_.back();
        heap_.pop_back();
        const size_t v = size_t(entry.id);
        // Skips entries overtaken by a shorter route or a repair.
        if (scratch_.closed[v] || entry.g != scratch_.g[v])
        {
            continue;
        }
        if (!scratch_.verified[v] && !Visible(NodeAt(scratch_.parent[v]).p, NodeAt(entry.id).p))
        {
            Repair(entry.id);
            continue;
        }
        scratch_.closed[v] = 1;
        closedList_.push_back(entry.id);
        if (entry.id == goalId_)
        {
            Reconstruct(entry.id, path);
            return Outcome::Found;
        }
        if (Heuristic(NodeAt(entry.id).p) < Heuristic(NodeAt(nearest).p))
        {
            nearest = entry.id;
        }
        // A frequency of 0 means no call-back, so the null pointer is never used. The step count
        // runs on through repeated runs.
        if (frequency_ > 0 && ++steps_ % frequency_ == 0 && callBack_->abort())
        {
            // Nothing settled is nearer than the start, so there is no partial path to give.
            if (nearest == startId_)
            {
                return Outcome::NotFound;
            }
            Reconstruct(nearest, path);
            return Outcome::Aborted;
        }
        Expand(entry.id, bound);
    }
    return cutShort_ ? Outcome::CutShort : Outcome::NotFound;
}

bool PathSearch::Search(iQueryCallBack* callBack, std::vector<Vec2>& path)
{
    callBack_ = callBack;
    // Raised to at least 1 because the frequency is used as a divisor in Run.
    frequency_ = callBack != nullptr ? std::max(1, callBack->callBackFrequency()) : 0;
    steps_ = 0;
    // Most paths are little longer than the straight way; the bound grows when it was too
    // tight, up to no bound at all.
    const double direct = Heuristic(start_);
    // A direct length of 2000 gives a bound of 3000, then 6000 and so on.
    double bound = direct * 1.25 + 500.0;
    for (;;)
    {
        switch (Run(bound, path))
        {
        case Outcome::Found:
        case Outcome::Aborted:
            return true;
        case Outcome::NotFound:
            return false;
        case Outcome::CutShort:
            // Once the bound is infinite, no corner is rejected for its length.
            bound = bound > 4.0 * kMaxCoordinate ? kUnreached : 2.0 * bound;
            break;
        }
    }
}

bool PathSearch::Shortest(Vec2 start, Vec2 goal, iQueryCallBack* callBack, std::vector<Vec2>& path)
{
    goal_ = Goal::Point;
    start_ = start;
    target_ = goal;
    if (start == goal || Visible(start, goal))
    {
        // Equal start and goal give a path of one point, not two.
        path.assign({start, goal});
        if (start == goal)
        {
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
    start_ = start;
    target_ = from;
    exit_ = start;
    distance_ = distance;
    // Already far enough, which also covers a zero or negative distance.
    if (AxisDistance(start, from) >= distance_)
    {
        path.assign({start});
        return true;
    }
    return Search(callBack, path);
}

} // namespace pathfinding
