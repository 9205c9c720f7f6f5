#pragma once
// The controller kind "dooranim": moves a door's animation TIME toward open
// (MAXTIME) or closed (0) as the door controller decided, and plays the door's
// "operate" sound when a movement starts from fully closed or fully open. A
// triggered door runs to its end once started and then jumps back to closed.
// A building linked to the door follows it without sound.

#include "ai/controllers/AIController.h"

class DoorAnimController : public AIController
{
public:
    void Update(GameObjectPtr door) override;
};
