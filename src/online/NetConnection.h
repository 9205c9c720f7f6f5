#pragma once
// A role's network connection: one handler slot per message id, the transport that carries
// its messages, a timer and optional statistics. The connection owns its handlers; a new
// registration frees the handler it replaces.

#include "app/HighResTimer.h"
#include "core/Callback1Param.h"
#include "online/MessageIds.h"
#include "online/NetLog.h"

#include <memory>
#include <vector>

class MessageTransport;
class NetMessage;
class NetStatistics;

class NetConnection : public NetLog
{
public:
    using Handler = Callback1Param<NetMessage*>;
    static constexpr size_t kHandlerSlots = MID_NUM_IDS;
    static constexpr char kLogSource[] = "Source\\NetMessageFactory";

    NetConnection();
    ~NetConnection() override;

    // False, freeing the handler, for an id without a slot.
    bool SetHandler(uint32_t id, std::unique_ptr<Handler> handler);
    bool HasHandler(uint32_t id) const { return id < kHandlerSlots && m_handlers[id]; }
    // Calls the handler of the message's id. A message without a slot or handler is logged and
    // dropped; false then.
    bool Dispatch(NetMessage& message);

    void SetTransport(std::unique_ptr<MessageTransport> transport);
    MessageTransport* GetTransport() const { return m_transport.get(); }
    // Whether a link to the peer is open (opening one when needed); false without a transport.
    bool IsConnected(uint32_t address, uint16_t port);
    // Hands the message to the transport; false when nothing carries it.
    bool Send(NetMessage& message);
    // Delivers what the transport received.
    void Poll();

    NetStatistics* GetStatistics() const { return m_statistics.get(); }
    void SetStatistics(std::unique_ptr<NetStatistics> statistics);

    // Transport settings that only a transport may read.
    uint8_t flags[5] = {1, 0, 0, 0, 1};
    int32_t setting = 5;
    float factor = 1.0f;
    HighResTimer timer;

private:
    std::vector<std::unique_ptr<Handler>> m_handlers;
    std::unique_ptr<MessageTransport> m_transport;
    std::unique_ptr<NetStatistics> m_statistics;
};
