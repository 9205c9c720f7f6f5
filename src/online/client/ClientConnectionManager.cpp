/*
 * Takes the client from login into a location, driven by a timer and by incoming messages.
 * Initialize builds the connection and binds the handlers, Login starts the exchange, and
 * TimedUpdate polls the connection and pushes the login on. Accepted login data leads to the
 * object service, and the next location list leads into the target location. Failures of these
 * steps end in AbortSession, which shuts the network down and returns to the login screen.
 * Shutdown keeps the connection object and its handlers, so a later Login works without another
 * Initialize.
 */
#include "online/client/ClientConnectionManager.h"

#include "app/FrameServices.h"
#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "objects/Config.h"
#include "online/OnlineServices.h"
#include "online/SettingsRecord.h"
#include "online/chat/ChatFrame.h"
#include "online/chat/ChatSession.h"
#include "online/client/ClientLocationEntry.h"
#include "online/login/LoginServiceLoginRequest.h"
#include "online/messages/NetworkPing.h"
#include "online/messages/RoleMessages.h"
#include "online/messages/client/ClientLoginData.h"
#include "online/messages/client/ClientLoginFailed.h"
#include "online/messages/client/ClientUpdateLocationList.h"
#include "online/messages/objectservice/ObjectServiceEnterLocation.h"
#include "online/transport/AddressText.h"
#include "online/transport/MessageTransport.h"
#include "online/transport/NetConnection.h"
#include "online/transport/NetTransport.h"
#include "park/ParkServices.h"
#include "park/ui/GuiManager.h"
#include "park/ui/NoticeData.h"
#include "park/ui/NoticeLink.h"
#include "platform/win32/Timing.h"
#include "platform/winsock/Winsock.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr char16_t kCaption[] = u"LoginError";
constexpr char16_t kServerDown[] =
    u"), probably the server is down at the moment. please inform your service provider.";

// Counter ticks have no fixed unit: only the difference of two readings, divided by m_frequency,
// gives seconds.
int64_t ClientCounterNow()
{
    LARGE_INTEGER value;
    QueryPerformanceCounter(&value);
    return value.QuadPart;
}

} // namespace

ClientConnectionManager::ClientConnectionManager()
{
    LARGE_INTEGER value;
    // The default of 1 stays unless a positive frequency is reported, because OnPing divides by
    // this value.
    if (QueryPerformanceFrequency(&value) && value.QuadPart > 0)
    {
        m_frequency = value.QuadPart;
    }
}

ClientConnectionManager::~ClientConnectionManager()
{
    // The timer callback points at this manager.
    if (m_connection)
    {
        // RegisterTimedUpdate does nothing without a connection, so only a manager that has one
        // can have a callback to remove.
        EVENTSYSTEM().RemoveCallback(evtTimer, kTimedUpdate);
    }
}

bool ClientConnectionManager::Initialize()
{
    if (m_connection)
    {
        ERRORLOG().At(kLogSource, 307).Error("ClientConnectionManager already initialized");
        return false;
    }
    m_connection = std::make_unique<NetConnection>();
    auto transport = std::make_unique<NetTransport>();
    // The handler captures this manager. It lives in the transport, which is handed to the
    // connection this manager owns. The link's address and port are ignored, since a chat line is
    // known by its sender id alone.
    transport->SetChatHandler(
        [this](uint32_t, uint16_t, uint32_t sender, std::span<const uint8_t> payload) {
            OnChat(sender, payload);
        });
    m_connection->SetTransport(std::move(transport));
    // SetLocationEntry only stores the pointer, so the entry must be set before Initialize for its
    // callbacks to be bound here.
    if (m_locationEntry)
    {
        m_locationEntry->BindCallbacks(*m_connection);
    }
    // Wraps a member function and this manager into the callback object that the connection keeps
    // for one message id.
    const auto bind = [&](uint8_t id, void (ClientConnectionManager::*method)(NetMessage*)) {
        m_connection->SetHandler(
            id, std::make_unique<MemberCallback1Param<ClientConnectionManager, NetMessage*>>(
                    this, method));
    };
    bind(MID_NETWORK_CONNECTIONLOST, &ClientConnectionManager::OnConnectionLost);
    bind(MID_NETWORK_PING, &ClientConnectionManager::OnPing);
    bind(MID_CLIENT_LOGINDATA, &ClientConnectionManager::OnLoginData);
    bind(MID_CLIENT_LOGINFAILED, &ClientConnectionManager::OnLoginFailed);
    bind(MID_CLIENT_UPDATELOCATIONLIST, &ClientConnectionManager::OnLocationList);

    RegisterClientMessages();
    // The result is not passed on: without a settings record the fields keep their values and
    // Initialize still succeeds.
    ReadSettings();
    return true;
}

