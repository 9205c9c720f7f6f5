/*
 * Passes the location id and then the terrain cells; ReadOnly leaves the cells unapplied.
 */
#include "online/messages/client/ClientUpdateLocationGround.h"

#include "online/transport/NetStream.h"

void ClientUpdateLocationGround::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
    ground.Write(stream);
}

bool ClientUpdateLocationGround::ReadBody(NetStream& stream)
{
    return stream.Read(locationId) && ground.ReadOnly(stream);
}
