#pragma once
// The grass renderer of the plant system: one of two kinds, chosen by the
// alpha-blended grass setting, made and driven by the graphics core. It hears
// of every change of terrain cells.

#include <cstdint>
#include <set>

class GrassRenderer
{
public:
    virtual ~GrassRenderer() = default;

    // A change of terrain cells: kind 0 surfaces, 1 heights, 3 building, 4
    // layer or snow values.
    virtual bool CellsChanged(int32_t kind, const std::set<int32_t>& cells) = 0;
};