bool ClientConnectionManager::ReadSettings()
{
    SettingsRecord record(u"clientconnection");
    if (!record.Exists())
    {
        return false;
    }
    String address;
    if (record.Read("netserverip", address, String("127.0.0.1")))
    {
        m_loginServiceAddress = winsock::inet_addr(address.c_str());
    }
    else
    {
        m_loginServiceAddress = winsock::inet_addr("");
    }
    if (!record.Read("netserverport", m_loginServicePort, uint16_t(33335)))
    {
        // A missing port key resets the port to 0, whereas the keys read below leave their fields
        // alone when missing.
        m_loginServicePort = 0;
    }
    record.Read("netlocalport", m_localPort, uint16_t(33333));
    record.Read("netusecompression", m_useCompression, false);
    String target;
    if (record.Read("nettargetlocation", target, String("camp")))
    {
        m_targetLocation = NarrowToWide(target);
    }
    return true;
}

// True means only that the service is connected and the login has begun. The outcome comes later,
// through OnLoginData, OnLoginFailed or OnConnectionLost.
bool ClientConnectionManager::Login(const String& userName, const String& password)
{
    if (!m_connection)
    {
        return false;
    }
    RegisterTimedUpdate();
    m_userName = userName;
    m_login.Start(userName, password);
    if (!m_connection->IsConnected(m_loginServiceAddress, m_loginServicePort))
    {
        // With no link there is nothing to log in to, so the user name and password just handed
        // over are not kept waiting in m_login.
        m_login.Clear();
        return false;
    }
    // The first step is tried at once. If the host's part is not there yet, Advance answers kWait
    // and TimedUpdate tries again after its next poll.
    AdvanceLogin();
    return true;
}

// Takes at most one step per call: kSend sends the request that Advance filled in, kFail ends the
// session with the reason it gave, and otherwise nothing happens until the next call.
void ClientConnectionManager::AdvanceLogin()
{
    if (m_connection->IsReplaying())
    {
        // The recorded login service answers; there is no host to prove the login to.
        m_login.Clear();
        return;
    }
    MessageTransport* transport = m_connection->GetTransport();
    LoginServiceLoginRequest request;
    std::u16string reason;
    const ClientLogin::Next next = transport ? m_login.Advance(*transport, m_loginServiceAddress,
                                                               m_loginServicePort, request, reason)
                                             : ClientLogin::Next::kWait;
    if (next == ClientLogin::Next::kSend)
    {
        m_connection->Send(request);
    }
    else if (next == ClientLogin::Next::kFail)
    {
        m_login.Clear();
        Abort(u"Login failed because: " + reason);
    }
}

bool ClientConnectionManager::IsHostProven()
{
    if (m_connection->IsReplaying())
    {
        return true;
    }
    LoginDigest signature{};
    MessageTransport* transport = m_connection->GetTransport();
    // The order matters: the signature is fetched only from an existing transport and checked only
    // once fetched. A host that delivered no signature therefore counts as not proven.
    const bool proven =
        transport &&
        transport->GetLoginSignature(m_loginServiceAddress, m_loginServicePort, signature) &&
        m_login.IsHostSignatureValid(signature);
    // Cleared whatever the outcome, so the proof can be checked once per login, and the check has
    // to come before this line.
    m_login.Clear();
    return proven;
}

String ClientConnectionManager::GetServiceAddressText() const
{
    return AddressPortToText(m_loginServiceAddress, m_loginServicePort);
}

void ClientConnectionManager::RegisterTimedUpdate()
{
    if (!m_connection)
    {
        return;
    }
    // Removing the old registration first keeps it to one callback however often Login runs; two
    // would poll twice per tick.
    EVENTSYSTEM().RemoveCallback(evtTimer, kTimedUpdate);
    EVENTSYSTEM().AddCallback(kTimedUpdate,
                              std::make_unique<MethodEventCallback<ClientConnectionManager>>(
                                  this, &ClientConnectionManager::TimedUpdate),
                              evtTimer, 0, 0, 1, 3);
    // A new session starts without the locations of the previous one.
    m_locations.clear();
}

bool ClientConnectionManager::TimedUpdate(const EventData&)
{
    if (!m_connection)
    {
        return false;
    }
    // Polling can run handlers that finish the login or abort the session, so the login step and
    // m_loggedIn are looked at only afterwards.
    m_connection->Poll();
    if (m_connection && m_login.GetStep() != ClientLogin::Step::kIdle)
    {
        AdvanceLogin();
    }
    // m_frequency ticks make one second: at 10000000 ticks per second the next ping is due once
    // the counter has moved on by 10000000.
    if (m_loggedIn && ClientCounterNow() - m_lastPingCount >= m_frequency)
    {
        SendPing();
    }
    return false;
}

