#pragma once
// What the client connection manager needs of the client location manager: its handlers on
// the connection, the location it is in and leaving it. The location manager installs itself.

#include <cstdint>

class NetConnection;

class ClientLocationEntry
{
public:
    virtual ~ClientLocationEntry() = default;
    virtual void BindCallbacks(NetConnection& connection) = 0;
    // 0 outside every location.
    virtual uint32_t GetCurrentLocationId() const = 0;
    virtual void LeaveLocation() = 0;
};
