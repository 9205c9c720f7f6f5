#pragma once
// An object operation on its way to a client.

#include "online/messages/ObjectOperationNetMessage.h"
#include "online/messages/client/ClientNetMessage.h"

class ClientLocationObjectOperation : public ObjectOperationNetMessage<ClientNetMessage>
{
public:
    ClientLocationObjectOperation() { messageId = MID_CLIENT_LOCATIONOBJECTOPERATION; }
};
