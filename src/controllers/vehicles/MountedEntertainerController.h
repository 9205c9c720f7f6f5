#pragma once
// The controller kind "mountedentertainer": while open, a performing object
// alternates between standing and performing ("operate"), each for its
// animation's length; closed, it stops and stands.

#include "ai/controllers/AIController.h"

class MountedEntertainerController : public AIController
{
public:
    void Update(GameObjectPtr object) override;
};
