/*
 * Runs the login service and the object service beside the location service, on one shared
 * connection. Attach installs the handlers through which logins, enter and leave requests and chat
 * arrive; Receive takes the notices about locations and lost links and relays client messages. The
 * sessions, keyed by peer address and port, tie it together: a login adds one, a lost link removes
 * it, and the other requests need one. A session's location id of 0 means the user is in no
 * location.
 */
#include "online/ServiceHost.h"

#include <algorithm>

#include "core/ErrorImpl.h"
#include "online/AddressText.h"
#include "online/ChatFrame.h"
#include "online/ClientCreateLocationFailed.h"
#include "online/ClientLoginData.h"
#include "online/ClientLoginFailed.h"
#include "online/ClientUpdateLocationList.h"
#include "online/LocationServiceEnterAvatar.h"
#include "online/LocationServiceLeaveAvatar.h"
#include "online/LoginServiceLoginRequest.h"
#include "online/NetConnection.h"
#include "online/NetMessageFactory.h"
#include "online/NetTransport.h"
#include "online/ObjectServiceConnectLocationService.h"
#include "online/ObjectServiceDisconnectLocationService.h"
#include "online/ObjectServiceEnterLocation.h"
#include "online/ObjectServiceLeaveLocation.h"

bool ServiceHost::Attach(NetConnection& connection, uint32_t address, uint16_t port)
{
    // Hellos, chat frames and delayed closing need NetTransport itself, so with another transport
    // nothing is registered.
    m_transport = dynamic_cast<NetTransport*>(connection.GetTransport());
    if (!m_transport)
    {
        ERRORLOG().At(kLogSource, __LINE__).Error("ServiceHost needs a listening transport");
        return false;
    }
    m_connection = &connection;
    m_address = address;
    m_port = port;
    // The object service's requests that clients send, read by the host's transport.
    NetMessageFactory::Register(MID_OBJECTSERVICE_ENTERLOCATION,
                                &NetMessageFactory::CreateMessage<ObjectServiceEnterLocation>);
    NetMessageFactory::Register(MID_OBJECTSERVICE_LEAVELOCATION,
                                &NetMessageFactory::CreateMessage<ObjectServiceLeaveLocation>);
    using Callback = MemberCallback1Param<ServiceHost, NetMessage*>;
    // The handlers and the chat callback hold this as a plain pointer, so the host must stay alive
    // while the connection can still call them.
    connection.SetHandler(MID_LOGINSERVICE_LOGINREQUEST,
                          std::make_unique<Callback>(this, &ServiceHost::OnLoginRequest));
    connection.SetHandler(MID_OBJECTSERVICE_ENTERLOCATION,
                          std::make_unique<Callback>(this, &ServiceHost::OnEnterLocation));
    connection.SetHandler(MID_OBJECTSERVICE_LEAVELOCATION,
                          std::make_unique<Callback>(this, &ServiceHost::OnLeaveLocation));
    m_transport->SetChatHandler(
        [this](uint32_t peerAddress, uint16_t peerPort, uint32_t, std::span<const uint8_t> text) {
            OnChat(peerAddress, peerPort, text);
        });
    return true;
}

uint32_t ServiceHost::GetSessionUser(uint32_t address, uint16_t port) const
{
    // 0 stands for a peer without a session, which is how OnLoginRequest tells that a link has not
    // logged in yet.
    const auto found = m_sessions.find({address, port});
    return found == m_sessions.end() ? 0 : found->second.userId;
}

ServiceHost::Session* ServiceHost::FindSession(const NetMessage& message)
{
    // The sender is known by the link the message came from, not by anything in its body.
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
        // A location that connects again under the same id just replaces its name.
        m_locations[connect.locationId] = connect.locationName;
        break;
    }
    case MID_OBJECTSERVICE_DISCONNECTLOCATIONSERVICE:
        m_locations.erase(static_cast<ObjectServiceDisconnectLocationService&>(message).locationId);
        break;
    case MID_NETWORK_CONNECTIONLOST:
        if (const auto found = m_sessions.find({message.address, message.port});
            found != m_sessions.end())
        {
            // The avatar has to leave first, since LeaveLocation takes the user id from the
            // session that is erased next.
            LeaveLocation(found->second);
            m_sessions.erase(found);
        }
        break;
    default:
        // Other messages are passed on only if they are meant for a client; roleId then names the
        // receiving user.
        if (auto* toClient = dynamic_cast<ClientNetMessage*>(&message))
        {
            RelayToClient(message, toClient->roleId);
        }
        break;
    }
}

