/*
 * Passes the graphic system's calls on to the plant system and its grass renderer. The frame steps
 * ask for the renderer afresh on each call and do nothing while there is none, so no pointer is
 * kept that switching the grass could leave stale.
 */
#include "graphics/scene/PlantSystemService.h"

#include "app/options/OptionTargets.h"
#include "graphics/system/GraphicSettings.h"

void PlantSystemService::SetOptionBits(uint32_t bits, bool on)
{
    // Read once, so that both bits of one call take the same route, whatever the first switch
    // does.
    const bool started = m_kPlants.IsInitialized();
    if (bits & kFeaturePlantsA)
    {
        started ? m_kPlants.SetEnabled(on) : m_kPlants.SetGrassOn(on);
    }
    if (bits & kFeatureAlphaBlendGrass)
    {
        started ? m_kPlants.SetAlphaBlend(on) : m_kPlants.SetAlphaBlendedGrass(on);
    }
}

void PlantSystemService::SetDepthPass(bool on)
{
    if (GrassRenderer* grass = m_kPlants.GetGrassRenderer())
    {
        grass->SetShadowGeneration(on);
    }
}

void PlantSystemService::Update(NiCamera& camera, float time)
{
    if (GrassRenderer* grass = m_kPlants.GetGrassRenderer())
    {
        grass->Update(&camera, time);
    }
}

void PlantSystemService::DrawOpaque(NiCamera& camera, bool receiveShadows)
{
    if (GrassRenderer* grass = m_kPlants.GetGrassRenderer())
    {
        grass->Draw(camera, receiveShadows);
    }
}

void PlantSystemService::DrawAlpha(NiCamera& camera)
{
    DrawOpaque(camera, false);
}

bool PlantSystemService::ReapplyShaders()
{
    GrassRenderer* grass = m_kPlants.GetGrassRenderer();
    return !grass || grass->ReapplyShaders();
}
