/*
 * Answers the logins, location requests and chat of a transport's clients, and keeps what it knows
 * of a link in two maps under the link's address and port. A login takes two requests: the first
 * leaves an entry in m_pendingLogins, the second takes it out and, if the proof holds, makes the
 * entry in m_sessions that entering, leaving, chat and relaying depend on. Attach has to come
 * before any of this, since it sets the connection and transport that carry the answers. The
 * location service speaks to the host through Receive, and the host speaks back by dispatching
 * avatar messages on that connection.
 */
#include "online/locationservice/ServiceHost.h"

#include <algorithm>

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "online/chat/ChatFrame.h"
#include "online/login/LoginServiceLoginRequest.h"
#include "online/messages/NetMessageFactory.h"
#include "online/messages/client/ClientCreateLocationFailed.h"
#include "online/messages/client/ClientLoginData.h"
#include "online/messages/client/ClientLoginFailed.h"
#include "online/messages/client/ClientUpdateLocationList.h"
#include "online/messages/locationservice/LocationServiceEnterAvatar.h"
#include "online/messages/locationservice/LocationServiceLeaveAvatar.h"
#include "online/messages/objectservice/ObjectServiceConnectLocationService.h"
#include "online/messages/objectservice/ObjectServiceDisconnectLocationService.h"
#include "online/messages/objectservice/ObjectServiceEnterLocation.h"
#include "online/messages/objectservice/ObjectServiceLeaveLocation.h"
#include "online/transport/AddressText.h"
#include "online/transport/NetConnection.h"
#include "online/transport/NetFrame.h"
#include "online/transport/NetTransport.h"

ServiceHost::ServiceHost(AccountBook accounts) : m_accounts(std::move(accounts))
{
    // Random keys: no proof matches the stand-in's stored key. (Without a random source no
    // link gets a hello either, so nothing logs in.)
    LoginDigest bytes{};
    // One buffer is refilled before each key is assigned, so the stored key, server key and salt
    // key come from separate draws.
    const auto fill = [&bytes](SecretString& key) {
        FillLoginRandom(bytes);
        key.Assign(bytes);
    };
    fill(m_standIn.storedKey);
    fill(m_standIn.serverKey);
    fill(m_standInSaltKey);
    std::fill(bytes.begin(), bytes.end(), 0);
    m_standIn.iterations = kLoginIterations;
}

bool ServiceHost::Attach(NetConnection& connection, uint32_t address, uint16_t port)
{
    // The cast gives null for another kind of transport. Attach then stops before it registers
    // anything, and OnLoginRequest and OnChat do nothing while m_transport is null.
    m_transport = dynamic_cast<NetTransport*>(connection.GetTransport());
    if (!m_transport)
    {
        ERRORLOG().At(kLogSource, __LINE__).Error("ServiceHost needs a listening transport");
        return false;
    }
    m_connection = &connection;
    // Used only to tell a client, in its login data, where the host is reached; nothing is bound
    // to them here.
    m_address = address;
    m_port = port;
    // The object service's requests that clients send, read by the host's transport.
    NetMessageFactory::Register(MID_OBJECTSERVICE_ENTERLOCATION,
                                &NetMessageFactory::CreateMessage<ObjectServiceEnterLocation>);
    NetMessageFactory::Register(MID_OBJECTSERVICE_LEAVELOCATION,
                                &NetMessageFactory::CreateMessage<ObjectServiceLeaveLocation>);
    using Callback = MemberCallback1Param<ServiceHost, NetMessage*>;
    // The callbacks hold a plain pointer to this host and are handed to the connection, so the
    // host must stay alive and in place for as long as the connection can call them. The same goes
    // for the chat handler below.
    connection.SetHandler(MID_LOGINSERVICE_LOGINREQUEST,
                          std::make_unique<Callback>(this, &ServiceHost::OnLoginRequest));
    connection.SetHandler(MID_OBJECTSERVICE_ENTERLOCATION,
                          std::make_unique<Callback>(this, &ServiceHost::OnEnterLocation));
    connection.SetHandler(MID_OBJECTSERVICE_LEAVELOCATION,
                          std::make_unique<Callback>(this, &ServiceHost::OnLeaveLocation));
    // The unnamed third value is ignored: OnChat finds the sender through the session of the link.
    m_transport->SetChatHandler(
        [this](uint32_t peerAddress, uint16_t peerPort, uint32_t, std::span<const uint8_t> text) {
            OnChat(peerAddress, peerPort, text);
        });
    return true;
}

