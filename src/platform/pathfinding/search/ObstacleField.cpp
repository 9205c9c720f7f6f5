/*
 * Stores polygons in one shared point array and answers box, point and segment queries through a
 * uniform grid plus a short list of polygons outside it. Polygons are added first, then Finish()
 * builds the grids; after that RemoveAgent() and AppendAgent() patch the result without moving
 * existing polygon or corner indexes. A polygon may sit in several cells, so a query stamps it in
 * marks_ to visit it once. Those marks are written even by const queries, so one field must not be
 * queried from two threads at a time.
 */
#include "platform/pathfinding/search/ObstacleField.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>

namespace pathfinding {

// The counter is shared by all fields and atomic, so fields built on different threads still get
// different stamps. The first one given is 1; 0 is left for a field that was never touched.
void ObstacleField::Touch()
{
    static std::atomic<uint64_t> lastStamp{0};
    stamp_ = ++lastStamp;
}

// marks_ and mark_ are left alone: marks still there are older than the next one NextMark() hands
// out, and a changed polygon count makes it reset them.
void ObstacleField::Clear()
{
    Touch();
    points_.clear();
    polygons_.clear();
    nodes_.clear();
    nodePoints_.clear();
    agentPolygons_.clear();
    appended_.clear();
    appendedNodes_.clear();
    deadCount_ = 0;
    cellStart_.clear();
    cellItems_.clear();
    nodeCellStart_.clear();
    nodeColumns_ = 0;
    columns_ = 0;
    rows_ = 0;
    bounds_ = Box{};
    appendedBounds_ = Box{};
}

void ObstacleField::AddPolygon(std::span<const Vec2> polygon, Vec2 offset, Agent* agent)
{
    Touch();
    // The item holds an index into points_ and not a pointer, since points_ may move as it grows.
    // For the same reason a span from Polygon() must not be kept across an added polygon.
    Item item{uint32_t(points_.size()), uint32_t(polygon.size()), Box{}, agent, false};
    for (Vec2 v : polygon)
    {
        const Vec2 p = v + offset;
        points_.push_back(p);
        item.box.Add(p);
    }
    if (agent != nullptr)
    {
        agentPolygons_[agent] = uint32_t(polygons_.size());
    }
    polygons_.push_back(item);
}

std::span<const Vec2> ObstacleField::Polygon(size_t index) const
{
    const Item& item = polygons_[index];
    return {points_.data() + item.first, item.count};
}

// Runs when the polygon count has changed or the counter has wrapped to 0. Marks restart at 1, so
// that a 0 in marks_ matches no query.
uint32_t ObstacleField::ResetMarks() const
{
    marks_.assign(polygons_.size(), 0);
    mark_ = 1;
    return mark_;
}

// The order matters: the bounds size the grid, the grid must be filled before AddNodes() looks for
// covering polygons, and the corners are sorted into their own grid last.
void ObstacleField::Finish(bool withNodes, const Keep& keep)
{
    Touch();
    cellStart_.clear();
    cellItems_.clear();
    nodeCellStart_.clear();
    nodes_.clear();
    nodePoints_.clear();
    appended_.clear();
    appendedNodes_.clear();
    deadCount_ = 0;
    hasNodes_ = withNodes;
    columns_ = 0;
    rows_ = 0;
    bounds_ = Box{};
    appendedBounds_ = Box{};
    if (polygons_.empty())
    {
        return;
    }
    for (const Item& item : polygons_)
    {
        bounds_.Add({item.box.minX, item.box.minY});
        bounds_.Add({item.box.maxX, item.box.maxY});
    }
    // A handful of polygons is searched in a list: a grid would cost more than it saves.
    constexpr size_t kListedPolygons = 8;
    // With columns_ left at 0 the queries skip the grid and read appended_ alone. With corners the
    // grid is built even for a few polygons, as the corner grid lies over the same bounds_.
    if (!withNodes && polygons_.size() <= kListedPolygons)
    {
        for (size_t i = 0; i < polygons_.size(); ++i)
        {
            appended_.push_back(uint32_t(i));
        }
        appendedBounds_ = bounds_;
        bounds_ = Box{};
        return;
    }
    std::vector<Box> boxes;
    boxes.reserve(polygons_.size());
    for (const Item& item : polygons_)
    {
        boxes.push_back(item.box);
    }
    // Both ends belong to the bounds, hence the + 1, and 64 bits keep the difference from
    // overflowing. For x from 0 to 99 the width is 100; cells of 16 then give 7 columns, and x =
    // 99 falls in column 6, the last.
    const int64_t width = int64_t(bounds_.maxX) - bounds_.minX + 1;
    const int64_t height = int64_t(bounds_.maxY) - bounds_.minY + 1;
    cellSize_ = GridCellSize(boxes, bounds_, 256, 16);
    columns_ = int32_t((width + cellSize_ - 1) / cellSize_);
    rows_ = int32_t((height + cellSize_ - 1) / cellSize_);
    std::vector<uint32_t> counts(size_t(columns_) * size_t(rows_) + 1, 0);
    for (const Item& item : polygons_)
    {
        // Counting one place further on makes the running sum yield where each cell starts. Cells
        // with 2, 0 and 3 items give 0, 2, 0, 3 and then 0, 2, 2, 5: the cell c owns the items
        // from entry c up to entry c + 1.
        VisitCells(item.box, [&](size_t cell) { ++counts[cell + 1]; });
    }
    std::partial_sum(counts.begin(), counts.end(), counts.begin());
    // The starts are copied before the next loop, which uses counts as write positions and moves
    // them on.
    cellStart_ = counts;
    cellItems_.assign(counts.back(), 0);
    for (size_t i = 0; i < polygons_.size(); ++i)
    {
        VisitCells(polygons_[i].box,
                   [&](size_t cell) { cellItems_[counts[cell]++] = uint32_t(i); });
    }
    if (withNodes)
    {
        nodes_.reserve(points_.size());
        nodePoints_.reserve(points_.size());
        for (size_t i = 0; i < polygons_.size(); ++i)
        {
            AddNodes(i, keep);
        }
    }
    // The corners get a grid of their own, about kNodesPerCell a cell; they are kept in the order
    // of their cells, so that the corners of a region are read from a few runs of memory.
    constexpr size_t kNodesPerCell = 4;
    // The longer side is split into about the square root of the wanted number of cells. With 400
    // corners that is 100 cells, so side = 10 + 1 = 11; a longer side of 1100 then gives a cell
    // size of (1100 + 10) / 11 = 100.
    const int64_t side = std::clamp<int64_t>(
        int64_t(std::sqrt(double(nodePoints_.size() / kNodesPerCell))) + 1, 1, 1024);
    nodeCellSize_ = int32_t(std::max<int64_t>((std::max(width, height) + side - 1) / side, 16));
    nodeColumns_ = int32_t((width + nodeCellSize_ - 1) / nodeCellSize_);
    const int32_t nodeRows = int32_t((height + nodeCellSize_ - 1) / nodeCellSize_);
    auto cellOf = [&](Vec2 p) {
        return size_t(NodeCell(p.y, bounds_.minY)) * size_t(nodeColumns_) +
               size_t(NodeCell(p.x, bounds_.minX));
    };
    std::vector<uint32_t> nodeCounts(size_t(nodeColumns_) * size_t(nodeRows) + 1, 0);
    for (Vec2 p : nodePoints_)
    {
        ++nodeCounts[cellOf(p) + 1];
    }
    std::partial_sum(nodeCounts.begin(), nodeCounts.end(), nodeCounts.begin());
    nodeCellStart_ = nodeCounts;
    std::vector<FieldNode> sorted(nodes_.size());
    std::vector<Vec2> sortedPoints(nodes_.size());
    for (size_t i = 0; i < nodes_.size(); ++i)
    {
        // The same counting sort as for the polygons, but a corner is a point and lands in exactly
        // one cell. Nodes and points move together, so one index keeps serving both arrays.
        const uint32_t to = nodeCounts[cellOf(nodePoints_[i])]++;
        sorted[to] = nodes_[i];
        sortedPoints[to] = nodePoints_[i];
    }
    nodes_ = std::move(sorted);
    nodePoints_ = std::move(sortedPoints);
}

void ObstacleField::AddNodes(size_t polygon, const Keep& keep)
{
    const std::span<const Vec2> outline = Polygon(polygon);
    // INT16_MIN is refused although it would fit, because it is the kFar marker: -32767 to 32767
    // are stored as they are.
    auto fits = [](int64_t d) { return d > FieldNode::kFar && d <= INT16_MAX; };
    for (size_t k = 0; k < outline.size(); ++k)
    {
        const Vec2 p = outline[k];
        const Vec2 prev = outline[(k + outline.size() - 1) % outline.size()];
        const Vec2 next = outline[(k + 1) % outline.size()];
        const int64_t d[4] = {int64_t(prev.x) - p.x, int64_t(prev.y) - p.y, int64_t(next.x) - p.x,
                              int64_t(next.y) - p.y};
        FieldNode node{int32_t(polygon), -1};
        if (std::all_of(std::begin(d), std::end(d), fits))
        {
            node.toPrev = {int16_t(d[0]), int16_t(d[1])};
            node.toNext = {int16_t(d[2]), int16_t(d[3])};
        }
        else
        {
            node.toPrev[0] = FieldNode::kFar;
        }
        // A box of one point narrows the search to the polygons around the corner. The polygon's
        // own outline is left out, and the first other polygon found to hold the corner is
        // recorded.
        ForEachPolygonIn(Box{p.x, p.y, p.x, p.y}, [&](size_t other) {
            if (node.coveredBy < 0 && other != polygon && PointInside(Polygon(other), p))
            {
                node.coveredBy = int32_t(other);
            }
        });
        // Corners inside a wall or off the ground can never be reached.
        const bool underWall =
            node.coveredBy >= 0 && polygons_[size_t(node.coveredBy)].agent == nullptr;
        if (!underWall && (!keep || keep(p)))
        {
            nodes_.push_back(node);
            nodePoints_.push_back(p);
        }
    }
}

// The record has no corner number, so the corner is looked up by its point, which AddNodes()
// copied unchanged from this outline. The added size() - 1 steps back one corner without going
// below 0: in a square, corner 0 has 3 before it.
void ObstacleField::FarNeighbours(size_t index, Vec2& prev, Vec2& next) const
{
    const std::span<const Vec2> outline = Polygon(size_t(nodes_[index].polygon));
    const size_t k =
        size_t(std::find(outline.begin(), outline.end(), nodePoints_[index]) - outline.begin());
    prev = outline[(k + outline.size() - 1) % outline.size()];
    next = outline[(k + 1) % outline.size()];
}

// The polygon is only marked, since erasing it would shift the indexes held by the grid, the
// corners and agentPolygons_. Its corners stay in nodes_ too; PolygonDead() tells whose they are.
// An agent not held changes nothing, not even the stamp.
void ObstacleField::RemoveAgent(const Agent* agent)
{
    auto it = agentPolygons_.find(agent);
    if (it == agentPolygons_.end())
    {
        return;
    }
    Touch();
    polygons_[it->second].dead = true;
    agentPolygons_.erase(it);
    ++deadCount_;
}

void ObstacleField::AppendAgent(std::span<const Vec2> polygon, Vec2 offset, Agent* agent,
                                const Keep& keep)
{
    const size_t index = polygons_.size();
    AddPolygon(polygon, offset, agent);
    appended_.push_back(uint32_t(index));
    const Box& box = polygons_[index].box;
    appendedBounds_.Add({box.minX, box.minY});
    appendedBounds_.Add({box.maxX, box.maxY});
    // New corners go behind the sorted ones, where the corner grid does not reach, so their
    // indexes are listed in appendedNodes_.
    const size_t firstNode = nodes_.size();
    if (hasNodes_)
    {
        AddNodes(index, keep);
    }
    for (size_t i = firstNode; i < nodes_.size(); ++i)
    {
        appendedNodes_.push_back(uint32_t(i));
    }
}

// Appended polygons come first, in list order, and then the grid from a's end. A polygon is
// offered when its box meets the segment's box, so visit() has to make the exact test.
template <class F> void ObstacleField::ForEachPolygonOnSegment(Vec2 a, Vec2 b, F&& visit) const
{
    const Box box = BoxOfSegment(a, b);
    const uint32_t mark = NextMark();
    bool going = true;
    auto consider = [&](uint32_t index) {
        const Item& item = polygons_[index];
        if (going && marks_[index] != mark && !item.dead && item.box.Overlaps(box))
        {
            marks_[index] = mark;
            going = visit(size_t(index));
        }
    };
    for (uint32_t index : appended_)
    {
        consider(index);
    }
    if (columns_ == 0 || !box.Overlaps(bounds_) || !going)
    {
        return;
    }
    auto visitCell = [&](size_t cell) {
        for (uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1] && going; ++i)
        {
            consider(cellItems_[i]);
        }
    };
    // A vertical segment has no slope to divide by, and one shorter than a cell touches two
    // columns at most, so all cells of its box are visited.
    if (a.x == b.x || (box.maxX - box.minX) / cellSize_ == 0)
    {
        VisitCells(box, visitCell);
        return;
    }
    // Column by column from a's end, the rows the segment spans there (one unit of slack each
    // way), also from a's end.
    const double slope = (double(b.y) - a.y) / (double(b.x) - a.x);
    const int32_t first =
        int32_t((int64_t(std::max(box.minX, bounds_.minX)) - bounds_.minX) / cellSize_);
    const int32_t last =
        int32_t((int64_t(std::min(box.maxX, bounds_.maxX)) - bounds_.minX) / cellSize_);
    const bool westward = a.x > b.x;
    const bool southward = a.y > b.y;
    for (int32_t k = 0; k <= last - first && going; ++k)
    {
        // Going west the columns are taken from the last down: for 2 to 5 the order is 5, 4, 3, 2.
        const int32_t c = westward ? last - k : first + k;
        const double left =
            std::max<double>(box.minX, double(bounds_.minX) + double(c) * cellSize_);
        const double right =
            std::min<double>(box.maxX, double(bounds_.minX) + double(c + 1) * cellSize_);
        // A line is lowest and highest at the column's two sides, so these heights give its rows.
        // From (0,0) to (100,50) with cells of 20 from 0, column 2 spans x 40 to 60 and y 20 to
        // 30; with the slack, 19 to 31, which is rows 0 and 1.
        const double ya = a.y + (left - a.x) * slope;
        const double yb = a.y + (right - a.x) * slope;
        const double low = std::max(std::min(ya, yb) - 1.0, double(bounds_.minY));
        const double high = std::min(std::max(ya, yb) + 1.0, double(bounds_.maxY));
        if (low > high)
        {
            continue;
        }
        const int32_t r0 = int32_t((low - bounds_.minY) / cellSize_);
        const int32_t r1 = std::min(int32_t((high - bounds_.minY) / cellSize_), rows_ - 1);
        for (int32_t j = 0; j <= r1 - r0; ++j)
        {
            visitCell(size_t(southward ? r1 - j : r0 + j) * size_t(columns_) + size_t(c));
        }
    }
}

