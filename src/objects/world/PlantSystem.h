#pragma once
// The graphics core's grass service. It owns the grass renderer while grass is
// on and chooses its kind (plain or alpha-blended) through the grass factory;
// without a renderer every caller skips grass. Its destruction, at program
// exit through the singleton registry, deletes whatever renderer is left,
// clears the initialised flag and empties its list of engine objects.

#include "core/Singleton.h"
#include "objects/GameObjectPtr.h"
#include "objects/world/GrassRenderer.h"

#include <list>
#include <memory>

class GrassFactoryLink;

class PlantSystem
{
public:
    PlantSystem() = default;
    virtual ~PlantSystem();
    PlantSystem(const PlantSystem&) = delete;
    PlantSystem& operator=(const PlantSystem&) = delete;

    void SetGrassFactory(GrassFactoryLink* factory) { m_pkFactory = factory; }
    // Makes the renderer when grass is on; false when it cannot be made.
    bool Initialize();
    // Deletes the renderer and clears the initialised flag; the options stay.
    void Shutdown();
    // The "Grass" option: off deletes the renderer, on makes a new one.
    void SetEnabled(bool on);
    // The "AlphaBlendGrass" option: a change remakes the renderer of the new
    // kind and, as the option always did, leaves grass switched on.
    void SetAlphaBlend(bool on);
    // Objects whose graphics join or leave the graphic registry.
    void AddObject(GameObjectPtr object);
    void RemoveObject(GameObjectPtr object);

    bool IsInitialized() const { return m_initialized; }
    GrassRenderer* GetGrassRenderer() const { return m_grassRenderer.get(); }
    bool GetGrassOn() const { return m_grassOn; }
    void SetGrassOn(bool on) { m_grassOn = on; }
    bool GetAlphaBlendedGrass() const { return m_alphaBlendedGrass; }
    void SetAlphaBlendedGrass(bool on) { m_alphaBlendedGrass = on; }
    // The one value of the service: 0.5 from the graphic system's start-up,
    // then the wind as the plants' sway while the weather shows particles.
    float GetValue() const { return m_value; }
    void SetValue(float value) { m_value = value; }

private:
    // Replaces the renderer by a new one of the current kind; false when none
    // could be made.
    bool CreateRenderer();

    float m_value = 0.0f;
    std::unique_ptr<GrassRenderer> m_grassRenderer;
    GrassFactoryLink* m_pkFactory = nullptr;
    bool m_initialized = false;
    bool m_grassOn = true;
    bool m_alphaBlendedGrass = false;
    bool m_factoryReported = false;
    // Engine objects of the service; nothing adds to it yet.
    std::list<void*> m_engineObjects;
};

inline PlantSystem& PLANTSYSTEM()
{
    return Singleton<PlantSystem>::Instance();
}
