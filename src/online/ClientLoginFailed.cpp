/*
 * Carries one reason string, and a read passes on the stream's own result.
 */
#include "online/ClientLoginFailed.h"

#include "online/NetStream.h"

void ClientLoginFailed::WriteBody(NetStream& stream)
{
    stream.WriteString(reason);
}

bool ClientLoginFailed::ReadBody(NetStream& stream)
{
    return stream.ReadString(reason);
}
