#pragma once
// The controller kind "systemtimeanim": clock faces. TIME runs from 0 to 1
// over twelve hours of the computer's local time.

#include "ai/controllers/AIController.h"

class SystemTimeAnimController : public AIController
{
public:
    // Shows the time at once; always true.
    bool AddObject(GameObjectPtr object) override;
    void Update(GameObjectPtr object) override;
};
