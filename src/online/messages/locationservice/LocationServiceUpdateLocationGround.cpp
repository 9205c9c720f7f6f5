/*
 * The body is the role id and then the cells; reading it stores into the same roleId that
 * ReadHeader filled before.
 */
#include "online/messages/locationservice/LocationServiceUpdateLocationGround.h"

#include "online/transport/NetStream.h"

void LocationServiceUpdateLocationGround::WriteBody(NetStream& stream)
{
    stream.Write(roleId);
    ground.Write(stream);
}

bool LocationServiceUpdateLocationGround::ReadBody(NetStream& stream)
{
    return stream.Read(roleId) && ground.ReadOnly(stream);
}
