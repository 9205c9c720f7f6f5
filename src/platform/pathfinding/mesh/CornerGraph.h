#pragma once
// The visibility graph of the search corners of one set of fields as they stand: for each
// corner, the corners a shortest path may go to straight from it (visible, and both ends
// tangent). Lists are made when a search first needs them, out to a radius that grows in
// steps when a search needs more, and serve every later search over the same fields.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/pathfinding/mesh/Geometry.h"

namespace pathfinding {

class CornerIndex;

struct CornerLink
{
    int32_t id;
    Vec2 p;
    double length;
};

class CornerGraph
{
public:
    explicit CornerGraph(std::vector<uint64_t> key) : key_(std::move(key)) {}

    const std::vector<uint64_t>& Key() const { return key_; }
    // The links of the open corner in order of length: at least all within the radius.
    std::span<const CornerLink> Links(const CornerIndex& corners, int32_t id, double radius);

    size_t MemoryBytes() const;

private:
    struct Entry
    {
        // Every link up to this length is listed; negative before the first look.
        double covered = -1.0;
        std::vector<CornerLink> links;
    };

    void Extend(const CornerIndex& corners, int32_t id, Entry& entry, double radius);

    static constexpr uint32_t kNoEntry = UINT32_MAX;

    std::vector<uint64_t> key_;
    // The entry of each corner, made when a search first asks for its links: most corners of a
    // large set are never looked at.
    std::vector<uint32_t> slots_;
    std::vector<Entry> entries_;
};

} // namespace pathfinding
