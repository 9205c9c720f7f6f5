/*
 * Ties message ids to the functions that create the matching objects, so that the factory can
 * build a message from an id. One function registers the messages meant for clients, the other
 * those meant for the location service and the login service beside it. Both only fill the
 * factory's table and keep no state of their own. ServiceHost::Attach adds the two object service
 * requests, so a host depends on both places.
 */
#include "online/RoleMessages.h"

#include "online/ClientCreateLocation.h"
#include "online/ClientCreateLocationFailed.h"
#include "online/ClientCreateLocationFinished.h"
#include "online/ClientCreateLocationObject.h"
#include "online/ClientDestroyLocation.h"
#include "online/ClientDestroyLocationObject.h"
#include "online/ClientLocationObjectOperation.h"
#include "online/ClientLoginData.h"
#include "online/ClientLoginFailed.h"
#include "online/ClientMoveLocationObject.h"
#include "online/ClientUpdateLocationGround.h"
#include "online/ClientUpdateLocationList.h"
#include "online/ClientUpdateLocationObject.h"
#include "online/ClientUpdateLocationWater.h"
#include "online/LocationServiceCreateObject.h"
#include "online/LocationServiceCreateUserObject.h"
#include "online/LocationServiceDestroyObject.h"
#include "online/LocationServiceEnterAvatar.h"
#include "online/LocationServiceLeaveAvatar.h"
#include "online/LocationServiceMoveObject.h"
#include "online/LocationServiceObjectOperation.h"
#include "online/LocationServiceUpdateLocationGround.h"
#include "online/LocationServiceUpdateObject.h"
#include "online/LoginServiceLoginRequest.h"
#include "online/NetMessageFactory.h"

// Registration makes a message creatable, not handled: the connection also needs a handler for the
// id, or Dispatch logs the message and drops it.
void RegisterClientMessages()
{
    using F = NetMessageFactory;
    F::Register(MID_CLIENT_LOGINDATA, &F::CreateMessage<ClientLoginData>);
    // The host sends this for a refused login and then closes the link.
    F::Register(MID_CLIENT_LOGINFAILED, &F::CreateMessage<ClientLoginFailed>);
    // The host sends this right after the login data, so a client needs both registered to get
    // through a login.
    F::Register(MID_CLIENT_UPDATELOCATIONLIST, &F::CreateMessage<ClientUpdateLocationList>);
    F::Register(MID_CLIENT_CREATELOCATION, &F::CreateMessage<ClientCreateLocation>);
    F::Register(MID_CLIENT_CREATELOCATIONFINISHED, &F::CreateMessage<ClientCreateLocationFinished>);
    // The answer to a request to enter a location that the host does not know.
    F::Register(MID_CLIENT_CREATELOCATIONFAILED, &F::CreateMessage<ClientCreateLocationFailed>);
    F::Register(MID_CLIENT_DESTROYLOCATION, &F::CreateMessage<ClientDestroyLocation>);
    // The id has to be the one the class sets in its constructor, as ClientUpdateLocationGround
    // does; under another id the body would be read by the wrong ReadBody.
    F::Register(MID_CLIENT_UPDATELOCATIONGROUND, &F::CreateMessage<ClientUpdateLocationGround>);
    F::Register(MID_CLIENT_UPDATELOCATIONWATER, &F::CreateMessage<ClientUpdateLocationWater>);
    F::Register(MID_CLIENT_CREATELOCATIONOBJECT, &F::CreateMessage<ClientCreateLocationObject>);
    F::Register(MID_CLIENT_DESTROYLOCATIONOBJECT, &F::CreateMessage<ClientDestroyLocationObject>);
    F::Register(MID_CLIENT_UPDATELOCATIONOBJECT, &F::CreateMessage<ClientUpdateLocationObject>);
    F::Register(MID_CLIENT_LOCATIONOBJECTOPERATION,
                &F::CreateMessage<ClientLocationObjectOperation>);
    F::Register(MID_CLIENT_MOVELOCATIONOBJECT, &F::CreateMessage<ClientMoveLocationObject>);
}

void RegisterLocationServiceMessages()
{
    using F = NetMessageFactory;
    F::Register(MID_LOCATIONSERVICE_CREATEOBJECT, &F::CreateMessage<LocationServiceCreateObject>);
    F::Register(MID_LOCATIONSERVICE_DESTROYOBJECT, &F::CreateMessage<LocationServiceDestroyObject>);
    F::Register(MID_LOCATIONSERVICE_UPDATEOBJECT, &F::CreateMessage<LocationServiceUpdateObject>);
    F::Register(MID_LOCATIONSERVICE_OBJECTOPERATION,
                &F::CreateMessage<LocationServiceObjectOperation>);
    // A class apart from the client's ground message, because its body starts with a role id where
    // the other starts with a location id.
    F::Register(MID_LOCATIONSERVICE_UPDATEGROUND,
                &F::CreateMessage<LocationServiceUpdateLocationGround>);
    // ServiceHost also builds the enter and leave messages itself and dispatches them directly,
    // without going through the factory.
    F::Register(MID_LOCATIONSERVICE_ENTERAVATAR, &F::CreateMessage<LocationServiceEnterAvatar>);
    F::Register(MID_LOCATIONSERVICE_LEAVEAVATAR, &F::CreateMessage<LocationServiceLeaveAvatar>);
    F::Register(MID_LOCATIONSERVICE_MOVEOBJECT, &F::CreateMessage<LocationServiceMoveObject>);
    F::Register(MID_LOCATIONSERVICE_CREATEUSEROBJECT,
                &F::CreateMessage<LocationServiceCreateUserObject>);
    // The login service shares this process and its connection.
    F::Register(MID_LOGINSERVICE_LOGINREQUEST, &F::CreateMessage<LoginServiceLoginRequest>);
}
