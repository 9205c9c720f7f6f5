#pragma once
// Gardeners water the plants whose ground cell has dried out; the watering
// can fills the plant's cell and its neighbours.

#include "actors/staff/StaffAIController.h"

class GardenerAIController : public StaffAIController
{
public:
    AnimCode GetNeedOffer(GameObjectPtr object, GameObjectPtr target, NeedCode need,
                          float& value) override;
    bool QueryObjectPair(GameObjectPtr object, GameObjectPtr other, AnimCode code,
                         float& value) override;
    void ReportStatus(GameObjectPtr object, int32_t messageCount) override;
    bool DoWorkStep(GameObjectPtr object, GameObjectPtr target) override;
    void EquipTool(GameObjectPtr object, AnimCode code) override;
};
