#pragma once
// An actor's move target for the client, stamped with the send time.

#include "online/messages/MoveTarget.h"
#include "online/messages/client/ClientNetMessage.h"

class ClientMoveLocationObject : public ClientNetMessage
{
public:
    ClientMoveLocationObject()
    {
        hasTimestamp = true;
        messageId = MID_CLIENT_MOVELOCATIONOBJECT;
    }

    void WriteBody(NetStream& stream) override { move.Write(stream); }
    bool ReadBody(NetStream& stream) override { return move.Read(stream); }

    MoveTarget move;
};
