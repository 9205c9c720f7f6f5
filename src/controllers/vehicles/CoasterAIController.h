#pragma once
// The controller kind "coasterai": roller-coaster cars on the rail vehicles'
// track, stations and waiting, driven by gravity along the slope, friction, a
// minimum drive on the flat and on lift hills, hard braking behind a blocked
// track, a braking curve into the station and an optional speed limit. Only
// cars whose COASTER flag is true are driven.

#include "controllers/rails/RailAIController.h"

class CoasterAIController : public RailAIController
{
public:
    void Update(GameObjectPtr car) override;
};
