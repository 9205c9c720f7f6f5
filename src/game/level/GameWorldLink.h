#pragma once
// What the game's states ask of the world, the economy, the quest system and
// the online connection beyond what park objects use of them.

#include "core/Strings.h"

#include <cstdint>

class GameWorldLink
{
public:
    virtual ~GameWorldLink() = default;
    // Empties the world: no location is shown.
    virtual void ResetWorld() = 0;
    // Sets the economy's deposit directly, without a booking.
    virtual void SetDeposit(int64_t deposit) = 0;
    // The quest system's run flag, and the location it reports objectives for.
    virtual void SetQuestsRunning(bool running) = 0;
    virtual void SetQuestLocation(const String& location) = 0;
    // The location-service server's location and its object service.
    virtual String GetServerLocationName() const = 0;
    virtual void ConnectObjectService() = 0;
};
