#include "online/ServiceHost.h"

#include "core/ErrorImpl.h"
#include "online/AddressText.h"
#include "online/ClientLoginData.h"
#include "online/ClientLoginFailed.h"
#include "online/ClientUpdateLocationList.h"
#include "online/LoginServiceLoginRequest.h"
#include "online/NetConnection.h"
#include "online/NetTransport.h"
#include "online/ObjectServiceConnectLocationService.h"
#include "online/ObjectServiceDisconnectLocationService.h"

bool ServiceHost::Attach(NetConnection& connection, uint32_t address, uint16_t port)
{
    m_transport = dynamic_cast<NetTransport*>(connection.GetTransport());
    if (!m_transport)
    {
        ERRORLOG().At(kLogSource, __LINE__).Error("ServiceHost needs a listening transport");
        return false;
    }
    m_connection = &connection;
    m_address = address;
    m_port = port;
    connection.SetHandler(MID_LOGINSERVICE_LOGINREQUEST,
                          std::make_unique<MemberCallback1Param<ServiceHost, NetMessage*>>(
                              this, &ServiceHost::OnLoginRequest));
    return true;
}

uint32_t ServiceHost::GetSessionUser(uint32_t address, uint16_t port) const
{
    const auto found = m_sessions.find({address, port});
    return found == m_sessions.end() ? 0 : found->second;
}

void ServiceHost::Receive(NetMessage& message)
{
    switch (message.messageId)
    {
    case MID_OBJECTSERVICE_CONNECTLOCATIONSERVICE: {
        const auto& connect = static_cast<ObjectServiceConnectLocationService&>(message);
        m_locations[connect.locationId] = connect.locationName;
        break;
    }
    case MID_OBJECTSERVICE_DISCONNECTLOCATIONSERVICE:
        m_locations.erase(static_cast<ObjectServiceDisconnectLocationService&>(message).locationId);
        break;
    case MID_NETWORK_CONNECTIONLOST:
        m_sessions.erase({message.address, message.port});
        break;
    default:
        break;
    }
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
    const bool valid = account && GetSessionUser(address, port) == 0 &&
                       m_transport->GetHello(address, port, hello) &&
                       IsLoginProofValid(account->key, hello, request->proof);
    if (!valid)
    {
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Console("Login of '#' from # refused", request->userName,
                     AddressPortToText(address, port));
        ClientLoginFailed failed;
        failed.reason = "wrong user name or password";
        failed.destinationAddress = address;
        failed.destinationPort = port;
        m_connection->Send(failed);
        m_transport->CloseAfterSending(address, port);
        return;
    }
    m_transport->MarkLoggedIn(address, port, account->userId);
    m_sessions[{address, port}] = account->userId;
    ClientLoginData data;
    data.roleId = account->userId;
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
    for (const auto& [id, name] : m_locations)
    {
        list.locationIds.push_back(id);
        list.locationNames.push_back(name);
    }
    list.destinationAddress = address;
    list.destinationPort = port;
    m_connection->Send(list);
}
