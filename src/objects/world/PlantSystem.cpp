/*
 * Creates, replaces and deletes the grass renderer as the grass options change, and passes
 * arriving and departing objects on to it. Before Initialize, SetEnabled and SetAlphaBlend only
 * store their option; after it they act at once. With no renderer, AddObject and RemoveObject do
 * nothing.
 */
#include "objects/world/PlantSystem.h"

#include "core/ErrorImpl.h"
#include "objects/GameObject.h"
#include "objects/world/GrassFactoryLink.h"

#include <string_view>
#include <utility>

namespace {
constexpr std::string_view kPlantSystemSource = "PlantSystem.cpp";
}

PlantSystem::~PlantSystem()
{
    Shutdown();
    m_engineObjects.clear();
}

void PlantSystem::Shutdown()
{
    m_grassRenderer.reset();
    m_initialized = false;
}

bool PlantSystem::CreateRenderer()
{
    m_grassRenderer.reset();
    // The exchange below yields false on the first report and true on later ones.
    if (!m_pkFactory)
    {
        // Grass is left out, the game goes on without it.
        ERRORLOG()
            .At(kPlantSystemSource, __LINE__)
            .Console(std::exchange(m_factoryReported, true), "# not available",
                     String("GrassFactory"));
        return true;
    }
    m_grassRenderer = m_pkFactory->CreateGrassRenderer(m_alphaBlendedGrass);
    if (!m_grassRenderer)
    {
        return false;
    }
    // The grid is square: a side of 64 gives 64 * 64 = 4096 cells.
    const uint32_t side = m_pkFactory->GetGridDimension();
    m_grassRenderer->Initialize(side * side);
    return true;
}

bool PlantSystem::Initialize()
{
    if (m_grassOn && !CreateRenderer())
    {
        return false;
    }
    m_initialized = true;
    return true;
}

void PlantSystem::SetEnabled(bool on)
{
    if (on == m_grassOn)
    {
        return;
    }
    m_grassOn = on;
    if (!m_initialized)
    {
        return;
    }
    if (on)
    {
        CreateRenderer();
    }
    else
    {
        m_grassRenderer.reset();
    }
}

void PlantSystem::SetAlphaBlend(bool on)
{
    if (on == m_alphaBlendedGrass)
    {
        return;
    }
    m_alphaBlendedGrass = on;
    if (!m_initialized)
    {
        return;
    }
    m_grassRenderer.reset();
    // SetEnabled returns early when the flag already matches, so the flag is cleared first;
    // otherwise no renderer of the new kind would be made.
    m_grassOn = false;
    SetEnabled(true);
}

void PlantSystem::AddObject(GameObjectPtr object)
{
    if (m_grassRenderer && object)
    {
        m_grassRenderer->OnObjectAdded(*object);
    }
}

void PlantSystem::RemoveObject(GameObjectPtr object)
{
    if (m_grassRenderer && object)
    {
        m_grassRenderer->OnObjectRemoved(*object);
    }
}
