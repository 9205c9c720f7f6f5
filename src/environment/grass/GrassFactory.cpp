#include "environment/grass/GrassFactory.h"

#include "ai/terrain/TerrainImpl.h"
#include "environment/grass/GrassAlphaBlend.h"
#include "environment/grass/GrassAlphaTest.h"

#include <algorithm>

std::unique_ptr<GrassRenderer> GrassFactory::CreateGrassRenderer(bool alphaBlend)
{
    if (alphaBlend)
    {
        return std::make_unique<GrassAlphaBlend>(m_kTerrain, m_kSurfaces);
    }
    return std::make_unique<GrassAlphaTest>(m_kTerrain, m_kSurfaces);
}

uint32_t GrassFactory::GetGridDimension() const
{
    return uint32_t(std::max(m_kTerrain.GetVerticesPerSide(), 0));
}
