#pragma once
// The running locations: ids and names that pair up by position.

#include "online/messages/FieldListMessage.h"
#include "online/messages/client/ClientNetMessage.h"

#include <vector>

class ClientUpdateLocationList : public FieldListMessage<ClientUpdateLocationList, ClientNetMessage>
{
public:
    ClientUpdateLocationList() { messageId = MID_CLIENT_UPDATELOCATIONLIST; }

    auto Fields() { return std::tie(locationIds, locationNames); }

    std::vector<uint32_t> locationIds;
    std::vector<String> locationNames;
};
