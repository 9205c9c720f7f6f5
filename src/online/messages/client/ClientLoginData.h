#pragma once
// The login service's answer to a good login: the user's id (the role id) and the address and
// port of the object service the client is to use next.

#include "online/messages/FieldListMessage.h"
#include "online/messages/client/ClientNetMessage.h"

class ClientLoginData : public FieldListMessage<ClientLoginData, ClientNetMessage>
{
public:
    ClientLoginData() { messageId = MID_CLIENT_LOGINDATA; }

    auto Fields() { return std::tie(port, address); }

    uint16_t port = 0;
    String address;
};
