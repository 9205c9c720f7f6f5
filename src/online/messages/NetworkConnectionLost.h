#pragma once
// Tells a handler that its connection was lost; a plain header and no body.

#include "online/messages/NetMessage.h"

class NetworkConnectionLost : public NetMessage
{
public:
    NetworkConnectionLost() { messageId = MID_NETWORK_CONNECTIONLOST; }
};
