#pragma once
// The controller kind "railhome": the station of a rail ride. Each update it
// checks the track and reports problems to the player, sends parked vehicles
// of its inventory out one at a time, halts and resumes them when the station
// breaks down or is repaired, and takes vehicles back out of the world when
// they are closed, lost their track or cannot be found on it.

#include "ai/controllers/AIController.h"

class RailHomeController : public AIController
{
public:
    void Update(GameObjectPtr station) override;
};

// Shows the first of "norailtrack", "brokenrailtrack", "novehicle" and
// "railtracktooshort" that applies, in the station's blog and indication, and
// clears an indication of these labels once none applies.
void CheckRailHome(GameObjectPtr station);
