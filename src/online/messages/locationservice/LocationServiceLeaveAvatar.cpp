/*
 * The client id and then the save flag make up the body, and both directions must keep that order.
 */
#include "online/messages/locationservice/LocationServiceLeaveAvatar.h"

#include "online/transport/NetStream.h"

void LocationServiceLeaveAvatar::WriteBody(NetStream& stream)
{
    stream.Write(clientId);
    stream.WriteBool(save);
}

bool LocationServiceLeaveAvatar::ReadBody(NetStream& stream)
{
    return stream.Read(clientId) && stream.ReadBool(save);
}
