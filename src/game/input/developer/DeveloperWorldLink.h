#pragma once
// What the developer tools need of the actor AI, the marketing, the way
// manager, the graphics core and the environment beyond the park's links:
// emitters and positions, visitor requests, the nodes of an object's graphic,
// the marketing target groups, circular way paths and the exterior area.

#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <string_view>
#include <vector>

class GameObject;
class NiPoint3;

class DeveloperWorldLink
{
public:
    virtual ~DeveloperWorldLink() = default;

    // Makes an emitter object create an object of its emitter folder.
    virtual void TriggerEmitter(GameObject& object) = 0;
    // Re-reads the object's position and updates its collision cell.
    virtual void RefreshObjectPosition(GameObject& object) = 0;
    // Sends the actor to the target with the animation.
    virtual void SetActorTarget(GameObject& actor, GameObject& target, int32_t animation) = 0;
    // The AI target state of the object.
    virtual void SetTargetState(GameObject& object, int32_t state) = 0;

    // Visitor requests of the visitor controller.
    virtual bool SendIntoBuilding(GameObject& visitor, GameObject& building) = 0;
    virtual bool UseObject(GameObject& visitor, GameObject& object) = 0;
    virtual bool QueueAction(GameObject& visitor, GameObject& object, int32_t action) = 0;
    virtual bool AcceptRide(GameObject& visitor, GameObject& vehicle) = 0;
    // The update interval of a newly made controller, in AI ticks.
    virtual uint32_t GetControllerUpdateInterval() const = 0;

    // The world position and heading (the z angle of its world rotation) of a
    // node of the object's graphic; false when the graphic lacks the node.
    virtual bool GetNodeFrame(const GameObject& object, std::string_view node, NiPoint3& position,
                              float& heading) const = 0;
    // The marketing system's target groups.
    virtual std::vector<GameObjectPtr> GetTargetGroups() const = 0;

    // The way manager: a way of the type, a waypoint of it; 0 when refused.
    virtual uint32_t CreateWay(std::u16string_view type) = 0;
    virtual uint32_t CreateWaypoint(uint32_t wayId, const NiPoint3& position) = 0;
    virtual void RecomputeCirclePath(GameObject& waypoint) = 0;

    // Loads the exterior area again.
    virtual void LoadExteriorArea() = 0;
    // Whether the camera system has a current camera.
    virtual bool HasCurrentCamera() const = 0;
};
