#pragma once
// The login service's answer to a good login: the user's id (the role id) and the address and
// port of the object service the client is to use next.

#include "online/messages/client/ClientNetMessage.h"

class ClientLoginData : public ClientNetMessage
{
public:
    ClientLoginData() { messageId = MID_CLIENT_LOGINDATA; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    uint16_t port = 0;
    String address;
};
