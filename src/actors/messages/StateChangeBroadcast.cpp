/*
 * Turns a change of an object's AI target state into one location message and hands it to the
 * shared delivery function. The process's role picks the message kind; a process with neither role
 * sends nothing.
 */
#include "actors/messages/StateChangeBroadcast.h"

#include "actors/messages/ObjectChangeBroadcast.h"
#include "core/ApplicationFlags.h"
#include "core/KeyNames.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "park/online/LocationObjectMessage.h"

namespace {
void SendStateChange(uint32_t objectId, LocationObjectMessage::Kind kind)
{
    LocationObjectMessage message;
    message.kind = kind;
    message.objectId = objectId;
    // Entries carry type and key, not the value, so the listener's state argument goes unused.
    message.AddEntry(LocationObjectMessage::kLong, AISTATETARGET);
    message.AddEntry(LocationObjectMessage::kBool, AISTATECHANGE);
    DeliverObjectMessage(message);
}
} // namespace

void StateChangeBroadcast::OnTargetStateChanged(GameObjectPtr object, int32_t)
{
    if (!object)
    {
        return;
    }
    // The service role is tested first and wins when both flags are set, so one change sends one
    // message.
    if (TestAppFlag(kLocationServiceRole))
    {
        SendStateChange(object->id, LocationObjectMessage::Kind::ClientUpdateLocationObject);
    }
    else if (TestAppFlag(kClientRole))
    {
        SendStateChange(object->id, LocationObjectMessage::Kind::LocationServiceUpdateObject);
    }
}
