#pragma once
// What the location-service connection manager needs of the location-service location
// manager: its handlers on the connection and its table of connected clients. The location
// manager installs itself.

class NetConnection;

class LocationServiceEntry
{
public:
    virtual ~LocationServiceEntry() = default;
    virtual void BindCallbacks(NetConnection& connection) = 0;
    virtual void ClearClients() = 0;
    // Reads the object database's settings; a location runs on without a database.
    virtual void InitializeObjectDatabase() = 0;
};