bool ObstacleField::AnyPolygonIn(const Box& box, const Agent* ignore) const
{
    bool found = false;
    // ForEachPolygonIn() cannot be stopped early, so found stays true once set.
    ForEachPolygonIn(box, [&](size_t index) { found = found || !Skip(polygons_[index], ignore); });
    return found;
}

int32_t ObstacleField::PolygonAt(Vec2 p, const Agent* ignore) const
{
    int32_t found = -1;
    ForEachPolygonIn(Box{p.x, p.y, p.x, p.y}, [&](size_t index) {
        if (found < 0 && !Skip(polygons_[index], ignore) && PointInside(Polygon(index), p))
        {
            found = int32_t(index);
        }
    });
    return found;
}

int32_t ObstacleField::SegmentBlocker(Vec2 a, Vec2 b, const Agent* ignore) const
{
    int32_t blocker = -1;
    ForEachPolygonOnSegment(a, b, [&](size_t index) {
        if (PolygonBlocks(index, a, b, ignore))
        {
            blocker = int32_t(index);
        }
        // Returning false ends the walk at the first blocker.
        return blocker < 0;
    });
    return blocker;
}

bool ObstacleField::FirstHit(Vec2 a, Vec2 b, const Agent* ignore, Hit& hit) const
{
    bool improved = false;
    ForEachPolygonOnSegment(a, b, [&](size_t index) {
        if (Skip(polygons_[index], ignore) || !SegmentEntersInside(Polygon(index), a, b))
        {
            return true;
        }
        const Entry entry = FirstEntry(Polygon(index), a, b);
        if (hit.polygon < 0 || EntryBefore(entry, hit.entry))
        {
            hit.entry = entry;
            hit.polygon = int32_t(index);
            improved = true;
        }
        return true;
    });
    return improved;
}

// An estimate: vectors count with their reserved capacity, and a map entry with a flat 32 bytes.
size_t ObstacleField::MemoryBytes() const
{
    return points_.capacity() * sizeof(Vec2) + polygons_.capacity() * sizeof(Item) +
           nodes_.capacity() * sizeof(FieldNode) + nodePoints_.capacity() * sizeof(Vec2) +
           agentPolygons_.size() * 32 +
           (cellStart_.capacity() + cellItems_.capacity() + nodeCellStart_.capacity() +
            marks_.capacity() + appended_.capacity() + appendedNodes_.capacity()) *
               sizeof(uint32_t);
}

} // namespace pathfinding
