#include "online/messages/client/ClientDestroyLocationObject.h"

#include "online/messages/MessageFields.h"
#include "online/transport/NetStream.h"

void ClientDestroyLocationObject::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
    stream.Write(objectId);
}

bool ClientDestroyLocationObject::ReadBody(NetStream& stream)
{
    return stream.Read(locationId) && stream.Read(objectId);
}

String& ClientDestroyLocationObject::Dump(String& text)
{
    NetMessage::Dump(text);
    AppendObjectTag(text, objectId);
    return text;
}
