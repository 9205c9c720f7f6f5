/*
 * Answers the exterior ring's questions by passing each to the surface table or the ground viewer;
 * it holds references to both, so they must outlive it.
 */
#include "environment/ground/GroundExteriorSource.h"

#include "environment/ground/GroundSurfaceManager.h"
#include "environment/ground/GroundViewer.h"

namespace {

// Layer 2 (the ground cells) leaves the ring untinted.
constexpr int32_t kUntintedLayer = 2;
constexpr float kDefaultGroundGlossiness = 10.0f;

} // namespace

WString GroundExteriorSource::GetDefaultSurfaceName() const
{
    return m_kSurfaces.GetSurfaceName(static_cast<uint32_t>(m_kSurfaces.GetDefaultSurface()));
}

float GroundExteriorSource::GetSurfaceGlossiness(const WString& name) const
{
    // An unknown name gives index 0, so it takes the first surface's glossiness; the fallback
    // serves an empty list or switched-off normal surfaces.
    const uint32_t index = m_kSurfaces.FindSurfaceIndex(name);
    if (m_kSurfaces.useNormalSurface && index < m_kSurfaces.surfaceGlossiness.size())
    {
        return m_kSurfaces.surfaceGlossiness[index];
    }
    return kDefaultGroundGlossiness;
}

uint32_t GroundExteriorSource::GetVertsPerTile() const
{
    return static_cast<uint32_t>(m_kViewer.GetVertsPerTile());
}

uint32_t GroundExteriorSource::GetTilesPerSide() const
{
    return static_cast<uint32_t>(m_kViewer.GetTilesPerSide());
}

bool GroundExteriorSource::GetHighlightTint(NiColorA& tint) const
{
    const int32_t layer = m_kViewer.highlightLayer;
    if (layer == GroundViewer::kNoHighlight || layer == kUntintedLayer)
    {
        // tint is left as the caller passed it, so only a true result means it was set.
        return false;
    }
    tint = m_kSurfaces.GetLayerColors(layer).max;
    return true;
}
