/*
 * Runs the location service's network side: a listening transport for the clients and direct calls
 * to the object service in the same process. Initialize makes the connection and has to come
 * before ConnectObjectService, which announces the location and starts the timer that polls the
 * connection. Disconnect withdraws the location and stops the timer but keeps the connection. The
 * location entry and the object service are borrowed pointers that may be null; the entry has to
 * be set before Initialize to get its handlers bound.
 */
#include "online/locationservice/LocationServiceConnectionManager.h"

#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "online/SettingsRecord.h"
#include "online/locationservice/LocationServiceEntry.h"
#include "online/locationservice/ObjectServiceLink.h"
#include "online/messages/NetworkPing.h"
#include "online/messages/RoleMessages.h"
#include "online/messages/objectservice/ObjectServiceConnectLocationService.h"
#include "online/messages/objectservice/ObjectServiceDisconnectLocationService.h"
#include "online/transport/AddressText.h"
#include "online/transport/NetConnection.h"
#include "online/transport/NetTransport.h"
#include "park/ParkServices.h"
#include "park/ui/GuiManager.h"
#include "platform/winsock/Winsock.h"

namespace {

// Without a user interface the text goes to the console log instead, so the warning is not lost.
void ShowLocationServiceWarning(std::u16string_view text)
{
    if (GuiManager* gui = PARKSERVICES().gui)
    {
        gui->ShowMessageBox(u"Warning", text, 11, 0, 11, u"", u"", u"", u"");
        return;
    }
    ERRORLOG()
        .At(LocationServiceConnectionManager::kLogSource, __LINE__)
        .Console("#", WideToNarrow(text));
}

} // namespace

// Without a connection there is nothing to remove, because ConnectObjectService returns before
// adding the callback in that case.
LocationServiceConnectionManager::~LocationServiceConnectionManager()
{
    // The timer callback points at this manager.
    if (m_connection)
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, kTimedUpdate);
    }
}

bool LocationServiceConnectionManager::RegisterCallbacks(NetConnection* connection)
{
    if (!connection)
    {
        ERRORLOG().At(kLogSource, 91).Console("Failed because netCon was 0");
        return false;
    }
    using Callback = MemberCallback1Param<LocationServiceConnectionManager, NetMessage*>;
    connection->SetHandler(
        MID_NETWORK_CONNECTIONLOST,
        std::make_unique<Callback>(this, &LocationServiceConnectionManager::OnConnectionLost));
    connection->SetHandler(MID_NETWORK_PING, std::make_unique<Callback>(
                                                 this, &LocationServiceConnectionManager::OnPing));
    // Success and failure share one handler with an empty body, so both ids are accepted and
    // change nothing.
    connection->SetHandler(
        MID_LOCATIONSERVICE_CONNECTIONSUCESS,
        std::make_unique<Callback>(this, &LocationServiceConnectionManager::OnConnectionResult));
    connection->SetHandler(
        MID_LOCATIONSERVICE_CONNECTIONFAILURE,
        std::make_unique<Callback>(this, &LocationServiceConnectionManager::OnConnectionResult));
    return true;
}

// Handlers, message types and settings are all in place before the transport starts to listen. On
// failure the connection exists but has no transport.
bool LocationServiceConnectionManager::Initialize()
{
    m_connection = std::make_unique<NetConnection>();
    RegisterCallbacks(m_connection.get());
    RegisterLocationServiceMessages();
    if (m_locationEntry)
    {
        m_locationEntry->BindCallbacks(*m_connection);
        m_locationEntry->InitializeObjectDatabase();
    }
    ReadSettings();

    // Clients reach this process at the object service's address, which it serves itself.
    auto transport = std::make_unique<NetTransport>(m_limits);
    if (!transport->Listen(winsock::inet_addr(m_objectServiceAddress.c_str()), m_objectServicePort))
    {
        ERRORLOG().At(kLogSource, 157).Error("Could not init netconnection");
        return false;
    }
    // Takes over the port the transport reports, so that later connection checks and messages use
    // the one really listened on.
    m_objectServicePort = transport->GetListenPort();
    m_connection->SetTransport(std::move(transport));
    return true;
}

