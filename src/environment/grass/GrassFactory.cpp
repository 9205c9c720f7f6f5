/*
 * Chooses between two grass classes over the same terrain and surfaces, and gives the chosen one
 * the shadow link before handing it out as a plain renderer.
 */
#include "environment/grass/GrassFactory.h"

#include "ai/terrain/TerrainImpl.h"
#include "environment/grass/Grass.h"
#include "environment/grass/GrassAlphaBlend.h"
#include "environment/grass/GrassAlphaTest.h"

#include <algorithm>

std::unique_ptr<GrassRenderer> GrassFactory::CreateGrassRenderer(bool alphaBlend)
{
    std::unique_ptr<Grass> grass;
    if (alphaBlend)
    {
        grass = std::make_unique<GrassAlphaBlend>(m_kTerrain, m_kSurfaces);
    }
    else
    {
        grass = std::make_unique<GrassAlphaTest>(m_kTerrain, m_kSurfaces);
    }
    grass->SetShadowMapping(m_pkShadow);
    return grass;
}

uint32_t GrassFactory::GetGridDimension() const
{
    // A negative side would wrap to a huge unsigned count, so it becomes 0.
    return uint32_t(std::max(m_kTerrain.GetVerticesPerSide(), 0));
}
