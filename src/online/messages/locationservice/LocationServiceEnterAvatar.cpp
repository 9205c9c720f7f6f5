/*
 * Writes and reads the body in one fixed order, client id, second value, name; a read stops at the
 * first field that fails.
 */
#include "online/messages/locationservice/LocationServiceEnterAvatar.h"

#include "online/transport/NetStream.h"

void LocationServiceEnterAvatar::WriteBody(NetStream& stream)
{
    stream.Write(clientId);
    stream.Write(secondValue);
    stream.WriteString(userName);
}

bool LocationServiceEnterAvatar::ReadBody(NetStream& stream)
{
    return stream.Read(clientId) && stream.Read(secondValue) && stream.ReadString(userName);
}
