#pragma once
// An actor bound to the square work area around its post (its first linked
// object): its position, influence and nearness answers are the work area's.
// Staff and boats derive from it and share its state table.

#include "actors/actor/ActorController.h"
#include "actors/staff/WorkArea.h"

#include <utility>

class WorkAreaActorController : public ActorController
{
public:
    bool HasInfluenceRadius(GameObjectPtr object) override
    {
        return WorkAreaHasInfluence(std::move(object));
    }
    cPosition GetPosition(GameObjectPtr object) override
    {
        return GetWorkAreaCentre(std::move(object));
    }
    float GetInfluenceRadius(GameObjectPtr object) override
    {
        return GetWorkAreaRadius(std::move(object));
    }
    void SetInfluenceRadius(GameObjectPtr object, float radius) override
    {
        SetWorkAreaRadius(std::move(object), radius);
    }
    float GetMaxInfluenceRadius(GameObjectPtr object) override
    {
        return GetWorkAreaMaxRadius(std::move(object));
    }
    bool IsNearPosition(GameObjectPtr object, int32_t x, int32_t y, int32_t) override
    {
        return IsInWorkArea(std::move(object), x, y);
    }

    // The state table of states 0, 1, 2, 3, 5, 16, 18 and 22: a null object is refused, a
    // message is taken as every actor takes it, and every update of the deciding, interactor
    // and moving states searches its paths within the work area. Other states go to
    // HandleOtherState.
    bool HandleState(const GameObjectPtr& object, int32_t event, ActorMessage* message,
                     int32_t state) override;

protected:
    // The update steps of the kind's states.
    virtual void UpdateDefaultStep(const GameObjectPtr& object) = 0;
    virtual void UpdateStartStep(const GameObjectPtr& object) = 0;
    virtual void UpdateDecideStep(const GameObjectPtr& object) = 0;
    virtual void UpdateInteractorStep(const GameObjectPtr& object) = 0;
    virtual void UpdateMovingStep(const GameObjectPtr& object) = 0;
    // The base: DECAY grows until the object is removed.
    virtual void UpdateDecayStep(const GameObjectPtr& object) { UpdateDecayState(object); }
    // An update of a state outside the table; false when the kind has no such state.
    virtual bool HandleOtherState(const GameObjectPtr& /*object*/, int32_t /*state*/)
    {
        return false;
    }
};
