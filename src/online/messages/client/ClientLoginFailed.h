#pragma once
// The login service's refusal, with its reason.

#include "online/messages/client/ClientNetMessage.h"

class ClientLoginFailed : public ClientNetMessage
{
public:
    ClientLoginFailed() { messageId = MID_CLIENT_LOGINFAILED; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    String reason = "no reason given";
};