// 0 can stand for "no session" because FinishLogin never makes a session for user id 0.
uint32_t ServiceHost::GetSessionUser(uint32_t address, uint16_t port) const
{
    const auto found = m_sessions.find({address, port});
    return found == m_sessions.end() ? 0 : found->second.userId;
}

// The session is looked up by the address and port on the message, not by any id in its body. The
// pointer leads into m_sessions and holds until the entry of this link is erased.
ServiceHost::Session* ServiceHost::FindSession(const NetMessage& message)
{
    const auto found = m_sessions.find({message.address, message.port});
    if (found == m_sessions.end())
    {
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Console("Refused # from #: no session", MessageIdName(message.messageId),
                     AddressPortToText(message.address, message.port));
        return nullptr;
    }
    return &found->second;
}

void ServiceHost::Receive(NetMessage& message)
{
    switch (message.messageId)
    {
    case MID_OBJECTSERVICE_CONNECTLOCATIONSERVICE: {
        const auto& connect = static_cast<ObjectServiceConnectLocationService&>(message);
        // A location announced again under the same id just gets the new name.
        m_locations[connect.locationId] = connect.locationName;
        break;
    }
    case MID_OBJECTSERVICE_DISCONNECTLOCATIONSERVICE:
        m_locations.erase(static_cast<ObjectServiceDisconnectLocationService&>(message).locationId);
        break;
    case MID_NETWORK_CONNECTIONLOST:
        // A link can be lost between the two login steps or after them, so both maps are cleared
        // of it; erasing a missing entry does nothing.
        m_pendingLogins.erase({message.address, message.port});
        if (const auto found = m_sessions.find({message.address, message.port});
            found != m_sessions.end())
        {
            // Must come before the erase, which ends the session that the reference points to. The
            // erase then frees the user id, so that HasSessionOf lets the user log in again.
            LeaveLocation(found->second);
            m_sessions.erase(found);
        }
        break;
    default:
        // Other messages go on only if they are meant for a client; the rest are dropped without a
        // log entry.
        if (auto* toClient = dynamic_cast<ClientNetMessage*>(&message))
        {
            RelayToClient(message, toClient->roleId);
        }
        break;
    }
}

// Sessions are kept by link, so the user is found by walking them all. FinishLogin allows one
// session a user, so at most one link gets the message. A user who is in no location gets nothing,
// and neither does role id 0, which no session has.
void ServiceHost::RelayToClient(NetMessage& message, uint32_t userId)
{
    if (!m_connection)
    {
        return;
    }
    for (const auto& [link, session] : m_sessions)
    {
        if (session.userId == userId && session.locationId != 0)
        {
            // The caller's message is readdressed in place, so its earlier destination is lost.
            message.destinationAddress = link.first;
            message.destinationPort = link.second;
            m_connection->Send(message);
        }
    }
}

void ServiceHost::OnEnterLocation(NetMessage* message)
{
    auto* enter = dynamic_cast<ObjectServiceEnterLocation*>(message);
    Session* session = enter ? FindSession(*enter) : nullptr;
    if (!session)
    {
        return;
    }
    // With a session of user 7, a body naming user 9 ends here with a log entry and no answer to
    // the client.
    if (enter->userId != session->userId)
    {
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Console("refused # from client #: the body names client #",
                     MessageIdName(enter->messageId), session->userId, enter->userId);
        return;
    }
    if (!m_locations.contains(enter->locationId))
    {
        // An unknown location is answered before LeaveLocation is called, so the user stays in the
        // location they were in.
        ClientCreateLocationFailed failed;
        failed.roleId = session->userId;
        failed.destinationAddress = enter->address;
        failed.destinationPort = enter->port;
        m_connection->Send(failed);
        return;
    }
    // Entering always leaves first, even for the same location: a user in 5 who asks for 5 gives
    // the location service a leave and then an enter. For a user in no location the call does
    // nothing.
    LeaveLocation(*session);
    // Set before the dispatch because RelayToClient skips sessions whose location is 0: what the
    // location service sends this client while it takes in the avatar would otherwise be dropped.
    session->locationId = enter->locationId;
    LocationServiceEnterAvatar avatar;
    avatar.clientId = session->userId;
    avatar.userName = session->userName;
    m_connection->Dispatch(avatar);
}

