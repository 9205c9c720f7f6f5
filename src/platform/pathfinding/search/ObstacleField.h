#pragma once
// A set of expanded obstacles for one query shape: convex counter-clockwise polygons whose open
// insides are blocked for the shape's origin, with a grid over them. Optionally it also keeps
// the path-search corners: polygon corners that no other polygon of the field covers.
// A finished field can be patched: a removed agent's polygon is marked dead and an added one
// goes to a short list beside the grid, until the owner rebuilds the field.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/pathfinding/mesh/Geometry.h"

namespace pathfinding {

class Agent;

// A search corner; where it lies is kept apart, so that looking for the corners of a region reads
// only their points.
struct FieldNode
{
    int32_t polygon = -1;
    // A polygon of the field whose inside held the corner when it was added, -1 for none.
    int32_t coveredBy = -1;
    // The way to the neighbouring corners of the polygon, kept here since a search asks for
    // them with most corners it looks at; kFar in toPrev[0] when one does not fit, and the
    // neighbours are then read from the polygon.
    static constexpr int16_t kFar = INT16_MIN;
    std::array<int16_t, 2> toPrev{};
    std::array<int16_t, 2> toNext{};
};

class ObstacleField
{
public:
    using Keep = std::function<bool(Vec2)>;

    void Clear();
    // Adds the polygon moved by the offset; the agent is the obstacle it stands for (null for a
    // wall of the mesh).
    void AddPolygon(std::span<const Vec2> polygon, Vec2 offset, Agent* agent);
    // Builds the grid once every polygon is in, and with corners those that keep() accepts
    // (all when it is empty).
    void Finish(bool withNodes, const Keep& keep = {});

    // Patches of a finished field.
    void RemoveAgent(const Agent* agent);
    void AppendAgent(std::span<const Vec2> polygon, Vec2 offset, Agent* agent, const Keep& keep);
    // Patches made since the field was finished.
    size_t PatchCount() const { return appended_.size() + deadCount_; }
    bool HasDead() const { return deadCount_ > 0; }
    // Changes with every change of the field and is never reused, also not by another field:
    // what is derived from a field stays valid while its stamp is the same.
    uint64_t Stamp() const { return stamp_; }
    bool HoldsAgent(const Agent* agent) const { return agentPolygons_.contains(agent); }

    size_t PolygonCount() const { return polygons_.size(); }
    std::span<const Vec2> Polygon(size_t index) const;
    Agent* PolygonAgent(size_t index) const { return polygons_[index].agent; }
    bool PolygonDead(size_t index) const { return polygons_[index].dead; }
    size_t NodeCount() const { return nodes_.size(); }
    const FieldNode& Node(size_t index) const { return nodes_[index]; }
    Vec2 NodePoint(size_t index) const { return nodePoints_[index]; }
    // Whether a shortest path may come from `from` and turn at the corner: the corner's
    // neighbours on its polygon lie on one side of the line.
    bool NodeTangent(size_t index, Vec2 from) const
    {
        const Vec2 p = nodePoints_[index];
        const FieldNode& node = nodes_[index];
        if (from == p)
        {
            return true;
        }
        Vec2 prev{p.x + node.toPrev[0], p.y + node.toPrev[1]};
        Vec2 next{p.x + node.toNext[0], p.y + node.toNext[1]};
        if (node.toPrev[0] == FieldNode::kFar)
        {
            FarNeighbours(index, prev, next);
        }
        const int64_t a = Orient(from, p, prev);
        const int64_t b = Orient(from, p, next);
        return !((a > 0 && b < 0) || (a < 0 && b > 0));
    }
    bool Empty() const { return polygons_.empty(); }

