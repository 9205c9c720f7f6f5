/*
 * Finds the links of a corner when a search asks and keeps them for the next one. Links looks up
 * or makes the corner's entry and, when the radius asked for exceeds what the entry covers, has
 * Extend search the ring beyond it. Extend keeps the ring's corners that are tangent both ways,
 * open and visible. As a ring holds lengths above the old covered radius, appending its sorted
 * links keeps the whole list in order.
 */
#include "platform/pathfinding/mesh/CornerGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/pathfinding/mesh/CornerIndex.h"

namespace pathfinding {

namespace {

// The radius of a corner's first list.
constexpr double kFirstRadius = 512.0;

} // namespace

// The span views the entry's own list, so a later call that extends the same corner may invalidate
// it. It can run past the radius.
std::span<const CornerLink> CornerGraph::Links(const CornerIndex& corners, int32_t id,
                                               double radius)
{
    if (slots_.size() < size_t(corners.Count()))
    {
        slots_.resize(size_t(corners.Count()), kNoEntry);
    }
    if (slots_[size_t(id)] == kNoEntry)
    {
        slots_[size_t(id)] = uint32_t(entries_.size());
        entries_.emplace_back();
    }
    Entry& entry = entries_[slots_[size_t(id)]];
    if (entry.covered < radius)
    {
        Extend(corners, id, entry, radius);
    }
    return entry.links;
}

void CornerGraph::Extend(const CornerIndex& corners, int32_t id, Entry& entry, double radius)
{
    // At least double the radius covered, so that a corner is looked at a few times only.
    double reach = std::max({kFirstRadius, 2.0 * entry.covered, radius});
    const CornerIndex::Corner self = corners.At(id);
    const Vec2 from = self.p;
    const int32_t r = int32_t(std::min(reach, 4.0 * kMaxCoordinate));
    // Worked out in 64 bits and clamped, so that the sides fit in 32 bits.
    const Box box{int32_t(std::max<int64_t>(int64_t(from.x) - r, -2 * int64_t(kMaxCoordinate))),
                  int32_t(std::max<int64_t>(int64_t(from.y) - r, -2 * int64_t(kMaxCoordinate))),
                  int32_t(std::min<int64_t>(int64_t(from.x) + r, 2 * int64_t(kMaxCoordinate))),
                  int32_t(std::min<int64_t>(int64_t(from.y) + r, 2 * int64_t(kMaxCoordinate)))};
    // With every polygon inside the box there is nothing left to find, so an infinite reach marks
    // the list complete and no radius extends it again.
    if (corners.Covers(box))
    {
        reach = std::numeric_limits<double>::infinity();
    }
    const size_t first = entry.links.size();
    corners.ForEachIn(box, [&](const CornerIndex::Corner& corner) {
        if (corner.id == id || !self.Tangent(corner.p) || !corner.Tangent(from))
        {
            return;
        }
        const double length = Distance(from, corner.p);
        // With 512 covered and a reach of 1024, lengths above 512 up to 1024 pass. The first look
        // starts from -1, so a corner at distance 0 passes too.
        if (length > entry.covered && length <= reach && corners.Open(corner.id))
        {
            entry.links.push_back({corner.id, corner.p, length});
        }
    });
    const auto candidates = entry.links.begin() + std::ptrdiff_t(first);
    std::sort(candidates, entry.links.end(),
              [](const CornerLink& a, const CornerLink& b) { return a.length < b.length; });
    // The lines all start at the corner and are tested nearest first, so that the obstacles
    // round the corner, which block most of the longer ones, are tried first for those.
    CornerIndex::RecentBlockers recent;
    entry.links.erase(std::remove_if(candidates, entry.links.end(),
                                     [&](const CornerLink& link) {
                                         return !corners.Visible(from, link.p, recent);
                                     }),
                      entry.links.end());
    entry.covered = reach;
}

size_t CornerGraph::MemoryBytes() const
{
    size_t bytes = sizeof(*this) + key_.capacity() * sizeof(uint64_t) +
                   slots_.capacity() * sizeof(uint32_t) + entries_.capacity() * sizeof(Entry);
    for (const Entry& entry : entries_)
    {
        bytes += entry.links.capacity() * sizeof(CornerLink);
    }
    return bytes;
}

} // namespace pathfinding