void ServiceHost::OnLeaveLocation(NetMessage* message)
{
    auto* leave = dynamic_cast<ObjectServiceLeaveLocation*>(message);
    Session* session = leave ? FindSession(*leave) : nullptr;
    // A leave that names another location is ignored, so a late leave for 3 does not take a user
    // out of 5.
    if (session && leave->locationId == session->locationId)
    {
        LeaveLocation(*session);
    }
}

void ServiceHost::LeaveLocation(Session& session)
{
    if (session.locationId == 0 || !m_connection)
    {
        return;
    }
    // Cleared before the dispatch, so a second call while the leave is handled stops at the check
    // above, and each entered location is left once. It also ends relaying to this client at once.
    session.locationId = 0;
    LocationServiceLeaveAvatar leave;
    leave.clientId = session.userId;
    leave.save = false;
    m_connection->Dispatch(leave);
}

void ServiceHost::OnChat(uint32_t address, uint16_t port, std::span<const uint8_t> text)
{
    // Only logged-in links may chat; a line from any other link is dropped silently.
    const auto sender = m_sessions.find({address, port});
    if (sender == m_sessions.end() || !m_transport)
    {
        return;
    }
    if (!ChatFrame::IsTextAllowed(text))
    {
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Console("Chat line of # bytes from client # refused", uint64_t(text.size()),
                     sender->second.userId);
        return;
    }
    // Encoded once for all receivers, under the name kept in the session, so the sender cannot
    // choose another.
    const std::vector<uint8_t> relayed = ChatFrame::EncodeRelayed(sender->second.userName, text);
    // The line goes to all other sessions, whatever location they are in, and also to those in
    // none. The sender gets no copy.
    for (const auto& [link, session] : m_sessions)
    {
        if (link != sender->first)
        {
            m_transport->SendFrame(link.first, link.second, NetFrame::kChat, 0,
                                   sender->second.userId, relayed);
        }
    }
}

// Counts finished logins only. Two links may both be between the steps for one user; the first to
// finish gets the session and the other is refused.
bool ServiceHost::HasSessionOf(uint32_t userId) const
{
    return std::any_of(m_sessions.begin(), m_sessions.end(),
                       [userId](const auto& entry) { return entry.second.userId == userId; });
}

void ServiceHost::OnLoginRequest(NetMessage* message)
{
    auto* request = dynamic_cast<LoginServiceLoginRequest*>(message);
    if (!request || !m_transport)
    {
        return;
    }
    // A step other than these three is ignored without an answer.
    switch (request->step)
    {
    case LoginServiceLoginRequest::kFirst:
        StartLogin(*request);
        break;
    case LoginServiceLoginRequest::kProof:
        FinishLogin(*request);
        break;
    case LoginServiceLoginRequest::kOtherVersion:
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Console("Login from # refused: its client speaks login version #, this service #",
                     AddressPortToText(request->address, request->port), request->version,
                     kLoginVersion);
        // This reason may be more open than kLoginRefused because it depends on the versions alone
        // and tells nothing about an account. The user name is left empty in the log entry.
        RefuseLogin(request->address, request->port, String(),
                    "the client's version does not match the service's (login version " +
                        ToString(request->version) + ", the service speaks " +
                        ToString(kLoginVersion) +
                        "): install the version of the game that the host runs");
        break;
    }
}

void ServiceHost::FindVerifier(const String& userName, PendingLogin& login) const
{
    // The stand-in's salt is made for every name, so a known one costs the same.
    const LoginDigest standInSalt =
        LoginHmac(m_standInSaltKey.Bytes(),
                  {reinterpret_cast<const uint8_t*>(userName.data()), userName.size()});
    const AccountBook::Account* account = m_accounts.Find(userName);
    const LoginVerifier& verifier = account ? account->verifier : m_standIn;
    login.userName = userName;
    login.userId = account ? account->userId : 0;
    login.verifier.iterations = verifier.iterations;
    login.verifier.storedKey.Assign(verifier.storedKey.Bytes());
    login.verifier.serverKey.Assign(verifier.serverKey.Bytes());
    if (account)
    {
        login.verifier.salt = verifier.salt;
    }
    else
    {
        // The salt depends only on the name and a key that is set once in the constructor, so
        // asking twice for an unknown name shows the same salt, as an account would. It takes the
        // first 16 of the digest's 32 bytes.
        std::copy_n(standInSalt.begin(), login.verifier.salt.size(), login.verifier.salt.begin());
    }
}

