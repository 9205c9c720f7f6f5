/*
 * Carries the id of one location; a read succeeds only when the stream supplies it.
 */
#include "online/ObjectServiceDisconnectLocationService.h"

#include "online/NetStream.h"

void ObjectServiceDisconnectLocationService::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
}

bool ObjectServiceDisconnectLocationService::ReadBody(NetStream& stream)
{
    return stream.Read(locationId);
}
