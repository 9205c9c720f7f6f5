/*
 * Carries the location id and then the reason text; a read stops at the first field that fails.
 */
#include "online/ClientCreateLocationFailed.h"

#include "online/NetStream.h"

void ClientCreateLocationFailed::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
    stream.WriteString(reason);
}

bool ClientCreateLocationFailed::ReadBody(NetStream& stream)
{
    return stream.Read(locationId) && stream.ReadString(reason);
}
