/*
 * Switches placed objects on and off by the STARTED flag, whose current value makes a repeated
 * start or stop do nothing. A change runs the object's effects first and is then sent to the
 * clients if the program is a location service. The variants that take an id look the object up
 * and rely on the null check of the handle variants. AutoDestroy stands apart and decides by role
 * and id whether this program may remove the object.
 */
#include "actors/actor/ObjectStart.h"

#include "actors/messages/ObjectChangeBroadcast.h"
#include "core/ApplicationFlags.h"
#include "core/KeyNames.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/online/LocationObjectMessage.h"
#include "park/online/LocationServiceLocationManagerLink.h"
#include "parkdata/AppGameObject.h"

namespace {
// New objects of the object manager are numbered below this; a client owns
// only the objects from here upwards.
constexpr uint32_t kFirstClientObjectId = 4294957296u;

// Tells the clients of a location service that STARTED changed.
void SendStartedToClients(GameObject& object)
{
    if (!TestAppFlag(kLocationServiceRole))
    {
        return;
    }
    LocationServiceLocationManagerLink* service = PARKSERVICES().locationService;
    if (service)
    {
        LocationObjectMessage message;
        message.kind = LocationObjectMessage::Kind::ClientUpdateLocationObject;
        message.objectId = object.id;
        message.serverId = service->GetServerId();
        message.AddEntry(LocationObjectMessage::kBool, STARTED);
        service->SendMessage(message, true, 0);
    }
    // The sent message carries the value: its changed flag is taken.
    if (object.HasVariable<bool>(STARTED))
    {
        object.TakeChanged<bool>(STARTED);
    }
}
} // namespace

void StartObject(GameObjectPtr object)
{
    if (!object || object->GetFlag(STARTED))
    {
        return;
    }
    // STARTED is true for as long as AppGameObject works on the object: it is set before the
    // effects start and, when stopping, cleared after they end. The clients are told last.
    object->GetVariable<bool>(STARTED) = true;
    AppGameObject::StartObject(object);
    SendStartedToClients(*object);
}

void StopStartedObject(GameObjectPtr object)
{
    if (!object || !object->GetFlag(STARTED))
    {
        return;
    }
    AppGameObject::StopObject(object);
    object->GetVariable<bool>(STARTED) = false;
    SendStartedToClients(*object);
}

void StartObjectById(uint32_t id)
{
    StartObject(GAMEOBJECTMANAGER().FindObject(id));
}

void StopStartedObjectById(uint32_t id)
{
    StopStartedObject(GAMEOBJECTMANAGER().FindObject(id));
}

void AutoDestroy(GameObjectPtr object)
{
    if (!object || IsRecordReplaying())
    {
        return;
    }
    // The client's own range is the top 10000 ids: on a client 4294957295 is left alone and
    // 4294957296 is removed. Without the client role the id does not matter.
    if (TestAppFlag(kClientRole) && object->id < kFirstClientObjectId)
    {
        return;
    }
    AppGameObject::RemoveObject(object->id, false, 0, false);
}
