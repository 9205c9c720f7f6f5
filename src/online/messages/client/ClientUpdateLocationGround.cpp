#include "online/messages/client/ClientUpdateLocationGround.h"

#include "online/transport/NetStream.h"

void ClientUpdateLocationGround::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
    ground.Write(stream);
}

bool ClientUpdateLocationGround::ReadBody(NetStream& stream)
{
    packed = stream.IsPacked();
    return stream.Read(locationId) && ground.ReadOnly(stream);
}
