/*
 * Writes and reads the refusal's reason, the only field in the body.
 */
#include "online/messages/client/ClientLoginFailed.h"

#include "online/transport/NetStream.h"

void ClientLoginFailed::WriteBody(NetStream& stream)
{
    stream.WriteString(reason);
}

bool ClientLoginFailed::ReadBody(NetStream& stream)
{
    return stream.ReadString(reason);
}
