/*
 * Sends the role header and then the body, so one WriteHeader or ReadHeader call handles the whole
 * message.
 */
#include "online/messages/locationservice/LocationServiceNetMessage.h"

void LocationServiceNetMessage::WriteHeader(NetStream& stream)
{
    WriteRoleHeader(stream, roleId);
    WriteBody(stream);
}

bool LocationServiceNetMessage::ReadHeader(NetStream& stream)
{
    return ReadRoleHeader(stream, roleId) && ReadBody(stream);
}
