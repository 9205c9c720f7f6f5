/*
 * Joins a message transport to a table of handlers: Poll lends this connection to the transport,
 * and Dispatch runs the handler in the slot of the message's id. The table has its full size from
 * construction, so an id below kHandlerSlots is a valid index even before a handler is set.
 * Without a transport, connecting and sending return false and polling does nothing.
 */
#include "online/NetConnection.h"

#include "core/ErrorImpl.h"
#include "online/MessageTransport.h"
#include "online/NetMessage.h"
#include "online/NetMessageFactory.h"
#include "online/NetStatistics.h"

NetConnection::NetConnection() : m_handlers(kHandlerSlots)
{
    timer.Reset();
    NetMessageFactory::Initialize();
}

// Defined here because the unique_ptr members need the complete transport and statistics types to
// delete them.
NetConnection::~NetConnection() = default;

bool NetConnection::SetHandler(uint32_t id, std::unique_ptr<Handler> handler)
{
    if (id >= kHandlerSlots)
    {
        return false;
    }
    m_handlers[id] = std::move(handler);
    return true;
}

bool NetConnection::Dispatch(NetMessage& message)
{
    const uint32_t id = message.messageId;
    if (!HasHandler(id))
    {
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Console("No handler for netmessage [#], dropped", MessageIdName(id));
        return false;
    }
    m_handlers[id]->Invoke(&message);
    return true;
}

void NetConnection::SetTransport(std::unique_ptr<MessageTransport> transport)
{
    m_transport = std::move(transport);
}

bool NetConnection::IsConnected(uint32_t address, uint16_t port)
{
    return m_transport && m_transport->Connect(address, port);
}

bool NetConnection::Send(NetMessage& message)
{
    return m_transport && m_transport->Send(message);
}

void NetConnection::Poll()
{
    if (m_transport)
    {
        m_transport->Poll(*this);
    }
}

void NetConnection::SetStatistics(std::unique_ptr<NetStatistics> statistics)
{
    m_statistics = std::move(statistics);
}
