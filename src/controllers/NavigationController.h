#pragma once
// The controller kind "navigation": runs the motion step of every walking
// object once per AI step, after all other controllers, plus the steps an
// object missed by its NAVIGATIONDELAY. Its start sets the move settings.

#include "ai/controllers/AIController.h"

class NavigationController : public AIController
{
public:
    // Most extra motion steps one update runs for a NAVIGATIONDELAY.
    static constexpr int32_t kMaxDelaySteps = 250;

    // Update pass 1, the move settings from the configuration; always true.
    bool Initialize() override;
    // An object restored in a jump or a mount gets its animation path at the
    // point MOVETIME reached; always true.
    bool AddObject(GameObjectPtr object) override;
    void Update(GameObjectPtr object) override;
};
