/*
 * Carries a user id and then an object id, in the same order both ways.
 */
#include "online/LocationServiceDestroyObject.h"

#include "online/MessageFields.h"
#include "online/NetStream.h"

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
    // The base class writes its text first, so the object tag ends the line.
    NetMessage::Dump(text);
    AppendObjectTag(text, objectId);
    return text;
}
