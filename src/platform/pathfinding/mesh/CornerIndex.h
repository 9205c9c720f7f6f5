#pragma once
// The search corners of a set of fields under one numbering (field by field), with what a
// path search asks of them: where they are, which are open to a query, and which lines are free.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/pathfinding/mesh/Geometry.h"
#include "platform/pathfinding/search/ObstacleField.h"

namespace pathfinding {

class Agent;

class CornerIndex
{
public:
    // The polygons that blocked the latest lines from one end point, tried first for the next
    // line from there: most lines from a point are blocked by the few obstacles around it.
    class RecentBlockers
    {
    public:
        void Clear() { count_ = 0; }

    private:
        friend class CornerIndex;
        struct Blocker
        {
            uint32_t field;
            uint32_t polygon;
        };
        static constexpr size_t kKept = 6;
        std::array<Blocker, kKept> kept_{};
        size_t count_ = 0;
    };

    // A corner with the field that holds it.
    struct Corner
    {
        int32_t id;
        Vec2 p;
        const ObstacleField* field;
        size_t index;

        // Whether a shortest path may come from `from` and turn here: the corner's neighbours
        // lie on one side of the line.
        bool Tangent(Vec2 from) const { return field->NodeTangent(index, from); }
    };

    CornerIndex(std::span<const ObstacleField* const> fields, const Agent* ignore);

    int32_t Count() const { return starts_.back().offset; }
    Corner At(int32_t id) const;
    Vec2 PointAt(int32_t id) const { return At(id).p; }
    // Whether a path may turn at the corner: its polygon counts and no other polygon covers it.
    bool Open(int32_t id) const;
    bool Visible(Vec2 a, Vec2 b) const;
    // The same for a line from the end point the blockers belong to.
    bool Visible(Vec2 from, Vec2 to, RecentBlockers& recent) const;
    // Whether the box holds every polygon of every field.
    bool Covers(const Box& box) const;

    // Calls visit(corner) for each corner inside the box.
    template <class F> void ForEachIn(const Box& box, F&& visit) const
    {
        auto wholeRows = [&](int32_t, int32_t) { return std::pair{box.minX, box.maxX}; };
        ForEachInRows(box, wholeRows, visit);
    }
    // The same for a region narrower than its box, as ObstacleField::ForEachNodeInRows.
    template <class Columns, class F>
    void ForEachInRows(const Box& box, Columns&& columns, F&& visit) const
    {
        for (size_t f = 0; f < fields_.size(); ++f)
        {
            const int32_t offset = starts_[f].offset;
            const ObstacleField* field = fields_[f];
            field->ForEachNodeInRows(box, columns, [&](size_t index, Vec2 p) {
                visit(Corner{offset + int32_t(index), p, field, index});
            });
        }
    }

private:
    struct Place
    {
        size_t field;
        size_t index;
    };
    Place PlaceOf(int32_t id) const;

    std::span<const ObstacleField* const> fields_;
    const Agent* ignore_;
    struct FieldStart
    {
        // The id of the field's first corner; the last entry holds the count.
        int32_t offset;
        // Nothing dead and nothing of the ignored agent, so that whether a corner is open
        // follows from the corner alone.
        bool plain;
    };
    std::vector<FieldStart> starts_;
};

} // namespace pathfinding