void ClientConnectionManager::SendPing()
{
    m_lastPingCount = ClientCounterNow();
    NetworkPing ping;
    ping.ClientNetMessage::roleId = m_userId;
    // The ping carries its own start time, so OnPing needs no table of pings under way. Both ends
    // of the measurement must come from ClientCounterNow.
    ping.sendTime = m_lastPingCount;
    ping.destinationAddress = m_loginServiceAddress;
    ping.destinationPort = m_loginServicePort;
    m_connection->Send(ping);
}

bool ClientConnectionManager::ConnectObjectService()
{
    if (!m_connection)
    {
        return false;
    }
    return m_connection->IsConnected(m_objectServiceAddress, m_objectServicePort);
}

void ClientConnectionManager::SetLocationService(uint32_t address, uint16_t port)
{
    m_locationServiceAddress = address;
    m_locationServicePort = port;
}

void ClientConnectionManager::SetLoginService(uint32_t address, uint16_t port)
{
    m_loginServiceAddress = address;
    m_loginServicePort = port;
}

void ClientConnectionManager::AdvanceLoadBar(std::u16string_view key)
{
    if (LoadBarLink* bar = FRAMESERVICES().GetLoadBar(); bar && bar->IsRunning())
    {
        bar->Increment(u"", key);
    }
}

void ClientConnectionManager::OnLoginData(NetMessage* message)
{
    auto* data = dynamic_cast<ClientLoginData*>(message);
    if (!data)
    {
        return;
    }
    // The proof comes before any field is used: a host that fails it can set neither the user id
    // nor the address of the object service.
    if (!IsHostProven())
    {
        Abort(u"Login failed because: the service could not prove that it holds your account");
        return;
    }
    AdvanceLoadBar(u"LoginSucceed");
    // All three are needed to go on: a user id other than 0, a port other than 0 and an address
    // text.
    if (data->roleId == 0 || data->port == 0 || data->address.empty())
    {
        Abort(u"No LoginData retrieved from LoginService, quitting");
        return;
    }
    m_userId = data->roleId;
    if (ActiveUserLink* users = ONLINESERVICES().Get(ONLINESERVICES().users, "UserManager"))
    {
        users->SetActiveUserId(m_userId);
    }
    // From here on TimedUpdate sends pings and SendChat accepts lines.
    m_loggedIn = true;
    m_objectServiceAddress = winsock::inet_addr(data->address.c_str());
    m_objectServicePort = data->port;
    // One host serves the object service and the location service.
    SetLocationService(m_objectServiceAddress, m_objectServicePort);
    AdvanceLoadBar(u"ConnectingObjectService");
    if (ConnectObjectService())
    {
        // Lets the next valid location list enter a location; lists that come after it only
        // refresh m_locations.
        m_awaitingLocationList = true;
        return;
    }
    Abort(u"Could not connect to ObjectService" +
          NarrowToWide(AddressPortToText(m_objectServiceAddress, m_objectServicePort)) +
          kServerDown);
}

void ClientConnectionManager::OnLoginFailed(NetMessage* message)
{
    auto* failed = dynamic_cast<ClientLoginFailed*>(message);
    if (!failed)
    {
        return;
    }
    m_loggedIn = false;
    Abort(u"Login failed because: " + NarrowToWide(failed->reason));
}

void ClientConnectionManager::OnConnectionLost(NetMessage*)
{
    m_loggedIn = false;
    Abort(u"Network connectivity lost");
}

void ClientConnectionManager::OnPing(NetMessage* message)
{
    auto* ping = dynamic_cast<NetworkPing*>(message);
    if (!ping)
    {
        return;
    }
    RoundTrips& trips = m_roundTrips;
    ++trips.count;
    // Ticks become milliseconds: 250000 ticks at 10000000 per second are 0.025 seconds, so 25.
    const double milliseconds =
        double(ClientCounterNow() - ping->sendTime) / double(m_frequency) * 1000.0;
    trips.total += milliseconds;
    trips.average = trips.total / double(trips.count);
    // The minimum starts at 1000000, so the first sample below that replaces it. Shutdown leaves
    // these figures alone; they run on until ResetRoundTrips.
    if (milliseconds < trips.minimum)
    {
        trips.minimum = milliseconds;
    }
    if (milliseconds > trips.maximum)
    {
        trips.maximum = milliseconds;
    }
}

