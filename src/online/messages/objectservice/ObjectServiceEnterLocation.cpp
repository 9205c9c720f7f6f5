/*
 * Four fields travel in a fixed order with the name last; a failed read leaves the fields after
 * the failing one at their earlier values.
 */
#include "online/messages/objectservice/ObjectServiceEnterLocation.h"

#include "online/transport/NetStream.h"

void ObjectServiceEnterLocation::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
    stream.Write(userId);
    stream.Write(thirdValue);
    stream.WriteString(userName);
}

bool ObjectServiceEnterLocation::ReadBody(NetStream& stream)
{
    return stream.Read(locationId) && stream.Read(userId) && stream.Read(thirdValue) &&
           stream.ReadString(userName);
}
