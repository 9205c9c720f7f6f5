/*
 * Wraps the cell indexes of a terrain edit in the message for the other role and hands it to the
 * sending role's location manager. The two directions use different message classes.
 */
#include "online/GroundUpdateSender.h"

#include "core/Singleton.h"
#include "online/client/ClientLocationManager.h"
#include "online/locationservice/LocationServiceLocationManager.h"
#include "online/messages/client/ClientUpdateLocationGround.h"
#include "online/messages/locationservice/LocationServiceUpdateLocationGround.h"

void GroundUpdateSender::SendToLocationService(const std::vector<int32_t>& cells)
{
    LocationServiceUpdateLocationGround update;
    update.ground.cells = cells;
    Singleton<ClientLocationManager>::Instance().Transmit(update);
}

void GroundUpdateSender::SendToClients(const std::vector<int32_t>& cells)
{
    ClientUpdateLocationGround update;
    LocationServiceLocationManager& service = Singleton<LocationServiceLocationManager>::Instance();
    // The message to clients names its location by the service's own server id.
    update.locationId = service.GetServerId();
    update.ground.cells = cells;
    service.SendMessage(update, true, 0);
}
