#pragma once
// The developer tools' hold on the running world: the actor AI's emitters,
// positions, targets and visitor controller, the marketing actions, the way
// manager, the graphics of an object, the exterior area and the cameras.

#include "game/input/developer/DeveloperWorldLink.h"

class ActorController;

class GameDeveloperWorld final : public DeveloperWorldLink
{
public:
    // The controller that answers the visitor requests.
    static constexpr char kVisitorController[] = "visitorai";

    void TriggerEmitter(GameObject& object) override;
    void RefreshObjectPosition(GameObject& object) override;
    void SetActorTarget(GameObject& actor, GameObject& target, int32_t animation) override;
    void SetTargetState(GameObject& object, int32_t state) override;

    // Each is false without a registered visitor controller.
    bool SendIntoBuilding(GameObject& visitor, GameObject& building) override;
    // Walks the visitor to the object for the most urgent need it serves; false when it serves
    // none or no path leads there.
    bool UseObject(GameObject& visitor, GameObject& object) override;
    // Walks the visitor to the object for the action.
    bool QueueAction(GameObject& visitor, GameObject& object, int32_t action) override;
    // Takes a seat of the vehicle.
    bool AcceptRide(GameObject& visitor, GameObject& vehicle) override;
    uint32_t GetControllerUpdateInterval() const override;

    bool GetNodeFrame(const GameObject& object, std::string_view node, NiPoint3& position,
                      float& heading) const override;
    std::vector<GameObjectPtr> GetTargetGroups() const override;

    // The way is named after its type; when a way of that name exists already, the first free
    // name of the type with "_" and a number is taken.
    uint32_t CreateWay(std::u16string_view type) override;
    uint32_t CreateWaypoint(uint32_t wayId, const NiPoint3& position) override;
    // Places the waypoint on its circle, then plans its path to the next waypoint.
    void RecomputeCirclePath(GameObject& waypoint) override;

    void LoadExteriorArea() override;
    bool HasCurrentCamera() const override;

    // How many numbered names CreateWay tries before it gives up.
    static constexpr int kMaxWayNameTries = 1000;

private:
    static ActorController* GetVisitorController();
};
