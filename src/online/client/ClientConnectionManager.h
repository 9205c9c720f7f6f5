#pragma once
// The client role's network session: login at the login service, the location list and
// entering a location, pings and the common failure exit back to the login screen. Owns the
// client's connection and binds its session handlers to it; what happens inside a location
// belongs to the client location manager. The online installer makes one when the client role
// starts and frees it when the role stops; chat lines go to the chat session in the online
// services.
//
// The password stays only until the host's salt and count arrive (ClientLogin); what the login
// held is wiped when it ends and at Shutdown.

#include "app/events/EventData.h"
#include "online/client/ClientConnectionManagerLink.h"
#include "online/login/ClientLogin.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>

class ClientLocationEntry;
class NetConnection;
class NetMessage;

class ClientConnectionManager : public ClientConnectionManagerLink
{
public:
    static constexpr char kLogSource[] = "Source\\ClientConnectionManager";
    static constexpr char kTimedUpdate[] = "ClientConnectionManager::TimedUpdate";

    ClientConnectionManager();
    ~ClientConnectionManager() override;

    // Creates the connection over the real transport, binds the handlers and reads the
    // settings; false when it exists already.
    bool Initialize();
    bool ReadSettings();

    // ClientConnectionManagerLink.
    bool Login(const String& userName, const String& password) override;
    String GetServiceAddressText() const override;

    void RegisterTimedUpdate() override;
    bool ConnectObjectService();
    bool EnterLocation(uint32_t locationId) override;
    bool EnterLocationByName(const WString& name) override;
    // The name must be lower case already; compared with each entry lower-cased.
    bool FindLocationId(const WString& name, uint32_t& id) const;
    bool FindLocation(const String& name) const override;
    void Abort(std::u16string_view message) override;
    void Abort() { AbortSession(nullptr); }
    void Shutdown();

    // Moves the transport and sends a ping a second while logged in; registered as the timer
    // callback.
    bool TimedUpdate(const EventData& event);

    void SetLocationEntry(ClientLocationEntry* entry) { m_locationEntry = entry; }
    // Sends a chat line to the other users of the host; false when not logged in or too long.
    bool SendChat(const String& text) override;
    // Shows the line in the chat session of the online services; without one it is dropped.
    void OnChat(uint32_t senderId, std::span<const uint8_t> payload);
    NetConnection* GetConnection() const override { return m_connection.get(); }

    uint32_t GetUserId() const override { return m_userId; }
    uint32_t GetEnteringLocationId() const { return m_enteringLocationId; }
    void ClearEnteringLocationId() override { m_enteringLocationId = 0; }
    bool IsLoggedIn() const { return m_loggedIn; }
    const WString& GetTargetLocation() const { return m_targetLocation; }
    const std::map<uint32_t, WString>& GetLocationList() const override { return m_locations; }
    const String& GetUserName() const override { return m_userName; }
    uint32_t GetLocationServiceAddress() const override { return m_locationServiceAddress; }
    uint16_t GetLocationServicePort() const override { return m_locationServicePort; }
    void SetLocationService(uint32_t address, uint16_t port);
    void SetLoginService(uint32_t address, uint16_t port);
    uint32_t GetLoginServiceAddress() const { return m_loginServiceAddress; }
    uint16_t GetLoginServicePort() const { return m_loginServicePort; }

    struct RoundTrips
    {
        double average = 0.0;
        uint64_t count = 0;
        double total = 0.0;
        double maximum = 0.0;
        double minimum = 1000000.0;
    };
    const RoundTrips& GetRoundTrips() const { return m_roundTrips; }
    // The figures start again: no samples, the minimum at 1000000.
    void ResetRoundTrips() override { m_roundTrips = RoundTrips(); }
    int64_t GetCounterFrequency() const { return m_frequency; }

    // Handlers of the connection.
    void OnConnectionLost(NetMessage* message);
    void OnPing(NetMessage* message);
    void OnLoginData(NetMessage* message);
    void OnLoginFailed(NetMessage* message);
    void OnLocationList(NetMessage* message);

private:
    void AbortSession(const std::u16string_view* message);
    // Sends the login's next request once the host's part for it is there.
    void AdvanceLogin();
    // Whether the host proved that it holds the account (always, replaying a recording).
    bool IsHostProven();
    void SendPing();
    void AdvanceLoadBar(std::u16string_view key);

    std::unique_ptr<NetConnection> m_connection;
    uint16_t m_localPort = 0;
    bool m_useCompression = false;
    uint32_t m_loginServiceAddress = 0;
    uint16_t m_loginServicePort = 0;
    uint32_t m_objectServiceAddress = 0;
    uint16_t m_objectServicePort = 0;
    uint32_t m_locationServiceAddress = 0;
    uint16_t m_locationServicePort = 0;
    uint32_t m_userId = 0;
    uint32_t m_enteringLocationId = 0;
    WString m_targetLocation = u"camp";
    bool m_awaitingLocationList = false;
    String m_userName;
    ClientLogin m_login;
    bool m_loggedIn = false;
    // Set while an abort shows its box: a failure found meanwhile is only logged.
    bool m_aborting = false;
    RoundTrips m_roundTrips;
    int64_t m_frequency = 1;
    int64_t m_lastPingCount = 0;
    std::map<uint32_t, WString> m_locations;
    ClientLocationEntry* m_locationEntry = nullptr;
};
