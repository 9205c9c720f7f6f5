/*
 * Routes incoming messages, live or replayed, to the one handler registered for their id. Poll
 * picks the source: the transport, which is given this connection, or Replay, which passes stored
 * entries through DispatchRecorded to Dispatch. Dispatch is also where recording happens. m_polls
 * ties recording and replay together: it is the stamp written with a message and the clock a
 * stored entry is compared with, so opening either kind of file restarts it at zero.
 */
#include "online/transport/NetConnection.h"

#include "core/ErrorImpl.h"
#include "online/messages/NetMessage.h"
#include "online/messages/NetMessageFactory.h"
#include "online/recording/NetRecordEntry.h"
#include "online/recording/NetRecordReader.h"
#include "online/recording/NetRecordWriter.h"
#include "online/transport/BitStream.h"
#include "online/transport/MessageTransport.h"
#include "online/transport/NetStatistics.h"
#include "online/transport/NetStream.h"

NetConnection::NetConnection() : m_handlers(kHandlerSlots)
{
    timer.Reset();
    NetMessageFactory::Initialize();
}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
NetConnection::~NetConnection() = default;

bool NetConnection::SetHandler(uint32_t id, std::unique_ptr<Handler> handler)
{
    if (id >= kHandlerSlots)
    {
        return false;
    }
    // A null handler empties the slot; Dispatch then drops messages of that id.
    m_handlers[id] = std::move(handler);
    return true;
}

bool NetConnection::Dispatch(NetMessage& message)
{
    const uint32_t id = message.messageId;
    // Written before the handler lookup, so a message without a handler is recorded too, and
    // before Invoke, whose handler gets a non-const pointer and could change it.
    if (m_record && !m_record->Write(m_polls, message))
    {
        // A recording with a gap would replay another session: it ends with its last entry.
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Error("Network recording ended: a received # could not be written", MessageIdName(id));
        m_record.reset();
    }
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
    return IsReplaying() || (m_transport && m_transport->Connect(address, port));
}

bool NetConnection::Send(NetMessage& message)
{
    // The recorded peers answered already: a replayed session talks to no live one.
    return IsReplaying() || (m_transport && m_transport->Send(message));
}

void NetConnection::Poll()
{
    if (IsReplaying())
    {
        Replay();
    }
    else if (m_transport)
    {
        m_transport->Poll(*this);
    }
    // Counted after delivery: messages of the first poll after opening a file carry 0, and a
    // replay looks for 0 in its first poll.
    ++m_polls;
}

bool NetConnection::OpenRecordFile(const WString& path)
{
    CloseReplay();
    m_polls = 0;
    auto record = std::make_unique<NetRecordWriter>();
    // A failed open also drops the recording that was running before.
    m_record = record->Open(path) ? std::move(record) : nullptr;
    return m_record != nullptr;
}

bool NetConnection::OpenReplayFile(const WString& path)
{
    m_record.reset();
    CloseReplay();
    m_polls = 0;
    auto replay = std::make_unique<NetRecordReader>();
    if (replay->Open(path))
    {
        m_replay = std::move(replay);
    }
    return m_replay != nullptr;
}

bool NetConnection::IsRecording() const
{
    return m_record != nullptr;
}

bool NetConnection::IsReplaying() const
{
    return m_replay != nullptr;
}

bool NetConnection::HasReplayInput() const
{
    return m_pending || (m_replay && m_replay->IsOpen());
}

void NetConnection::CloseReplay()
{
    m_replay.reset();
    m_pending.reset();
}

void NetConnection::Replay()
{
    // With entries stamped 0, 0 and 2, the first poll dispatches two and keeps the third in
    // m_pending, the second returns at once and the third delivers it.
    while (HasReplayInput())
    {
        if (!m_pending)
        {
            auto entry = std::make_unique<NetRecordEntry>();
            if (m_replay->Read(*entry) != NetRecordReader::Next::Entry)
            {
                // The end of the recording, or a fault the reader logged: no input follows.
                return;
            }
            m_pending = std::move(entry);
        }
        if (m_pending->poll > m_polls)
        {
            return;
        }
        // Moved to a local so that m_pending is free for the next read while the entry outlives
        // its handler's call.
        const std::unique_ptr<NetRecordEntry> due = std::move(m_pending);
        if (!DispatchRecorded(*due))
        {
            ERRORLOG()
                .At(kLogSource, __LINE__)
                .Error("Network replay ended: a recorded # does not read", MessageIdName(due->id));
            // Closed but not reset: m_replay stays set, so IsReplaying holds and Poll does not
            // turn to the live transport.
            m_replay->Close();
        }
    }
}

bool NetConnection::DispatchRecorded(const NetRecordEntry& entry)
{
    BitStream bits(entry.payload.data(), int32_t(entry.payload.size()));
    NetStream stream(bits);
    const std::unique_ptr<NetMessage> message = NetMessageFactory::Create(entry.id, stream);
    // The header names the id again; a message read as another id's class must not reach the
    // handlers of that id.
    if (!message || message->messageId != entry.id)
    {
        return false;
    }
    message->address = entry.address;
    message->port = entry.port;
    // The result is ignored on purpose: a recorded message without a handler is dropped, but it is
    // no fault in the file and the replay goes on.
    Dispatch(*message);
    return true;
}

void NetConnection::SetStatistics(std::unique_ptr<NetStatistics> statistics)
{
    m_statistics = std::move(statistics);
}
