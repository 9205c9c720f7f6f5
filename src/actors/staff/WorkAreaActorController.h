#pragma once
// An actor bound to the square work area around its post (its first linked
// object): its position, influence and nearness answers are the work area's.
// Staff and boats derive from it.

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
};