void ClientConnectionManager::OnLocationList(NetMessage* message)
{
    auto* list = dynamic_cast<ClientUpdateLocationList*>(message);
    if (!list)
    {
        return;
    }
    // Ids and names are parallel lists matched by index. On a mismatch the old locations stay, and
    // m_awaitingLocationList stays set, so a later valid list can still enter a location.
    if (list->locationIds.size() != list->locationNames.size())
    {
        ERRORLOG().At(kLogSource, 246).Debug("Received LocationList seems to be corrupted!");
        return;
    }
    // The list replaces the old one as a whole, so locations that are gone disappear. Should an id
    // occur twice, its last name wins.
    m_locations.clear();
    for (size_t i = 0; i < list->locationIds.size(); ++i)
    {
        m_locations[list->locationIds[i]] = NarrowToWide(list->locationNames[i]);
    }
    if (!m_awaitingLocationList)
    {
        return;
    }
    m_awaitingLocationList = false;
    AdvanceLoadBar(u"EnteringLocation");
    if (m_locations.empty())
    {
        Abort(u"No LocationServices started");
        return;
    }
    const bool listed = std::any_of(m_locations.begin(), m_locations.end(), [&](const auto& entry) {
        return entry.second == m_targetLocation;
    });
    if (!listed)
    {
        // The map is ordered by id, so the first alternative is the location with the lowest id.
        // It becomes the new target and also outlasts Shutdown.
        const WString& first = m_locations.begin()->second;
        ERRORLOG()
            .At(kLogSource, 285)
            .Console("Nettargetlocation not found (#), using first alternative (#)",
                     WideToNarrow(m_targetLocation), WideToNarrow(first));
        m_targetLocation = first;
    }
    const WString target = m_targetLocation;
    if (!EnterLocationByName(target))
    {
        Abort(u"Could not connect to LocationService (" + target + u"), aborting");
    }
}

// Leaves id untouched when nothing matches. If two names differ only in case, the one with the
// lower location id is found.
bool ClientConnectionManager::FindLocationId(const WString& name, uint32_t& id) const
{
    for (const auto& [locationId, locationName] : m_locations)
    {
        if (ToLowerAscii(locationName) == name)
        {
            id = locationId;
            return true;
        }
    }
    return false;
}

bool ClientConnectionManager::FindLocation(const String& name) const
{
    uint32_t id = 0;
    return FindLocationId(ToLowerAscii(NarrowToWide(name)), id);
}

bool ClientConnectionManager::EnterLocationByName(const WString& name)
{
    if (name.empty())
    {
        return false;
    }
    const WString lower = ToLowerAscii(name);
    uint32_t id = 0;
    if (FindLocationId(lower, id))
    {
        // The result is not passed on: a listed name gives true even if the user is already there
        // or on the way.
        EnterLocation(id);
        return true;
    }
    NoticeLink* notices = PARKSERVICES().notices;
    if (notices && !notices->IsShowing(""))
    {
        NoticeData notice("portallocked");
        // The lower-case name serves as the text key, so the notice names the location by its text
        // from LANGUAGE.
        notice.parameter = LANGUAGE().GetText(lower.c_str());
        notices->ShowNotice(notice);
    }
    return false;
}

bool ClientConnectionManager::EnterLocation(uint32_t locationId)
{
    // Refuses the current location and the one already being entered. After a request for 7,
    // another for 7 returns false until ClearEnteringLocationId or Shutdown resets the mark, or a
    // different location is requested. 0 stands for none, so without an entry an id of 0 is
    // refused.
    const uint32_t current = m_locationEntry ? m_locationEntry->GetCurrentLocationId() : 0;
    if (locationId == current || locationId == m_enteringLocationId)
    {
        return false;
    }
    // A bar that runs already, as it may during login, is not started again and keeps its
    // progress.
    if (LoadBarLink* bar = FRAMESERVICES().GetLoadBar(); bar && !bar->IsRunning())
    {
        bar->Start(2);
    }
    if (m_locationEntry)
    {
        m_locationEntry->LeaveLocation();
    }
    // The host takes the leave before the enter from the same ordered link, so no wait is
    // needed between them.
    ObjectServiceEnterLocation enter;
    enter.locationId = locationId;
    enter.userId = m_userId;
    enter.userName = m_userName;
    enter.destinationAddress = m_locationServiceAddress;
    enter.destinationPort = m_locationServicePort;
    m_enteringLocationId = locationId;
    if (m_connection)
    {
        m_connection->Send(enter);
    }
    return true;
}

void ClientConnectionManager::Abort(std::u16string_view message)
{
    AbortSession(&message);
}

