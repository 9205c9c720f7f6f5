#pragma once
// The controller kind "decaydestroy": perishable objects (dung, food remains)
// decay by DECAYSPEED per game day, dung a hundred times faster in rain, a
// soluble object at once in water deeper than it withstands; at DECAY 1 the
// object is removed.

#include "ai/controllers/AIController.h"

class DecayDestroyController : public AIController
{
public:
    void Update(GameObjectPtr object) override;
};
