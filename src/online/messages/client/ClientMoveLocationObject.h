#pragma once
// An actor's move target for the client, stamped with the send time.

#include "online/messages/FieldListMessage.h"
#include "online/messages/MoveTarget.h"
#include "online/messages/client/ClientNetMessage.h"

class ClientMoveLocationObject : public FieldListMessage<ClientMoveLocationObject, ClientNetMessage>
{
public:
    ClientMoveLocationObject()
    {
        hasTimestamp = true;
        messageId = MID_CLIENT_MOVELOCATIONOBJECT;
    }

    auto Fields() { return std::tie(move); }

    MoveTarget move;
};
