#pragma once
// The controller kind "syncanim": plays an object's animation (TIME up to
// MAXTIME) at play speed while the object is started, loops or ends it, and
// can remove the object at the end.

#include "ai/controllers/AIController.h"

class SyncAnimController : public AIController
{
public:
    void Update(GameObjectPtr object) override;
};
