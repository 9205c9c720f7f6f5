#pragma once
// The graphics core's grass service. The graphics core creates its grass
// renderer when it initialises the service; the service's destruction, at
// program exit through the singleton registry, deletes whatever renderer is
// left, clears the initialised flag and empties its list of engine objects.

#include "core/Singleton.h"
#include "objects/GrassRenderer.h"

#include <list>
#include <memory>

class PlantSystem
{
public:
    PlantSystem() = default;
    virtual ~PlantSystem();
    PlantSystem(const PlantSystem&) = delete;
    PlantSystem& operator=(const PlantSystem&) = delete;

    // Takes the grass renderer the graphics core made for the current settings
    // (none when grass is off) and marks the service initialised.
    void Initialize(std::unique_ptr<GrassRenderer> renderer);

    bool IsInitialized() const { return m_initialized; }
    GrassRenderer* GetGrassRenderer() const { return m_grassRenderer.get(); }
    bool GetGrassOn() const { return m_grassOn; }
    void SetGrassOn(bool on) { m_grassOn = on; }
    bool GetAlphaBlendedGrass() const { return m_alphaBlendedGrass; }
    void SetAlphaBlendedGrass(bool on) { m_alphaBlendedGrass = on; }

private:
    std::unique_ptr<GrassRenderer> m_grassRenderer;
    bool m_initialized = false;
    bool m_grassOn = true;
    bool m_alphaBlendedGrass = false;
    // Engine objects of the service; nothing adds to it yet.
    std::list<void*> m_engineObjects;
};

inline PlantSystem& PLANTSYSTEM()
{
    return Singleton<PlantSystem>::Instance();
}
