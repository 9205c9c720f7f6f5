/*
 * Puts the location id ahead of the ground data; a read leaves the ground alone when the id fails.
 */
#include "online/ClientUpdateLocationGround.h"

#include "online/NetStream.h"

void ClientUpdateLocationGround::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
    ground.Write(stream);
}

bool ClientUpdateLocationGround::ReadBody(NetStream& stream)
{
    return stream.Read(locationId) && ground.Read(stream);
}
