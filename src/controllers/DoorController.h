#pragma once
// The controller kind "door": decides on each update whether a door should be
// open (DODOOROPENANIM): an active actor that the door is open for stands in
// its passage. A full building's door opens only for actors going in or out
// through it. For path planning it takes the doors an actor may pass out of
// the collision map and puts them back.

#include "ai/controllers/AIController.h"
#include "park/world/DoorPassageLink.h"

class DoorController : public AIController, public DoorPassageLink
{
public:
    void Update(GameObjectPtr door) override;

    void UnblockDoorsFor(GameObjectPtr actor) override;
    void BlockDoorsFor(GameObjectPtr actor) override;

private:
    // Adds (block) or removes the doors open for the actor that are not yet
    // in that state.
    void SetDoorsBlockedFor(GameObjectPtr actor, bool block);
};
