/*
 * Writes and reads a body that consists of the location id alone.
 */
#include "online/messages/client/ClientDestroyLocation.h"

#include "online/transport/NetStream.h"

void ClientDestroyLocation::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
}

bool ClientDestroyLocation::ReadBody(NetStream& stream)
{
    return stream.Read(locationId);
}
