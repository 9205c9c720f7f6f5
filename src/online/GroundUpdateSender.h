#pragma once
// Sends the cells a terrain edit changed to the online peers: the location service tells every
// client, a client tells the location service of its current location. Both go through the
// role's location manager.

#include "buildmode/TerraformSystem.h"

#include <cstdint>
#include <vector>

class GroundUpdateSender final : public GroundUpdateLink
{
public:
    // Nothing leaves while the client is in no location or its connection is down.
    void SendToLocationService(const std::vector<int32_t>& cells) override;
    void SendToClients(const std::vector<int32_t>& cells) override;
};
