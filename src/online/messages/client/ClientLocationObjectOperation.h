#pragma once
// An object operation on its way to a client.

#include "online/messages/ObjectOperationMessage.h"
#include "online/messages/client/ClientNetMessage.h"

class ClientLocationObjectOperation : public ClientNetMessage, public ObjectOperationMessage
{
public:
    ClientLocationObjectOperation() { messageId = MID_CLIENT_LOCATIONOBJECTOPERATION; }

    void WriteBody(NetStream& stream) override { Write(stream); }
    bool ReadBody(NetStream& stream) override { return Read(stream); }
    String& Dump(String& text) override
    {
        NetMessage::Dump(text);
        text += ObjectOperationMessage::Dump();
        return text;
    }
};
