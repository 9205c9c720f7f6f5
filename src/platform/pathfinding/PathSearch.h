#pragma once
// Exact shortest paths among expanded obstacles: A* over the corners of the obstacles (points of
// visibility).
// - Legs are only considered where they touch the polygons at their corners tangentially.
// - A leg's visibility is tested only when the search reaches its end corner; a corner reached
//   through a blocked leg takes the best visible leg from the corners already settled.
// - Corners are looked up through the fields' grids, only within a bound on the path length;
//   a search that the bound cut short is repeated with a doubled bound.
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "platform/pathfinding/Geometry.h"

class iQueryCallBack;

namespace pathfinding {

class Agent;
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
        void Begin(size_t nodes);
        bool Fresh(size_t id) const { return stamp_[id] != current_; }
        void Touch(size_t id);

        std::vector<double> g;
        std::vector<int32_t> parent;
        std::vector<uint8_t> closed;
        std::vector<uint8_t> verified;

    private:
        std::vector<uint32_t> stamp_;
        uint32_t current_ = 0;
    };

    PathSearch(const SearchSpace& space, Scratch& scratch);

    // The corners of the shortest free path from start to goal (both free). A search the
    // call-back aborts ends with the path to the settled corner nearest to the goal. False when
    // there is no path.
    bool Shortest(Vec2 start, Vec2 goal, iQueryCallBack* callBack, std::vector<Vec2>& path);
    // The shortest free path from start to a place whose larger axis distance from `from` is at
    // least the distance.
    bool Away(Vec2 start, Vec2 from, int32_t distance, iQueryCallBack* callBack,
              std::vector<Vec2>& path);

private:
    struct Node
    {
        Vec2 p;
        Vec2 prev;
        Vec2 next;
        bool corner = false;
    };

    enum class Goal
    {
        Point,
        Away
    };

    enum class Outcome
    {
        Found,
        Aborted,
        NotFound,
        CutShort
    };

    bool Search(iQueryCallBack* callBack, std::vector<Vec2>& path);
    Outcome Run(double bound, std::vector<Vec2>& path);
    Node NodeAt(int32_t id) const;
    bool Usable(const ObstacleField& f, size_t index) const;
    double G(int32_t id) const;
    double Heuristic(Vec2 p) const;
    bool Visible(Vec2 a, Vec2 b) const;
    static bool Tangent(const Node& node, Vec2 other);
    void Push(int32_t id, double g, int32_t parent, bool verified);
    void Expand(int32_t id, double bound);
    void Repair(int32_t id);
    void OfferExits(int32_t id);
    void Reconstruct(int32_t id, std::vector<Vec2>& path) const;

    const SearchSpace& space_;
    Scratch& scratch_;
    iQueryCallBack* callBack_ = nullptr;
    int32_t frequency_ = 0;
    int32_t steps_ = 0;
    Goal goal_ = Goal::Point;
    Vec2 start_;
    Vec2 target_;
    Vec2 exit_;
    int64_t distance_ = 0;
    std::vector<int32_t> offsets_;
    int32_t startId_ = 0;
    int32_t goalId_ = 0;
    bool cutShort_ = false;
    std::vector<int32_t> closedList_;
    std::vector<std::pair<double, int32_t>> repairs_;

    struct Entry
    {
        double f;
        double g;
        int32_t id;
        bool operator>(const Entry& o) const { return f > o.f || (f == o.f && g < o.g); }
    };
    std::vector<Entry> heap_;
};

} // namespace pathfinding
