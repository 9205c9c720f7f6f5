#pragma once
// The services a location service needs around it, run in its own process: the login service
// (accounts and the challenge-response login) and the object service's list of locations.
// Joined to the location service without a transport; clients reach it through the location
// service's listening transport. A logged-in link is the user's session.

#include "online/AccountBook.h"
#include "online/ObjectServiceLink.h"

#include <cstdint>
#include <map>
#include <utility>

class NetConnection;
class NetTransport;

class ServiceHost final : public ObjectServiceLink
{
public:
    static constexpr char kLogSource[] = "Source\\ServiceHost";

    explicit ServiceHost(AccountBook accounts) : m_accounts(std::move(accounts)) {}

    // Takes the login requests of the connection; its transport carries the answers. The
    // address and port are those clients reach the host at.
    bool Attach(NetConnection& connection, uint32_t address, uint16_t port);

    // ObjectServiceLink: announcements of the location service and lost links.
    void Receive(NetMessage& message) override;
    void OnLoginRequest(NetMessage* message);

    // The user of a logged-in link; 0 for none.
    uint32_t GetSessionUser(uint32_t address, uint16_t port) const;
    const std::map<uint32_t, String>& GetLocations() const { return m_locations; }

private:
    void SendLocationList(uint32_t address, uint16_t port);

    AccountBook m_accounts;
    NetConnection* m_connection = nullptr;
    NetTransport* m_transport = nullptr;
    uint32_t m_address = 0;
    uint16_t m_port = 0;
    std::map<std::pair<uint32_t, uint16_t>, uint32_t> m_sessions;
    std::map<uint32_t, String> m_locations;
};
