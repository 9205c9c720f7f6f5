#pragma once
// The developer actions' hold on the client's online session: its timed work over the client
// connection manager.

#include "game/input/developer/ClientConnectionLink.h"

class GameClientConnection final : public ClientConnectionLink
{
public:
    // Nothing outside the client role or while the manager has no connection object.
    void RestartTimedUpdate() override;
};
