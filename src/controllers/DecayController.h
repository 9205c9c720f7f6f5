#pragma once
// The controller kind "decay": wears open facilities down by DECAYSPEED per
// game day and shows their state ("repair" in high decay, "breakdown" when
// broken down) as their indication and in their guest book.

#include "ai/controllers/AIController.h"

class DecayController : public AIController
{
public:
    void Update(GameObjectPtr object) override;

private:
    static void ShowDecayState(GameObjectPtr facility, float decay);
};