// Common end of a session. A null message means no box and no log line, but the shutdown and the
// return to the login screen still happen.
void ClientConnectionManager::AbortSession(const std::u16string_view* message)
{
    // One failure at a time: a refused login is followed by the host closing the link, and
    // that second failure, found while the first box waits, only goes to the log.
    if (m_aborting)
    {
        if (message)
        {
            ERRORLOG().At(kLogSource, __LINE__).Console("#", WideToNarrow(*message));
        }
        return;
    }
    m_aborting = true;
    if (LoadBarLink* bar = FRAMESERVICES().GetLoadBar(); bar && bar->IsRunning())
    {
        bar->Hide();
    }
    // The network goes down before the box waits for its answer: the wait then polls no
    // connection, so no handler runs again inside the poll that found the failure.
    Shutdown();
    if (message)
    {
        if (GuiManager* gui = PARKSERVICES().gui)
        {
            gui->ShowMessageBox(kCaption, *message, 11, 0, 11, u"", u"", u"", u"");
        }
        else
        {
            ERRORLOG().At(kLogSource, __LINE__).Console("#", WideToNarrow(*message));
        }
    }
    // Reset only after the box has returned, but before the state change below, so a failure from
    // then on is handled in full again.
    m_aborting = false;
    OnlineServices& services = ONLINESERVICES();
    OnlineGameLink* game = services.Get(services.game, "Game");
    // In another state the game is switched to "login". If it is there already, or there is no
    // game, the login window is shown directly.
    if (game && game->GetCurrentStateName() != "login")
    {
        game->SetLocationState("login");
    }
    else if (GuiLoginLink* login = services.Get(services.login, "GUILogin"))
    {
        login->ShowLogin();
    }
}

// Puts the session's fields back to their start and drops the links. The login service's address
// and port stay, because the next Login needs them.
void ClientConnectionManager::Shutdown()
{
    if (m_connection)
    {
        std::ostringstream report;
        report << "Client to LocationService Roundtrip Times: Average:" << m_roundTrips.average
               << " Maximum:" << m_roundTrips.maximum << " Minimum:" << m_roundTrips.minimum
               << "\n";
        ERRORLOG().At(kLogSource, __LINE__).Debug("#", report.str());
        m_locationServiceAddress = 0;
        m_locationServicePort = 0;
        m_objectServiceAddress = 0;
        m_objectServicePort = 0;
        m_loggedIn = false;
        m_userName.clear();
        m_login.Clear();
        m_userId = 0;
        m_enteringLocationId = 0;
        m_awaitingLocationList = false;
        if (MessageTransport* transport = m_connection->GetTransport())
        {
            transport->Disconnect();
        }
        // Polling ends here; the next Login registers the callback again.
        EVENTSYSTEM().RemoveCallback(evtTimer, kTimedUpdate);
        ERRORLOG().At(kLogSource, 404).Console("Client shuts network down");
    }
    // Emptied even when there never was a connection.
    m_locations.clear();
}

bool ClientConnectionManager::SendChat(const String& text)
{
    // SendFrame is called on NetTransport, so a connection that runs over another kind of
    // transport cannot send chat and the call returns false.
    auto* transport =
        m_connection ? dynamic_cast<NetTransport*>(m_connection->GetTransport()) : nullptr;
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()),
                                         text.size());
    // The limit counts bytes, not characters: 512 pass, 513 are refused.
    if (!transport || !m_loggedIn || !ChatFrame::IsTextAllowed(bytes))
    {
        return false;
    }
    // The text goes out bare over the login service's link; the host adds the sender's name when
    // it relays the line.
    return transport->SendFrame(m_loginServiceAddress, m_loginServicePort, NetFrame::kChat, 0, 0,
                                bytes);
}

void ClientConnectionManager::OnChat(uint32_t senderId, std::span<const uint8_t> payload)
{
    String name;
    String text;
    // An unreadable line costs only that line: it is logged and dropped, and the session goes on.
    if (!ChatFrame::DecodeRelayed(payload, name, text))
    {
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Console("Unreadable chat line from # dropped", senderId);
        return;
    }
    ChatSession* chat = ONLINESERVICES().chat;
    if (!chat)
    {
        return;
    }
    // The session learns a sender at its first line.
    const auto id = int32_t(senderId);
    // An empty name means the sender is not known yet. OnJoin must come before OnNameChanged,
    // which ignores ids that have not joined, and both come before the message so that it prints
    // with the name.
    if (chat->GetUserName(id).empty())
    {
        chat->OnJoin(id);
        chat->OnNameChanged(id, name);
    }
    chat->OnMessage(id, text);
}
