#pragma once
// Exact shortest paths among expanded obstacles: A* over the corners of the obstacles (points of
// visibility) with the straight distance to the goal as the estimate.
// - Between corners the search follows the corner graph, whose legs are known to be free and
//   tangent at both ends; the graph is kept between searches over the same fields.
// - Legs from the start and to the goal are tested for visibility only when the search reaches
//   them.
// - Each corner offers its legs only up to a bound on the path length, so that a search looks
//   at the corners near its way; when the search passes that bound, the corner offers the legs
//   up to a higher one. Nothing is searched twice.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/pathfinding/mesh/CornerIndex.h"
#include "platform/pathfinding/mesh/Geometry.h"

class iQueryCallBack;

namespace pathfinding {

class Agent;
class CornerGraph;
class CornerGraphCache;
class ObstacleField;

struct SearchSpace
{
    std::span<const ObstacleField* const> fields;
    // Obstacles of this agent do not count.
    const Agent* ignore = nullptr;
    // Paths stay inside the region when there is one.
    bool hasRegion = false;
    Box region;
    // Whether a point lies on the ground of the mesh.
    std::function<bool(Vec2)> onGround;
};

class PathSearch
{
public:
    // Per-corner search state kept between searches, so that a search costs what it visits
    // rather than the number of corners.
    class Scratch
    {
    public:
        // One record a node, so that looking at a node touches one place in memory.
        struct Node
        {
            double g;
            int32_t parent;
            uint32_t stamp;
            bool closed;
        };

        void Begin(size_t nodes);
        bool Fresh(size_t id) const { return nodes_[id].stamp != current_; }
        void Touch(size_t id);
        Node& operator[](size_t id) { return nodes_[id]; }
        const Node& operator[](size_t id) const { return nodes_[id]; }

    private:
        std::vector<Node> nodes_;
        uint32_t current_ = 0;
    };

    // The corner graph of the space's fields is taken from the cache when a search needs it.
    PathSearch(const SearchSpace& space, CornerGraphCache& graphs, Scratch& scratch);

    // The corners of the shortest free path from start to goal (both free). A search the
    // call-back aborts ends with the path to the settled corner nearest to the goal. False when
    // there is no path.
    bool Shortest(Vec2 start, Vec2 goal, iQueryCallBack* callBack, std::vector<Vec2>& path);
    // The shortest free path from start to a place whose larger axis distance from `from` is at
    // least the distance.
    bool Away(Vec2 start, Vec2 from, int32_t distance, iQueryCallBack* callBack,
              std::vector<Vec2>& path);

private:
    enum class Goal
    {
        Point,
        Away
    };

    // A leg offered to the search; legs from the start and to a point goal are not yet tested.
    struct Entry
    {
        double f;
        double g;
        int32_t id;
        int32_t parent;
        bool tested;
        bool operator>(const Entry& o) const { return f > o.f || (f == o.f && g < o.g); }
    };

    // An end of the path: its point, its node (numbered after the corners) and the obstacles
    // that last blocked legs from it, tried first on the next leg.
    struct End
    {
        Vec2 point;
        int32_t id = 0;
        CornerIndex::RecentBlockers blockers;
    };

    // A settled node that has offered its legs up to the bound only.
    struct Pending
    {
        double bound;
        int32_t id;
        bool operator>(const Pending& o) const { return bound > o.bound; }
    };

    bool Search(iQueryCallBack* callBack, std::vector<Vec2>& path);
    Vec2 PointOf(int32_t id) const;
    double G(int32_t id) const;
    double Heuristic(Vec2 p) const;
    bool InRegion(Vec2 p) const;
    void Push(const Entry& entry);
    // Offers the node's legs whose paths' estimates lie in (from, to].
    void Offer(int32_t id, double from, double to);
    void OfferFromStart(double from, double to);
    // Lists the legs from the start whose estimates lie within the bound, in order.
    void GatherFromStart(double bound);
    // Whether the estimate of a path through p may lie within the bound; without square roots.
    bool MayBeWithin(Vec2 p, double bound) const;
    // Whether an untested leg from the start or to the goal is free.
    bool LegFree(const Entry& entry);
    void OfferFromCorner(int32_t id, double from, double to);
    void OfferGoal(int32_t id);
    void OfferExits(int32_t id);
    // Raises the bounds of pending nodes until the next leg to take is known to be the best.
    void Catch();
    void Reconstruct(int32_t id, std::vector<Vec2>& path) const;

    const SearchSpace& space_;
    CornerIndex corners_;
    CornerGraphCache& graphs_;
    CornerGraph* graph_ = nullptr;
    Scratch& scratch_;
    Goal goal_ = Goal::Point;
    // The start and the goal's point (for an Away goal the point to get away from).
    End start_;
    End target_;
    Vec2 exit_;
    int64_t distance_ = 0;
    // How far past the best estimate a node offers its legs at a time.
    double slack_ = 0.0;
    std::vector<Entry> heap_;
    std::vector<Pending> pending_;
    // The legs from the start, those before startNext_ offered.
    std::vector<Entry> startLegs_;
    size_t startNext_ = 0;
    double startGathered_ = 0.0;
};

} // namespace pathfinding
