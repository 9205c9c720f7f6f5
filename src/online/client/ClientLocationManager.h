#pragma once
// The client's side of a location: builds the local world from what the location service
// sends (terrain, water, objects and every later change to them) and addresses what the
// local player changes to the location service. Bound to the client connection by the client
// connection manager.

#include "online/client/ClientLocationEntry.h"
#include "park/online/ClientLocationManagerLink.h"

#include <cstdint>

class NetConnection;
class NetMessage;

class ClientLocationManager final : public ClientLocationEntry, public ClientLocationManagerLink
{
public:
    static constexpr char kLogSource[] = "Source\\ClientLocationManager";

    bool RegisterCallbacks(NetConnection* connection);

    // ClientLocationEntry.
    void BindCallbacks(NetConnection& connection) override { RegisterCallbacks(&connection); }
    uint32_t GetCurrentLocationId() const override { return m_currentLocationId; }
    void LeaveLocation() override;

    // Addresses a message to the location service; nothing while in no location. The caller
    // hands it to the transport.
    void SendMessage(NetMessage& message);
    // Addresses the message and sends it over the client's connection; nothing while in no
    // location or without a connection.
    void Transmit(NetMessage& message);

    // ClientLocationManagerLink.
    void SendMessage(const LocationObjectMessage& message) override;
    void SendCreateUserObject(const WString& recordName, const WString& folderName,
                              uint8_t flag) override;
    String GetCurrentLocation() const override { return m_currentLocationName; }
    bool FindLocation(const String& name) const override;

    uint32_t GetOwnAvatarId() const { return m_ownAvatarId; }

    // Handlers of the connection.
    void OnCreateLocation(NetMessage* message);
    void OnCreateLocationFinished(NetMessage* message);
    void OnCreateLocationFailed(NetMessage* message);
    void OnDestroyLocation(NetMessage* message);
    // Ground and water of another location than the current one are dropped and logged.
    void OnUpdateLocationGround(NetMessage* message);
    void OnUpdateLocationWater(NetMessage* message);
    void OnUpdateLocationWeather(NetMessage*) {}
    void OnCreateLocationObject(NetMessage* message);
    void OnDestroyLocationObject(NetMessage* message);
    void OnUpdateLocationObject(NetMessage* message);
    // A changed need is told to the object's actor controller: filled, lowered or raised.
    void OnLocationObjectOperation(NetMessage* message);
    void OnMoveLocationObject(NetMessage* message);

private:
    // True for the current location; otherwise the message (named by what) is logged.
    bool IsCurrentLocation(uint32_t locationId, const char* what) const;

    uint32_t m_currentLocationId = 0;
    String m_currentLocationName;
    uint32_t m_ownAvatarId = 0;
};
