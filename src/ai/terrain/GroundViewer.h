#pragma once
// What the ground grid needs of the ground viewer: marking the tiles that hold
// changed vertices for a rebuild of their geometry, surfaces or shading.

#include <set>

class GroundViewer
{
public:
    virtual ~GroundViewer() = default;

    virtual void InvalidateTileGeometry(const std::set<int>& cells) = 0;
    virtual void InvalidateTileSurfaces(const std::set<int>& cells) = 0;
    virtual void InvalidateTileShading(const std::set<int>& cells) = 0;
};
