#pragma once
// Gardeners water the plants whose ground cell has dried out; the watering
// can fills the plant's cell and its neighbours.

#include "actors/staff/StaffJobController.h"

class GardenerAIController : public StaffJobController
{
public:
    GardenerAIController();

    AnimCode GetNeedOffer(GameObjectPtr object, GameObjectPtr target, NeedCode need,
                          float& value) override;
    bool DoWorkStep(GameObjectPtr object, GameObjectPtr target) override;

protected:
    bool IsJobFor(const GameObjectPtr& object, const GameObjectPtr& other, AnimCode code) override;
};
