/*
 * Registers the client connection manager's timed update, and does nothing while the online
 * services hold no manager.
 */
#include "game/input/developer/GameClientConnection.h"

#include "online/OnlineServices.h"
#include "online/client/ClientConnectionManagerLink.h"

void GameClientConnection::RestartTimedUpdate()
{
    if (ClientConnectionManagerLink* manager = ONLINESERVICES().clientConnection)
    {
        manager->RegisterTimedUpdate();
    }
}
