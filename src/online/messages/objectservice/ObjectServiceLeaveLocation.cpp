/*
 * Carries the same three leading numbers as the enter message, without the name; the read stops at
 * the first failure.
 */
#include "online/messages/objectservice/ObjectServiceLeaveLocation.h"

#include "online/transport/NetStream.h"

void ObjectServiceLeaveLocation::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
    stream.Write(userId);
    stream.Write(thirdValue);
}

bool ObjectServiceLeaveLocation::ReadBody(NetStream& stream)
{
    return stream.Read(locationId) && stream.Read(userId) && stream.Read(thirdValue);
}
