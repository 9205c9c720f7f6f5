/*
 * Tells the message factory which class to create for each message id that a role receives. Each
 * function fills in one role's table entries, pairing an id with a create function made from the
 * message class. Register the messages of a role before its first message has to be created.
 */
#include "online/messages/RoleMessages.h"

#include "online/login/LoginServiceLoginRequest.h"
#include "online/messages/NetMessageFactory.h"
#include "online/messages/client/ClientCreateLocation.h"
#include "online/messages/client/ClientCreateLocationFailed.h"
#include "online/messages/client/ClientCreateLocationFinished.h"
#include "online/messages/client/ClientCreateLocationObject.h"
#include "online/messages/client/ClientDestroyLocation.h"
#include "online/messages/client/ClientDestroyLocationObject.h"
#include "online/messages/client/ClientLocationObjectOperation.h"
#include "online/messages/client/ClientLoginData.h"
#include "online/messages/client/ClientLoginFailed.h"
#include "online/messages/client/ClientMoveLocationObject.h"
#include "online/messages/client/ClientUpdateLocationGround.h"
#include "online/messages/client/ClientUpdateLocationList.h"
#include "online/messages/client/ClientUpdateLocationObject.h"
#include "online/messages/client/ClientUpdateLocationWater.h"
#include "online/messages/locationservice/LocationServiceCreateObject.h"
#include "online/messages/locationservice/LocationServiceCreateUserObject.h"
#include "online/messages/locationservice/LocationServiceDestroyObject.h"
#include "online/messages/locationservice/LocationServiceEnterAvatar.h"
#include "online/messages/locationservice/LocationServiceLeaveAvatar.h"
#include "online/messages/locationservice/LocationServiceMoveObject.h"
#include "online/messages/locationservice/LocationServiceObjectOperation.h"
#include "online/messages/locationservice/LocationServiceUpdateLocationGround.h"
#include "online/messages/locationservice/LocationServiceUpdateObject.h"

// The id given here must be the one the class's constructor stores in messageId, since the
// sender's object carries that value: ClientLoginData, for example, sets MID_CLIENT_LOGINDATA. A
// new client message needs its own line here.
void RegisterClientMessages()
{
    using F = NetMessageFactory;
    F::Register(MID_CLIENT_LOGINDATA, &F::CreateMessage<ClientLoginData>);
    F::Register(MID_CLIENT_LOGINFAILED, &F::CreateMessage<ClientLoginFailed>);
    F::Register(MID_CLIENT_UPDATELOCATIONLIST, &F::CreateMessage<ClientUpdateLocationList>);
    // A location transfer uses several ids: this one brings the snapshot, and separate messages
    // report its end or its failure.
    F::Register(MID_CLIENT_CREATELOCATION, &F::CreateMessage<ClientCreateLocation>);
    F::Register(MID_CLIENT_CREATELOCATIONFINISHED, &F::CreateMessage<ClientCreateLocationFinished>);
    F::Register(MID_CLIENT_CREATELOCATIONFAILED, &F::CreateMessage<ClientCreateLocationFailed>);
    F::Register(MID_CLIENT_DESTROYLOCATION, &F::CreateMessage<ClientDestroyLocation>);
    // Reading this message leaves the terrain cells unapplied; the receiver has to apply them
    // itself.
    F::Register(MID_CLIENT_UPDATELOCATIONGROUND, &F::CreateMessage<ClientUpdateLocationGround>);
    F::Register(MID_CLIENT_UPDATELOCATIONWATER, &F::CreateMessage<ClientUpdateLocationWater>);
    F::Register(MID_CLIENT_CREATELOCATIONOBJECT, &F::CreateMessage<ClientCreateLocationObject>);
    F::Register(MID_CLIENT_DESTROYLOCATIONOBJECT, &F::CreateMessage<ClientDestroyLocationObject>);
    // Unlike the ground update, reading this message already stores the values in the game object.
    // Its default constructor starts with both ids at 0, and ReadBody fills them in.
    F::Register(MID_CLIENT_UPDATELOCATIONOBJECT, &F::CreateMessage<ClientUpdateLocationObject>);
    // Reading only decodes the operation; the object changes when Execute is called.
    F::Register(MID_CLIENT_LOCATIONOBJECTOPERATION,
                &F::CreateMessage<ClientLocationObjectOperation>);
    F::Register(MID_CLIENT_MOVELOCATIONOBJECT, &F::CreateMessage<ClientMoveLocationObject>);
}

// Kept apart from the client's list so that a process can register just the role it plays. The ids
// and classes must pair up as they do there.
void RegisterLocationServiceMessages()
{
    using F = NetMessageFactory;
    F::Register(MID_LOCATIONSERVICE_CREATEOBJECT, &F::CreateMessage<LocationServiceCreateObject>);
    F::Register(MID_LOCATIONSERVICE_DESTROYOBJECT, &F::CreateMessage<LocationServiceDestroyObject>);
    F::Register(MID_LOCATIONSERVICE_UPDATEOBJECT, &F::CreateMessage<LocationServiceUpdateObject>);
    F::Register(MID_LOCATIONSERVICE_OBJECTOPERATION,
                &F::CreateMessage<LocationServiceObjectOperation>);
    F::Register(MID_LOCATIONSERVICE_UPDATEGROUND,
                &F::CreateMessage<LocationServiceUpdateLocationGround>);
    F::Register(MID_LOCATIONSERVICE_ENTERAVATAR, &F::CreateMessage<LocationServiceEnterAvatar>);
    F::Register(MID_LOCATIONSERVICE_LEAVEAVATAR, &F::CreateMessage<LocationServiceLeaveAvatar>);
    F::Register(MID_LOCATIONSERVICE_MOVEOBJECT, &F::CreateMessage<LocationServiceMoveObject>);
    // The body ends with the inventory flag where LocationServiceCreateObject has an object id, so
    // the two requests are not interchangeable and need separate ids.
    F::Register(MID_LOCATIONSERVICE_CREATEUSEROBJECT,
                &F::CreateMessage<LocationServiceCreateUserObject>);
    // The login service shares this process and its connection.
    F::Register(MID_LOGINSERVICE_LOGINREQUEST, &F::CreateMessage<LoginServiceLoginRequest>);
}
