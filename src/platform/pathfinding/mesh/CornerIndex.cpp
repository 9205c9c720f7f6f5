/*
 * Gives the corners of several obstacle fields one run of ids and answers path queries across all
 * of them. The constructor lays out the first id of each field, PlaceOf turns an id back into a
 * field and an index, and the other queries hand the work to the fields, passing on the ignored
 * agent. The index only views the list of fields, which must outlive it.
 */
#include "platform/pathfinding/mesh/CornerIndex.h"

#include <algorithm>

namespace pathfinding {

CornerIndex::CornerIndex(std::span<const ObstacleField* const> fields, const Agent* ignore)
    : fields_(fields), ignore_(ignore)
{
    starts_.reserve(fields_.size() + 1);
    int32_t total = 0;
    for (const ObstacleField* field : fields_)
    {
        starts_.push_back(
            {total, !field->HasDead() && (ignore == nullptr || !field->HoldsAgent(ignore))});
        total += int32_t(field->NodeCount());
    }
    starts_.push_back({total, false});
}

// Fields of 4 and 3 corners start at 0 and 4, with 7 as the end entry. Id 5 lies before 7, so the
// entry one back gives field 1, index 1. A field without corners shares its start with the next
// and is passed over.
CornerIndex::Place CornerIndex::PlaceOf(int32_t id) const
{
    const size_t f =
        size_t(std::upper_bound(starts_.begin(), starts_.end(), id,
                                [](int32_t v, const FieldStart& s) { return v < s.offset; }) -
               starts_.begin() - 1);
    return {f, size_t(id - starts_[f].offset)};
}

CornerIndex::Corner CornerIndex::At(int32_t id) const
{
    const Place place = PlaceOf(id);
    const ObstacleField* field = fields_[place.field];
    return {id, field->NodePoint(place.index), field, place.index};
}

bool CornerIndex::Open(int32_t id) const
{
    const Place place = PlaceOf(id);
    const ObstacleField& field = *fields_[place.field];
    const FieldNode& node = field.Node(place.index);
    // In a plain field every polygon counts, so the cover noted on the node decides alone.
    if (starts_[place.field].plain)
    {
        return node.coveredBy < 0;
    }
    auto counts = [&](int32_t polygon) {
        return !field.PolygonDead(size_t(polygon)) &&
               (ignore_ == nullptr || field.PolygonAgent(size_t(polygon)) != ignore_);
    };
    // A corner covered only by the ignored agent, or by an obstacle gone since, may be free.
    return counts(node.polygon) && (node.coveredBy < 0 || !counts(node.coveredBy));
}

bool CornerIndex::Visible(Vec2 a, Vec2 b) const
{
    return std::none_of(fields_.begin(), fields_.end(), [&](const ObstacleField* field) {
        return field->SegmentBlocked(a, b, ignore_);
    });
}

bool CornerIndex::Visible(Vec2 from, Vec2 to, RecentBlockers& recent) const
{
    for (size_t i = 0; i < recent.count_; ++i)
    {
        // Blockers are kept by field position, so a list belongs to one index as well as to one
        // end point.
        const RecentBlockers::Blocker& blocker = recent.kept_[i];
        if (fields_[blocker.field]->PolygonBlocks(blocker.polygon, from, to, ignore_))
        {
            return false;
        }
    }
    for (size_t f = 0; f < fields_.size(); ++f)
    {
        const int32_t polygon = fields_[f]->SegmentBlocker(from, to, ignore_);
        if (polygon >= 0)
        {
            // The newest first; the oldest goes when the list is full.
            recent.count_ = std::min(recent.count_ + 1, RecentBlockers::kKept);
            // Shifts the kept blockers one place back, from the end so that none is overwritten
            // before it is copied.
            std::copy_backward(recent.kept_.begin(),
                               recent.kept_.begin() + std::ptrdiff_t(recent.count_ - 1),
                               recent.kept_.begin() + std::ptrdiff_t(recent.count_));
            recent.kept_[0] = {uint32_t(f), uint32_t(polygon)};
            return false;
        }
    }
    return true;
}

bool CornerIndex::Covers(const Box& box) const
{
    return std::all_of(fields_.begin(), fields_.end(),
                       [&](const ObstacleField* field) { return field->WithinBox(box); });
}

} // namespace pathfinding
