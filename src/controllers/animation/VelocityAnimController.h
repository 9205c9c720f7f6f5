#pragma once
// The controller kind "velocityanim": advances an object's animation TIME in
// step with the object's own forward movement.

#include "ai/controllers/AIController.h"

class VelocityAnimController : public AIController
{
public:
    void Update(GameObjectPtr object) override;
};
