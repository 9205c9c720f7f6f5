#pragma once
// The running locations: ids and names that pair up by position.

#include "online/messages/client/ClientNetMessage.h"

#include <vector>

class ClientUpdateLocationList : public ClientNetMessage
{
public:
    ClientUpdateLocationList() { messageId = MID_CLIENT_UPDATELOCATIONLIST; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    std::vector<uint32_t> locationIds;
    std::vector<String> locationNames;
};
