/*
 * Pairs a water height with the location it belongs to.
 */
#pragma once
// The location's water height.

#include "online/messages/FieldListMessage.h"
#include "online/messages/client/ClientNetMessage.h"

class ClientUpdateLocationWater
    : public FieldListMessage<ClientUpdateLocationWater, ClientNetMessage>
{
public:
    ClientUpdateLocationWater() { messageId = MID_CLIENT_UPDATELOCATIONWATER; }

    // The order here is the field order: location id first, then height.
    auto Fields() { return std::tie(locationId, waterHeight); }
    String& Dump(String& text) override;

    uint32_t locationId = 0;
    float waterHeight = 0.0f;
};
