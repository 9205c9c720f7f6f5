#pragma once
// The controller kind "trailerai": places each trailer of a rail vehicle on
// the track behind its head (the vehicle at the front of its TRACTORID
// chain), every trailer the length and gap of this one further back, and
// copies the head's motion to it.

#include "ai/controllers/AIController.h"

class TrailerAiController : public AIController
{
public:
    // Places the trailer at once.
    bool AddObject(GameObjectPtr trailer) override;
    void Update(GameObjectPtr trailer) override;
};
