#pragma once
// A ping that travels both ways: a message of both roles with one shared base. Its header
// holds both role ids and the sender's performance-counter time of the ping.

#include "online/messages/client/ClientNetMessage.h"
#include "online/messages/locationservice/LocationServiceNetMessage.h"

class NetworkPing final : public ClientNetMessage, public LocationServiceNetMessage
{
public:
    NetworkPing() { messageId = MID_NETWORK_PING; }

    void WriteHeader(NetStream& stream) override;
    bool ReadHeader(NetStream& stream) override;

    int64_t sendTime = 0;
};
