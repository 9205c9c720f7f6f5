#pragma once
// Makes the grass renderers of the plant system: the plain or the
// alpha-blended kind, and the side of the terrain grid they cover.

#include "objects/world/GrassRenderer.h"

#include <cstdint>
#include <memory>

class GrassFactoryLink
{
public:
    virtual ~GrassFactoryLink() = default;
    // Null when the renderer cannot be made.
    virtual std::unique_ptr<GrassRenderer> CreateGrassRenderer(bool alphaBlend) = 0;
    // Cells a side of the terrain grid.
    virtual uint32_t GetGridDimension() const = 0;
};
