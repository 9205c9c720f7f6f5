/*
 * The two role ids are separate members, so each is named through its base, and both methods keep
 * the same order.
 */
#include "online/messages/NetworkPing.h"

#include "online/transport/NetStream.h"

void NetworkPing::WriteHeader(NetStream& stream)
{
    WriteRoleHeader(stream, ClientNetMessage::roleId);
    stream.Write(LocationServiceNetMessage::roleId);
    stream.Write(sendTime);
}

bool NetworkPing::ReadHeader(NetStream& stream)
{
    return ReadRoleHeader(stream, ClientNetMessage::roleId) &&
           stream.Read(LocationServiceNetMessage::roleId) && stream.Read(sendTime);
}
