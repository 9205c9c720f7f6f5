#pragma once
// The plant system's grass renderers: plain or alpha-blended grass over the
// game terrain and its ground surfaces.

#include "objects/world/GrassFactoryLink.h"

class GroundSurfaceManager;
class ShadowMappingLink;
class TerrainImpl;

class GrassFactory : public GrassFactoryLink
{
public:
    // The grass receives the shadow map of the shadow pass, when one is given.
    GrassFactory(TerrainImpl& terrain, GroundSurfaceManager& surfaces,
                 const ShadowMappingLink* shadow)
        : m_kTerrain(terrain), m_kSurfaces(surfaces), m_pkShadow(shadow)
    {
    }
    std::unique_ptr<GrassRenderer> CreateGrassRenderer(bool alphaBlend) override;
    // Vertices a side of the terrain grid.
    uint32_t GetGridDimension() const override;

private:
    TerrainImpl& m_kTerrain;
    GroundSurfaceManager& m_kSurfaces;
    const ShadowMappingLink* m_pkShadow;
};
