/*
 * Sends a location id followed by an object update, and stamps the message with a time.
 */
#include "online/messages/client/ClientUpdateLocationObject.h"

#include "online/transport/NetStream.h"

ClientUpdateLocationObject::ClientUpdateLocationObject(uint32_t objectId, uint32_t locationId)
    : locationId(locationId), update(objectId)
{
    hasTimestamp = true;
    messageId = MID_CLIENT_UPDATELOCATIONOBJECT;
}

void ClientUpdateLocationObject::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
    update.Write(stream);
}

bool ClientUpdateLocationObject::ReadBody(NetStream& stream)
{
    // Read also applies the values, so the object has changed before the caller can check
    // locationId.
    return stream.Read(locationId) && update.Read(stream);
}

String& ClientUpdateLocationObject::Dump(String& text)
{
    NetMessage::Dump(text);
    update.Dump(text);
    return text;
}
