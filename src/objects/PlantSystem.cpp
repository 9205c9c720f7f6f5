/*
 * Owns the grass renderer from Initialize until destruction.
 */
#include "objects/PlantSystem.h"

PlantSystem::~PlantSystem()
{
    m_grassRenderer.reset();
    m_initialized = false;
    m_engineObjects.clear();
}

void PlantSystem::Initialize(std::unique_ptr<GrassRenderer> renderer)
{
    // With grass off, the renderer passed in is destroyed unused.
    m_grassRenderer = m_grassOn ? std::move(renderer) : nullptr;
    m_initialized = true;
}
