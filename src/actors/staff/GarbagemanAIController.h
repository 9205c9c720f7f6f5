#pragma once
// Garbage collectors pick up litter and empty full waste containers, with a
// garbage bag and a gripper.

#include "actors/staff/StaffJobController.h"

class GarbagemanAIController : public StaffJobController
{
public:
    GarbagemanAIController();

    AnimCode GetNeedOffer(GameObjectPtr object, GameObjectPtr target, NeedCode need,
                          float& value) override;
    bool DoWorkStep(GameObjectPtr object, GameObjectPtr target) override;

protected:
    bool IsJobFor(const GameObjectPtr& object, const GameObjectPtr& other, AnimCode code) override;
};