// Returns false and leaves the members as they are if the record does not exist.
bool LocationServiceConnectionManager::ReadSettings()
{
    SettingsRecord record(u"locationserviceconnection");
    if (!record.Exists())
    {
        return false;
    }
    record.Read("netlocalport", m_localPort, uint16_t(33334));
    // Read into a copy, so an unusable text cannot overwrite the address in use.
    String address = m_objectServiceAddress;
    record.Read("netserverip", address, String(kDefaultServerAddress));
    record.Read("netserverport", m_objectServicePort, uint16_t(33336));
    record.Read("netlocationid", m_locationId, uint32_t(1));
    record.Read("netlocationname", m_locationName, String("Default LocationService"));
    record.Read("netusecompression", m_useCompression, false);
    // Names are not resolved: a text that is no dotted address keeps the address before it.
    const uint32_t parsed = winsock::inet_addr(address.c_str());
    if (parsed == winsock::INADDR_NONE && address != "255.255.255.255")
    {
        ERRORLOG().At(kLogSource, __LINE__).Console("netserverip '#' is no IPv4 address", address);
    }
    else
    {
        m_objectServiceAddress = AddressToText(parsed);
    }
    return true;
}

void LocationServiceConnectionManager::ConnectObjectService()
{
    if (!m_connection)
    {
        return;
    }
    ERRORLOG().At(kLogSource, 181).Console("LocationService connecting to ObjectService ...");
    const uint32_t address = winsock::inet_addr(m_objectServiceAddress.c_str());
    // Both the object service's pointer and a connection at its address are required. Otherwise
    // the user is warned and Disconnect clears the clients and the timer.
    if (!m_objectService || !m_connection->IsConnected(address, m_objectServicePort))
    {
        ShowLocationServiceWarning(
            u"LocationService could not connect to ObjectService" +
            NarrowToWide(AddressPortToText(address, m_objectServicePort)) +
            u"), probably the server is down at the moment. please inform your service "
            u"provider.");
        Disconnect();
        return;
    }
    ERRORLOG().At(kLogSource, 200).Console("LocationService connected to ObjectService");
    ObjectServiceConnectLocationService connect;
    connect.locationId = m_locationId;
    connect.locationName = m_locationName;
    connect.destinationAddress = address;
    connect.destinationPort = m_objectServicePort;
    // Removed first, so that connecting twice leaves one callback and not two polling the same
    // connection.
    EVENTSYSTEM().RemoveCallback(evtTimer, kTimedUpdate);
    EVENTSYSTEM().AddCallback(
        kTimedUpdate,
        std::make_unique<MethodEventCallback<LocationServiceConnectionManager>>(
            this, &LocationServiceConnectionManager::TimedUpdate),
        evtTimer, 0, 0, 1, 3);
    // Sent last: the object service receives it within this call, and by then polling is already
    // set up.
    SendToObjectService(connect);
}

// Clears the clients before the location is withdrawn. The connection and its transport stay, so
// ConnectObjectService can announce the location again without another Initialize.
void LocationServiceConnectionManager::Disconnect()
{
    if (!m_connection)
    {
        return;
    }
    if (m_locationEntry)
    {
        m_locationEntry->ClearClients();
    }
    ObjectServiceDisconnectLocationService disconnect;
    disconnect.locationId = m_locationId;
    disconnect.destinationAddress = winsock::inet_addr(m_objectServiceAddress.c_str());
    disconnect.destinationPort = m_objectServicePort;
    EVENTSYSTEM().RemoveCallback(evtTimer, kTimedUpdate);
    SendToObjectService(disconnect);
}

// A direct call into the object service; the message does not pass through the transport.
void LocationServiceConnectionManager::SendToObjectService(NetMessage& message)
{
    if (m_objectService)
    {
        m_objectService->Receive(message);
    }
}

// Each timer event gives the connection one Poll; the event's data is not used.
bool LocationServiceConnectionManager::TimedUpdate(const EventData&)
{
    if (m_connection)
    {
        m_connection->Poll();
    }
    return false;
}

void LocationServiceConnectionManager::OnConnectionLost(NetMessage* message)
{
    // Clients' links end here one by one; the object service shares the process, so its own
    // link cannot be lost and the location stays announced.
    if (message && m_objectService)
    {
        m_objectService->Receive(*message);
    }
}

// The received message itself becomes the answer: its address and port are copied to the
// destination, and the rest goes back as it came.
void LocationServiceConnectionManager::OnPing(NetMessage* message)
{
    auto* ping = dynamic_cast<NetworkPing*>(message);
    if (!ping || !m_connection)
    {
        return;
    }
    // Returned to its sender, which measures the round trip.
    ping->destinationAddress = ping->address;
    ping->destinationPort = ping->port;
    m_connection->Send(*ping);
}
