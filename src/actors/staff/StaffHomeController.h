#pragma once
// The controller kind "staffhome": a staff home's indication names it after
// its record ("staffhome_" and the record name).

#include "ai/controllers/AIController.h"
#include "objects/GameObjectPtr.h"

class StaffHomeController : public AIController
{
public:
    // Nothing on a network client or while a recorded game is replayed.
    void Update(GameObjectPtr home) override;
};
