#pragma once
// The location service's side of the online mode as park objects use it.

#include "objects/variables/HashKey.h"

#include <cstdint>

struct LocationObjectMessage;

class LocationServiceLocationManagerLink
{
public:
    virtual ~LocationServiceLocationManagerLink() = default;

    // The server id of the location-service connection, written into every
    // message to clients.
    virtual uint32_t GetServerId() const = 0;
    // To one client, or with broadcast to every connected client but the
    // excluded one (0 excludes none).
    virtual void SendMessage(const LocationObjectMessage& message, bool broadcast,
                             uint32_t excludedClientId) = 0;
    // For an existing object that is not a CAMERA: the client-create message
    // and the object's replicated variables; client 0 is every client.
    virtual void SendCreateObject(uint32_t objectId, uint32_t clientId) = 0;
    // ClientUpdateLocationWater (message 15) to every connected client: the
    // location id and the water level.
    virtual void SendLocationWater(float level) = 0;
    // ClientLocationObjectOperation to every connected client: the float
    // variable of the object changed by value (operation kNeedIncreased or
    // kNeedDecreased).
    static constexpr uint8_t kNeedIncreased = 1;
    static constexpr uint8_t kNeedDecreased = 2;
    virtual void SendObjectOperation(uint32_t objectId, uint8_t operation, HashKey key,
                                     float value) = 0;
};
