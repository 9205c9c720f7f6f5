/*
 * Carries a single location id; a read succeeds only when the stream supplies it.
 */
#include "online/ClientDestroyLocation.h"

#include "online/NetStream.h"

void ClientDestroyLocation::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
}

bool ClientDestroyLocation::ReadBody(NetStream& stream)
{
    return stream.Read(locationId);
}
