#pragma once
// The controller kind "decayanim": the object's animation clock TIME follows
// its DECAY, so a time-driven animation shows how far the object has decayed.

#include "ai/controllers/AIController.h"

class DecayAnimController : public AIController
{
public:
    void Update(GameObjectPtr object) override;
};