void ServiceHost::StartLogin(const LoginServiceLoginRequest& request)
{
    const Link link{request.address, request.port};
    PendingLogin login;
    FindVerifier(request.userName, login);
    login.clientNonce = request.clientNonce;
    // One login a link: a second start or a logged-in link is refused.
    if (m_pendingLogins.count(link) != 0 || GetSessionUser(link.first, link.second) != 0 ||
        !m_transport->GetHello(link.first, link.second, login.serverNonce))
    {
        // RefuseLogin also erases the link's pending entry, so a second start ends the first login
        // as well.
        RefuseLogin(link.first, link.second, request.userName, kLoginRefused);
        return;
    }
    // Built before the move below, which may leave login without its verifier.
    const LoginChallenge challenge{login.verifier.salt, login.verifier.iterations};
    m_pendingLogins[link] = std::move(login);
    m_transport->SendFrame(link.first, link.second, NetFrame::kLoginChallenge, 0, 0,
                           challenge.Encode());
}

void ServiceHost::FinishLogin(const LoginServiceLoginRequest& request)
{
    const uint32_t address = request.address;
    const uint16_t port = request.port;
    const auto found = m_pendingLogins.find({address, port});
    if (found == m_pendingLogins.end())
    {
        RefuseLogin(address, port, String(), kLoginRefused);
        return;
    }
    // Taken out before the proof is checked, so a challenge is good for one try: a second proof on
    // the link finds no entry and is refused.
    const PendingLogin login = std::move(found->second);
    m_pendingLogins.erase(found);
    // The same salt and count that StartLogin sent, so the auth message covers the challenge the
    // client was shown.
    const LoginChallenge challenge{login.verifier.salt, login.verifier.iterations};
    const std::vector<uint8_t> authMessage =
        LoginAuthMessage(login.userName, login.clientNonce, login.serverNonce, challenge);
    // The proof is checked for the stand-in as for an account; only then does the id count.
    const bool proven =
        IsClientLoginProofValid(login.verifier.storedKey, authMessage, request.proof);
    // One session a user: the location keeps one avatar for each user id.
    if (!proven || login.userId == 0 || HasSessionOf(login.userId))
    {
        // A wrong proof, an unknown name and a user who is already logged in all get the same
        // answer, so the client cannot tell which it was.
        RefuseLogin(address, port, login.userName, kLoginRefused);
        return;
    }
    m_transport->MarkLoggedIn(address, port, login.userId);
    // Has to be stored before SendLocationList, which reads the user id back from the session.
    // Location 0 means the user has entered none yet.
    m_sessions[{address, port}] = Session{login.userId, login.userName, 0};
    m_transport->SendFrame(address, port, NetFrame::kLoginSignature, 0, 0,
                           ServerLoginSignature(login.verifier.serverKey, authMessage));
    ClientLoginData data;
    data.roleId = login.userId;
    // The host's own address as given to Attach; the client's goes into the destination fields.
    data.address = AddressToText(m_address);
    data.port = m_port;
    data.destinationAddress = address;
    data.destinationPort = port;
    m_connection->Send(data);
    SendLocationList(address, port);
}

void ServiceHost::RefuseLogin(uint32_t address, uint16_t port, const String& userName,
                              const String& reason)
{
    ERRORLOG()
        .At(kLogSource, __LINE__)
        .Console("Login of '#' from # refused", userName, AddressPortToText(address, port));
    // Does nothing when FinishLogin has already taken the entry out. A session on the link is not
    // touched here; it ends when Receive is told that the link is lost.
    m_pendingLogins.erase({address, port});
    ClientLoginFailed failed;
    failed.reason = reason;
    failed.destinationAddress = address;
    failed.destinationPort = port;
    m_connection->Send(failed);
    // Comes after the send, so that the reason still goes out before the link closes.
    m_transport->CloseAfterSending(address, port);
}

void ServiceHost::SendLocationList(uint32_t address, uint16_t port)
{
    ClientUpdateLocationList list;
    list.roleId = GetSessionUser(address, port);
    for (const auto& [id, name] : m_locations)
    {
        // The two lists run in step: the name at an index belongs to the id at the same index.
        // With no locations, an empty list is still sent.
        list.locationIds.push_back(id);
        list.locationNames.push_back(name);
    }
    list.destinationAddress = address;
    list.destinationPort = port;
    m_connection->Send(list);
}
