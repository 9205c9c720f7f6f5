#pragma once
// Mechanics repair rides, entertainments, gates, decorations and services
// (waste containers aside) that have worn down, when their skill level is up
// to the object's attractiveness. They work with a toolkit.

#include "actors/staff/StaffAIController.h"

class MechanicAIController : public StaffAIController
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
