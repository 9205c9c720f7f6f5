/*
 * Passes each call straight on to one of the park services or to the location-service connection
 * manager and keeps no state of its own. The terrain, economy and quest links must be set in the
 * park services before a call arrives here.
 */
#include "game/level/GameWorld.h"

#include "online/locationservice/LocationServiceConnectionManager.h"
#include "online/transport/NetConnection.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/quest/QuestSystemLink.h"
#include "park/world/TerrainSectionLink.h"

void GameWorld::ResetWorld()
{
    PARKSERVICES().terrainSection->ResetWorld();
}

void GameWorld::SetDeposit(int64_t deposit)
{
    // Booked on the deposit alone: no account's totals change.
    PARKSERVICES().ecoSim->SetDeposit(deposit);
}

void GameWorld::SetQuestsRunning(bool running)
{
    PARKSERVICES().quests->SetEnabled(running);
}

void GameWorld::SetQuestLocation(const String& location)
{
    PARKSERVICES().quests->SetLocationName(location);
}

String GameWorld::GetServerLocationName() const
{
    return LOCATIONSERVICECONNECTIONMANAGER().GetLocationName();
}

void GameWorld::ConnectObjectService()
{
    LOCATIONSERVICECONNECTIONMANAGER().ConnectObjectService();
}
