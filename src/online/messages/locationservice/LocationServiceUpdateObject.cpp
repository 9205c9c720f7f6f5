#include "online/messages/locationservice/LocationServiceUpdateObject.h"

#include "online/transport/NetStream.h"

LocationServiceUpdateObject::LocationServiceUpdateObject(uint32_t objectId) : update(objectId)
{
    hasTimestamp = true;
    messageId = MID_LOCATIONSERVICE_UPDATEOBJECT;
}

void LocationServiceUpdateObject::WriteBody(NetStream& stream)
{
    stream.Write(roleId);
    update.Write(stream);
}

bool LocationServiceUpdateObject::ReadBody(NetStream& stream)
{
    return stream.Read(roleId) && update.ReadOnly(stream);
}

String& LocationServiceUpdateObject::Dump(String& text)
{
    NetMessage::Dump(text);
    update.Dump(text);
    return text;
}
