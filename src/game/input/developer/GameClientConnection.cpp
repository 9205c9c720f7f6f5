#include "game/input/developer/GameClientConnection.h"

#include "online/client/ClientConnectionManager.h"

void GameClientConnection::RestartTimedUpdate()
{
    ClientConnectionManager& manager = CLIENTCONNECTIONMANAGER();
    if (manager.GetConnection())
    {
        manager.RegisterTimedUpdate();
    }
}
