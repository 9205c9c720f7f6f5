#pragma once
// Ends the transmission of a location; no body.

#include "online/messages/client/ClientNetMessage.h"

class ClientCreateLocationFinished : public ClientNetMessage
{
public:
    ClientCreateLocationFinished() { messageId = MID_CLIENT_CREATELOCATIONFINISHED; }
};
