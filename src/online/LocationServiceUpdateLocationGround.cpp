/*
 * Carries a role id and then the ground data; a read also records whether the stream was packed.
 */
#include "online/LocationServiceUpdateLocationGround.h"

#include "online/NetStream.h"

void LocationServiceUpdateLocationGround::WriteBody(NetStream& stream)
{
    stream.Write(roleId);
    ground.Write(stream);
}

bool LocationServiceUpdateLocationGround::ReadBody(NetStream& stream)
{
    packed = stream.IsPacked();
    return stream.Read(roleId) && ground.ReadOnly(stream);
}
