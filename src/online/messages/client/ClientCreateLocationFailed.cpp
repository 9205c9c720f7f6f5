/*
 * Writes and reads the location id and then the reason; reading stops at the first failure.
 */
#include "online/messages/client/ClientCreateLocationFailed.h"

#include "online/transport/NetStream.h"

void ClientCreateLocationFailed::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
    stream.WriteString(reason);
}

bool ClientCreateLocationFailed::ReadBody(NetStream& stream)
{
    return stream.Read(locationId) && stream.ReadString(reason);
}
