#pragma once
// Garbage collectors pick up litter and empty full waste containers, with a
// garbage bag and a gripper.

#include "actors/staff/StaffAIController.h"

class GarbagemanAIController : public StaffAIController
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
