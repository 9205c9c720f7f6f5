#pragma once
// The exterior ground ring's view of the tiled ground: the surface list's
// default surface and glossiness, the grid's tile layout and the tint of a
// shown highlight layer.

#include "environment/ground/CExteriorAreaImpl.h"

class GroundSurfaceManager;
class GroundViewer;

class GroundExteriorSource : public ExteriorGroundSource
{
public:
    GroundExteriorSource(GroundSurfaceManager& surfaces, GroundViewer& viewer)
        : m_kSurfaces(surfaces), m_kViewer(viewer)
    {
    }

    WString GetDefaultSurfaceName() const override;
    float GetSurfaceGlossiness(const WString& name) const override;
    uint32_t GetVertsPerTile() const override;
    uint32_t GetTilesPerSide() const override;
    bool GetHighlightTint(NiColorA& tint) const override;

private:
    GroundSurfaceManager& m_kSurfaces;
    GroundViewer& m_kViewer;
};
