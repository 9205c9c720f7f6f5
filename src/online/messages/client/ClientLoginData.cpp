/*
 * Writes and reads the port before the address; both methods depend on that order.
 */
#include "online/messages/client/ClientLoginData.h"

#include "online/transport/NetStream.h"

void ClientLoginData::WriteBody(NetStream& stream)
{
    stream.Write(port);
    stream.WriteString(address);
}

bool ClientLoginData::ReadBody(NetStream& stream)
{
    return stream.Read(port) && stream.ReadString(address);
}
