#pragma once
// The plant system's grass renderers: plain or alpha-blended grass over the
// game terrain and its ground surfaces.

#include "objects/world/GrassFactoryLink.h"

class GroundSurfaceManager;
class TerrainImpl;

class GrassFactory : public GrassFactoryLink
{
public:
    GrassFactory(TerrainImpl& terrain, GroundSurfaceManager& surfaces)
        : m_kTerrain(terrain), m_kSurfaces(surfaces)
    {
    }
    std::unique_ptr<GrassRenderer> CreateGrassRenderer(bool alphaBlend) override;
    // Vertices a side of the terrain grid.
    uint32_t GetGridDimension() const override;

private:
    TerrainImpl& m_kTerrain;
    GroundSurfaceManager& m_kSurfaces;
};
