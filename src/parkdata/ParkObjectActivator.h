#pragma once
// Activation puts an object into the game's systems and sets ACTIVE;
// deactivation takes it out again. Also the effects of an object (particles,
// sounds, animation time), its display name, the replication of hierarchy
// changes and the small state queries.

#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class ParkObjectActivator
{
public:
    // Installs the object manager's removal callback, the graphics system's
    // activation hook and the hierarchy listeners of the object subordinator;
    // a second call adds nothing.
    void InstallLifecycleHooks();
    void ActivateObject(GameObjectPtr object, bool recursive);
    void ActivateObjectById(uint32_t id, bool recursive);
    void DeactivateObject(GameObjectPtr object, bool recursive);
    void DeactivateObjectById(uint32_t id, bool recursive);
    void RegisterWithSystems(GameObjectPtr object);
    void UnregisterFromSystems(GameObjectPtr object);
    void PrepareGraphic(GameObjectPtr object);
    void StartObject(GameObjectPtr object);
    void StopObject(GameObjectPtr object);
    bool IsObjectActive(GameObjectPtr object);
    bool IsObjectActiveById(uint32_t id);
    bool HasTargetState18(GameObjectPtr object);
    bool IsClosed(GameObjectPtr object);
    void AssignObjectName(GameObjectPtr object, bool numbered);
    bool SendHierarchyChanges(uint32_t id);
    bool OnHierarchyChanged(uint32_t parentId, uint32_t childId);
};
