/*
 * The body is the location id followed by the name; the two methods must change together, or the
 * reader takes wrong bits for a field.
 */
#include "online/messages/objectservice/ObjectServiceConnectLocationService.h"

#include "online/transport/NetStream.h"

void ObjectServiceConnectLocationService::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
    stream.WriteString(locationName);
}

bool ObjectServiceConnectLocationService::ReadBody(NetStream& stream)
{
    return stream.Read(locationId) && stream.ReadString(locationName);
}
