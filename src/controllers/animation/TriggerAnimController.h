#pragma once
// The controller kind "triggeranim": a door-like object plays its operate
// animation while an active actor of an admitted kind (a true flag named in
// OPENFOR) stands in its passage, and returns to stand otherwise.

#include "ai/controllers/AIController.h"

class TriggerAnimController : public AIController
{
public:
    void Update(GameObjectPtr object) override;
};