    // Whether the bounding box of a live polygon, not the ignored agent's, meets the box.
    bool AnyPolygonIn(const Box& box, const Agent* ignore) const;
    // The polygon whose inside holds p, -1 for none; polygons of the ignored agent do not count.
    int32_t PolygonAt(Vec2 p, const Agent* ignore) const;
    bool SegmentBlocked(Vec2 a, Vec2 b, const Agent* ignore) const
    {
        return SegmentBlocker(a, b, ignore) >= 0;
    }
    // A polygon the segment enters, -1 for none. The search walks from a, so that of several
    // the one nearer to a tends to be found.
    int32_t SegmentBlocker(Vec2 a, Vec2 b, const Agent* ignore) const;
    // Whether the segment enters the polygon, which must be live and not the ignored agent's.
    bool PolygonBlocks(size_t index, Vec2 a, Vec2 b, const Agent* ignore) const
    {
        const Item& item = polygons_[index];
        // The boxes first: a long line passes the boxes of most polygons near it.
        return !Skip(item, ignore) && item.box.Overlaps(BoxOfSegment(a, b)) &&
               LineMeetsBox(a, b, item.box) && SegmentEntersInside(Polygon(index), a, b);
    }

    struct Hit
    {
        Entry entry;
        int32_t polygon = -1;
    };
    // Replaces hit when the segment enters a polygon of this field before it; true then.
    bool FirstHit(Vec2 a, Vec2 b, const Agent* ignore, Hit& hit) const;

    // Calls visit(index) once for each live polygon whose bounding box meets the box.
    template <class F> void ForEachPolygonIn(const Box& box, F&& visit) const
    {
        const uint32_t mark = NextMark();
        auto consider = [&](uint32_t index) {
            const Item& item = polygons_[index];
            if (marks_[index] != mark && !item.dead && item.box.Overlaps(box))
            {
                marks_[index] = mark;
                visit(size_t(index));
            }
        };
        VisitCells(box, [&](size_t cell) {
            for (uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i)
            {
                consider(cellItems_[i]);
            }
        });
        for (uint32_t index : appended_)
        {
            consider(index);
        }
    }

    // Calls visit(index, point) for each corner inside the box.
    template <class F> void ForEachNodeIn(const Box& box, F&& visit) const
    {
        ForEachNodeInRows(
            box,
            [&](int32_t, int32_t) {
                return std::pair{box.minX, box.maxX};
            },
            visit);
    }

    // The same for a region narrower than its box: columns(minY, maxY) gives the x range (both
    // ends in) that holds the region's part between those rows, empty when first > second.
    template <class Columns, class F>
    void ForEachNodeInRows(const Box& box, Columns&& columns, F&& visit) const
    {
        if (nodeColumns_ > 0 && box.Overlaps(bounds_))
        {
            const int32_t y0 = std::max(box.minY, bounds_.minY);
            const int32_t y1 = std::min(box.maxY, bounds_.maxY);
            for (int32_t row = NodeCell(y0, bounds_.minY); row <= NodeCell(y1, bounds_.minY); ++row)
            {
                const int32_t rowMinY = int32_t(bounds_.minY + int64_t(row) * nodeCellSize_);
                const int32_t rowMaxY = int32_t(rowMinY + int64_t(nodeCellSize_) - 1);
                const Box band{box.minX, std::max(y0, rowMinY), box.maxX, std::min(y1, rowMaxY)};
                const auto [minX, maxX] = columns(band.minY, band.maxY);
                const Box part{std::max(band.minX, minX), band.minY, std::min(band.maxX, maxX),
                               band.maxY};
                if (part.Empty() || !part.Overlaps(bounds_))
                {
                    continue;
                }
                const size_t first = size_t(row) * size_t(nodeColumns_);
                const uint32_t begin =
                    nodeCellStart_[first + size_t(NodeCell(std::max(part.minX, bounds_.minX),
                                                           bounds_.minX))];
                const uint32_t end = nodeCellStart_
                    [first + size_t(NodeCell(std::min(part.maxX, bounds_.maxX), bounds_.minX)) + 1];
                // The cells of a row lie one after the other.
                for (uint32_t i = begin; i < end; ++i)
                {
                    if (part.Contains(nodePoints_[i]))
                    {
                        visit(size_t(i), nodePoints_[i]);
                    }
                }
            }
        }
        for (uint32_t index : appendedNodes_)
        {
            if (box.Contains(nodePoints_[index]))
            {
                visit(size_t(index), nodePoints_[index]);
            }
        }
    }

