#pragma once
// What follows a change of ground cells: the terrain's own data and viewer, the
// collision layers, the plants and the objects or surface objects on the cells.
// The undo system and the terraform system refresh the same way.

#include <cstdint>
#include <set>

class CellRefresh
{
public:
    // Edit kinds announced to the terrain and the plants.
    static constexpr int32_t kSurfaceKind = 0;
    static constexpr int32_t kHeightKind = 1;
    static constexpr int32_t kWaterKind = 3;
    static constexpr int32_t kAreaKind = 4;

    static void Heights(const std::set<int32_t>& cells);
    static void Surfaces(const std::set<int32_t>& cells);
    // The area flags and shading of the cells.
    static void Area(const std::set<int32_t>& cells);
    // Tells the terrain and the plants, nothing else.
    static void Notify(int32_t kind, const std::set<int32_t>& cells);
    // Adds the cell and its up to eight grid neighbours.
    static void AddWithNeighbours(int32_t cell, std::set<int32_t>& cells);
};
