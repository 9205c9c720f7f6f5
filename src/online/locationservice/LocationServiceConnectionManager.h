#pragma once
// The location-service role's network side: its connection (a listening transport), the
// create functions of the messages clients send it, the settings naming this location and the
// object service, and announcing and withdrawing the location at the object service.

#include "app/events/EventData.h"
#include "core/Singleton.h"
#include "core/Strings.h"

#include "online/transport/NetConnection.h"
#include "online/transport/NetTransport.h"
#include <cstdint>

#include <memory>

class LocationServiceEntry;
class NetMessage;
class ObjectServiceLink;

class LocationServiceConnectionManager
{
public:
    static constexpr char kLogSource[] = "Source\\LocationServiceConnectionManager";
    static constexpr char kTimedUpdate[] = "LocationServiceConnectionManager::TimedUpdate";
    static constexpr char kDefaultServerAddress[] = "127.0.0.1";

    LocationServiceConnectionManager() = default;
    ~LocationServiceConnectionManager();

    bool RegisterCallbacks(NetConnection* connection);
    bool Initialize();
    bool ReadSettings();
    void ConnectObjectService();
    void Disconnect();

    // Moves the transport; registered as the timer callback while announced.
    bool TimedUpdate(const EventData& event);

    void OnConnectionLost(NetMessage* message);
    void OnPing(NetMessage* message);
    void OnConnectionResult(NetMessage*) {}

    void SetLocationEntry(LocationServiceEntry* entry) { m_locationEntry = entry; }
    void SetObjectService(ObjectServiceLink* service) { m_objectService = service; }
    // The limits of the transport that Initialize starts.
    void SetTransportLimits(const NetTransport::Limits& limits) { m_limits = limits; }
    NetConnection* GetConnection() const { return m_connection.get(); }

    uint16_t GetLocalPort() const { return m_localPort; }
    const String& GetObjectServiceAddressText() const { return m_objectServiceAddress; }
    uint16_t GetObjectServicePort() const { return m_objectServicePort; }
    uint32_t GetLocationId() const { return m_locationId; }
    const String& GetLocationName() const { return m_locationName; }

    // Hands a message to the object service; dropped without one.
    void SendToObjectService(NetMessage& message);

private:
    std::unique_ptr<NetConnection> m_connection;
    uint16_t m_localPort = 0;
    String m_objectServiceAddress = kDefaultServerAddress;
    uint16_t m_objectServicePort = 33336;
    bool m_useCompression = false;
    uint32_t m_locationId = 0;
    String m_locationName;
    LocationServiceEntry* m_locationEntry = nullptr;
    ObjectServiceLink* m_objectService = nullptr;
    NetTransport::Limits m_limits;
};

inline LocationServiceConnectionManager& LOCATIONSERVICECONNECTIONMANAGER()
{
    return Singleton<LocationServiceConnectionManager>::Instance();
}