    // Whether the box holds every polygon of the field.
    bool WithinBox(const Box& box) const
    {
        auto holds = [&](const Box& b) {
            return b.Empty() || (box.minX <= b.minX && box.minY <= b.minY && box.maxX >= b.maxX &&
                                 box.maxY >= b.maxY);
        };
        return holds(bounds_) && holds(appendedBounds_);
    }

    size_t MemoryBytes() const;

private:
    struct Item
    {
        uint32_t first;
        uint32_t count;
        Box box;
        Agent* agent;
        bool dead;
    };

    // A mark no polygon carries yet; inline, as every line and area query takes one.
    uint32_t NextMark() const
    {
        if (marks_.size() == polygons_.size() && ++mark_ != 0)
        {
            return mark_;
        }
        return ResetMarks();
    }
    uint32_t ResetMarks() const;
    // The neighbours of a corner whose way to them did not fit its record.
    void FarNeighbours(size_t index, Vec2& prev, Vec2& next) const;
    template <class F> void VisitCells(const Box& box, F&& visit) const;
    int32_t NodeCell(int32_t v, int32_t min) const
    {
        return int32_t((int64_t(v) - min) / nodeCellSize_);
    }
    // Calls visit(index) for the live polygons the segment may meet until it returns false.
    template <class F> void ForEachPolygonOnSegment(Vec2 a, Vec2 b, F&& visit) const;
    void AddNodes(size_t polygon, const Keep& keep);
    void Touch();
    bool Skip(const Item& item, const Agent* ignore) const
    {
        return item.dead || (ignore != nullptr && item.agent == ignore);
    }

    std::vector<Vec2> points_;
    std::vector<Item> polygons_;
    std::vector<FieldNode> nodes_;
    // The points of the corners, in the same order.
    std::vector<Vec2> nodePoints_;
    std::unordered_map<const Agent*, uint32_t> agentPolygons_;
    std::vector<uint32_t> appended_;
    std::vector<uint32_t> appendedNodes_;
    size_t deadCount_ = 0;
    uint64_t stamp_ = 0;
    bool hasNodes_ = false;
    Box bounds_;
    Box appendedBounds_;
    int32_t cellSize_ = 1;
    int32_t columns_ = 0;
    int32_t rows_ = 0;
    std::vector<uint32_t> cellStart_;
    std::vector<uint32_t> cellItems_;
    // The corners have a finer grid of their own over the same bounds, so that a search scans
    // few corners outside the region it asks for.
    int32_t nodeCellSize_ = 1;
    int32_t nodeColumns_ = 0;
    std::vector<uint32_t> nodeCellStart_;
    mutable std::vector<uint32_t> marks_;
    mutable uint32_t mark_ = 0;
};

template <class F> void ObstacleField::VisitCells(const Box& box, F&& visit) const
{
    if (columns_ == 0 || !box.Overlaps(bounds_))
    {
        return;
    }
    const int32_t x0 =
        int32_t((int64_t(std::max(box.minX, bounds_.minX)) - bounds_.minX) / cellSize_);
    const int32_t x1 =
        int32_t((int64_t(std::min(box.maxX, bounds_.maxX)) - bounds_.minX) / cellSize_);
    const int32_t y0 =
        int32_t((int64_t(std::max(box.minY, bounds_.minY)) - bounds_.minY) / cellSize_);
    const int32_t y1 =
        int32_t((int64_t(std::min(box.maxY, bounds_.maxY)) - bounds_.minY) / cellSize_);
    for (int32_t y = y0; y <= y1; ++y)
    {
        for (int32_t x = x0; x <= x1; ++x)
        {
            visit(size_t(y) * size_t(columns_) + size_t(x));
        }
    }
}

} // namespace pathfinding
