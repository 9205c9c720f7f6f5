#pragma once
// The controller kind "railtriggeranim": objects beside a rail track that a
// passing vehicle starts. An animated one plays its operate animation, a door
// one raises DODOOROPENANIM for the door animation, for the time of its
// "time" + operate variable (5 seconds when absent); then it stops itself.

#include "ai/controllers/AIController.h"

class RailTriggerAnimController : public AIController
{
public:
    void Update(GameObjectPtr trigger) override;

private:
    void UpdateAnimatedRailTrigger(GameObjectPtr trigger);
    void UpdateDoorRailTrigger(GameObjectPtr trigger);
};