void ServiceHost::RelayToClient(NetMessage& message, uint32_t userId)
{
    if (!m_connection)
    {
        return;
    }
    for (const auto& [link, session] : m_sessions)
    {
        // A user who is logged in but in no location gets none of the relayed messages.
        if (session.userId == userId && session.locationId != 0)
        {
            // The destination is written into the caller's message, which keeps the last matching
            // link afterwards.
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
    // The session decides who the user is, so a body that names someone else is refused.
    if (enter->userId != session->userId)
    {
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Console("refused # from client #: the body names client #",
                     MessageIdName(enter->messageId), session->userId, enter->userId);
        return;
    }
    // Checked before the old location is left, so a refused request keeps the user where they are.
    if (!m_locations.contains(enter->locationId))
    {
        ClientCreateLocationFailed failed;
        failed.roleId = session->userId;
        failed.destinationAddress = enter->address;
        failed.destinationPort = enter->port;
        m_connection->Send(failed);
        return;
    }
    // A user going from location 3 to 5 causes a leave and then an enter. The new id is set before
    // the enter is dispatched, so that client messages relayed while it is handled already reach
    // this user.
    LeaveLocation(*session);
    session->locationId = enter->locationId;
    LocationServiceEnterAvatar avatar;
    avatar.clientId = session->userId;
    avatar.userName = session->userName;
    // Handled by the location service's handler on this same connection; nothing goes over the
    // network.
    m_connection->Dispatch(avatar);
}

void ServiceHost::OnLeaveLocation(NetMessage* message)
{
    auto* leave = dynamic_cast<ObjectServiceLeaveLocation*>(message);
    Session* session = leave ? FindSession(*leave) : nullptr;
    // A leave that names a location other than the current one is ignored, such as a late one
    // after the user has moved on.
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
    // Cleared before the dispatch, so messages caused by the leave are no longer relayed to this
    // user and a second call finds nothing to do.
    session.locationId = 0;
    LocationServiceLeaveAvatar leave;
    leave.clientId = session.userId;
    leave.save = false;
    m_connection->Dispatch(leave);
}

void ServiceHost::OnChat(uint32_t address, uint16_t port, std::span<const uint8_t> text)
{
    const auto sender = m_sessions.find({address, port});
    // Chat from a link that has not logged in is dropped without a log line.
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
    // Encoded once for all receivers, under the name from the sender's login.
    const std::vector<uint8_t> relayed = ChatFrame::EncodeRelayed(sender->second.userName, text);
    for (const auto& [link, session] : m_sessions)
    {
        // Every other session gets the line, whatever location it is in; the sender does not.
        if (link != sender->first)
        {
            m_transport->SendFrame(link.first, link.second, NetFrame::kChat, 0,
                                   sender->second.userId, relayed);
        }
    }
}

bool ServiceHost::HasSessionOf(uint32_t userId) const
{
    // Sessions are keyed by link, so finding a user means going through them all.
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
    const uint32_t address = request->address;
    const uint16_t port = request->port;
    LoginChallenge hello{};
    const AccountBook::Account* account = m_accounts.Find(request->userName);
    // One session a user: the location keeps one avatar for each user id.
    const bool valid = account && GetSessionUser(address, port) == 0 &&
                       !HasSessionOf(account->userId) &&
                       m_transport->GetHello(address, port, hello) &&
                       IsLoginProofValid(account->key, hello, request->proof);
    // The checks stop at the first that fails: a known account, a link not yet logged in, no
    // session of that user on another link, a hello for this link, and last the proof over that
    // hello.
    if (!valid)
    {
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Console("Login of '#' from # refused", request->userName,
                     AddressPortToText(address, port));
        ClientLoginFailed failed;
        // The same text answers each cause, so a client cannot tell an unknown name from a wrong
        // password or a user who is already logged in.
        failed.reason = "wrong user name or password";
        failed.destinationAddress = address;
        failed.destinationPort = port;
        m_connection->Send(failed);
        // The link closes only after sending, so that the failure message can still go out.
        m_transport->CloseAfterSending(address, port);
        return;
    }
    m_transport->MarkLoggedIn(address, port, account->userId);
    // The session starts in no location. It must exist before SendLocationList, which looks up the
    // user id through it.
    m_sessions[{address, port}] = Session{account->userId, request->userName, 0};
    ClientLoginData data;
    data.roleId = account->userId;
    // The address and port given to Attach, not those of the client's link.
    data.address = AddressToText(m_address);
    data.port = m_port;
    data.destinationAddress = address;
    data.destinationPort = port;
    m_connection->Send(data);
    SendLocationList(address, port);
}

void ServiceHost::SendLocationList(uint32_t address, uint16_t port)
{
    ClientUpdateLocationList list;
    list.roleId = GetSessionUser(address, port);
    // Each id and its name are added together, so equal indexes belong to the same location;
    // without locations an empty list is sent.
    for (const auto& [id, name] : m_locations)
    {
        list.locationIds.push_back(id);
        list.locationNames.push_back(name);
    }
    list.destinationAddress = address;
    list.destinationPort = port;
    m_connection->Send(list);
}
