#pragma once
// The services a location service needs around it, run in its own process: the login service
// (accounts and the salted challenge-response login of LoginProof.h), the object service (the list
// of locations, entering and leaving them, and carrying the location's messages to their clients)
// and the chat relay. Joined to the location service without a transport; clients reach it through
// the location service's listening transport. A logged-in link is the user's session: what it asks
// for is done under the session's user id, whatever the message's body names.

#include "online/locationservice/ObjectServiceLink.h"
#include "online/login/AccountBook.h"

#include <cstdint>
#include <map>
#include <span>
#include <utility>

class LoginServiceLoginRequest;
class NetConnection;
class NetTransport;

class ServiceHost final : public ObjectServiceLink
{
public:
    static constexpr char kLogSource[] = "Source\\ServiceHost";

    static constexpr char kLoginRefused[] = "wrong user name or password";

    // Makes the stand-in account that an unknown user name is checked against.
    explicit ServiceHost(AccountBook accounts);

    // Takes the login, enter and leave requests and the chat of the connection; its transport
    // carries the answers. The address and port are those clients reach the host at.
    bool Attach(NetConnection& connection, uint32_t address, uint16_t port);

    // ObjectServiceLink: announcements of the location service, lost links, and messages of
    // the location to the client their role id names.
    void Receive(NetMessage& message) override;
    void OnLoginRequest(NetMessage* message);
    void OnEnterLocation(NetMessage* message);
    void OnLeaveLocation(NetMessage* message);
    void OnChat(uint32_t address, uint16_t port, std::span<const uint8_t> text);

    // The user of a logged-in link; 0 for none.
    uint32_t GetSessionUser(uint32_t address, uint16_t port) const;
    // Whether a link is logged in as that user.
    bool HasSessionOf(uint32_t userId) const;
    const std::map<uint32_t, String>& GetLocations() const { return m_locations; }

private:
    struct Session
    {
        uint32_t userId = 0;
        String userName;
        // The location the user is in; 0 for none.
        uint32_t locationId = 0;
    };
    using Link = std::pair<uint32_t, uint16_t>;
    // A login between its two steps: the account it is checked against (a stand-in for an
    // unknown name, user id 0) and what the auth message is made of.
    struct PendingLogin
    {
        String userName;
        uint32_t userId = 0;
        LoginVerifier verifier;
        LoginNonce clientNonce{};
        LoginNonce serverNonce{};
    };

    void StartLogin(const LoginServiceLoginRequest& request);
    void FinishLogin(const LoginServiceLoginRequest& request);
    // Answers with the reason and closes the link once it is sent.
    void RefuseLogin(uint32_t address, uint16_t port, const String& userName, const String& reason);
    // The account of the name, or the stand-in under a salt of its own for the name, so that an
    // unknown name gets the answers a known one would.
    void FindVerifier(const String& userName, PendingLogin& login) const;
    void SendLocationList(uint32_t address, uint16_t port);
    // The session of the link; null, with a log entry, for a link without one.
    Session* FindSession(const NetMessage& message);
    // Tells the location service that the session's user left its location.
    void LeaveLocation(Session& session);
    void RelayToClient(NetMessage& message, uint32_t userId);

    AccountBook m_accounts;
    LoginVerifier m_standIn;
    SecretString m_standInSaltKey;
    std::map<Link, PendingLogin> m_pendingLogins;
    NetConnection* m_connection = nullptr;
    NetTransport* m_transport = nullptr;
    uint32_t m_address = 0;
    uint16_t m_port = 0;
    std::map<Link, Session> m_sessions;
    std::map<uint32_t, String> m_locations;
};
