/*
 * The location id alone is the body, so a read succeeds or fails with that one field.
 */
#include "online/messages/objectservice/ObjectServiceDisconnectLocationService.h"

#include "online/transport/NetStream.h"

void ObjectServiceDisconnectLocationService::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
}

bool ObjectServiceDisconnectLocationService::ReadBody(NetStream& stream)
{
    return stream.Read(locationId);
}
