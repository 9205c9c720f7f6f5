#pragma once
// Mechanics repair rides, entertainments, gates, decorations and services
// (waste containers aside) that have worn down, when their skill level is up
// to the object's attractiveness. They work with a toolkit.

#include "actors/staff/StaffJobController.h"

class MechanicAIController : public StaffJobController
{
public:
    MechanicAIController();

    AnimCode GetNeedOffer(GameObjectPtr object, GameObjectPtr target, NeedCode need,
                          float& value) override;
    bool DoWorkStep(GameObjectPtr object, GameObjectPtr target) override;

protected:
    bool IsJobFor(const GameObjectPtr& object, const GameObjectPtr& other, AnimCode code) override;
};
