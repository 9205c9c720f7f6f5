/*
 * Frames each role message: role id first, then the body supplied by the derived class.
 */
#include "online/messages/RoleNetMessage.h"

void RoleNetMessage::WriteHeader(NetStream& stream)
{
    WriteRoleHeader(stream, roleId);
    WriteBody(stream);
}

bool RoleNetMessage::ReadHeader(NetStream& stream)
{
    return ReadRoleHeader(stream, roleId) && ReadBody(stream);
}
