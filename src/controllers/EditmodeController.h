#pragma once
// The controller kind "editmode": objects that exist for the level editor are
// visible only while it is open; of the waypoints only those of the way being
// edited.

#include "ai/controllers/AIController.h"

class EditmodeController : public AIController
{
public:
    void Update(GameObjectPtr object) override;
};
