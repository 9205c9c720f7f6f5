#include "online/messages/locationservice/LocationServiceDestroyObject.h"

#include "online/messages/MessageFields.h"
#include "online/transport/NetStream.h"

void LocationServiceDestroyObject::WriteBody(NetStream& stream)
{
    stream.Write(userId);
    stream.Write(objectId);
}

bool LocationServiceDestroyObject::ReadBody(NetStream& stream)
{
    return stream.Read(userId) && stream.Read(objectId);
}

String& LocationServiceDestroyObject::Dump(String& text)
{
    NetMessage::Dump(text);
    AppendObjectTag(text, objectId);
    return text;
}
