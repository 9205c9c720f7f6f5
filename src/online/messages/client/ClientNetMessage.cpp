/*
 * Puts the client's role id ahead of the body, in both directions.
 */
#include "online/messages/client/ClientNetMessage.h"

void ClientNetMessage::WriteHeader(NetStream& stream)
{
    WriteRoleHeader(stream, roleId);
    WriteBody(stream);
}

bool ClientNetMessage::ReadHeader(NetStream& stream)
{
    return ReadRoleHeader(stream, roleId) && ReadBody(stream);
}
