#pragma once
// What the ground grid tells the drawn ground: the cells whose surfaces, heights
// or highlight-layer values changed, so that the tiles holding them are rebuilt.

#include <set>

class GroundTileListener
{
public:
    virtual ~GroundTileListener() = default;

    virtual void MarkSurfacesChanged(const std::set<int>& cells) = 0;
    virtual void MarkVerticesChanged(const std::set<int>& cells) = 0;
    virtual void MarkLayerChanged(const std::set<int>& cells) = 0;
};
