#pragma once
// A role's network connection: one handler slot per message id, the transport that carries
// its messages, a timer and optional statistics. The connection owns its handlers; a new
// registration frees the handler it replaces.
//
// The session can be recorded: with a record file open every message the connection hands to
// a handler is written with the number of the poll that brought it; a message that cannot be
// written (too large, or the file fails) ends the recording, logged. With a replay file open
// the recording stands for the peers: each poll delivers the recorded messages of that poll
// instead of what the transport received, every peer counts as connected and nothing is sent.
// That lasts past the recording's end (or a fault in it): a replayed session never goes on
// with live peers.

#include "app/HighResTimer.h"
#include "core/Callback1Param.h"
#include "online/messages/MessageIds.h"
#include "online/transport/NetLog.h"

#include <memory>
#include <vector>

class MessageTransport;
class NetMessage;
class NetRecordReader;
class NetRecordWriter;
class NetStatistics;
struct NetRecordEntry;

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
    // Delivers what the transport received, or what the replay file holds for this poll.
    void Poll();

    // Both start the poll count again; false, with no file kept, when the file does not open
    // (or is no recording). A connection either records or replays: opening one closes the other.
    bool OpenRecordFile(const WString& path);
    bool OpenReplayFile(const WString& path);
    bool IsRecording() const;
    bool IsReplaying() const;
    // While replaying: whether recorded messages may still come.
    bool HasReplayInput() const;

    NetStatistics* GetStatistics() const { return m_statistics.get(); }
    void SetStatistics(std::unique_ptr<NetStatistics> statistics);

    // Transport settings that only a transport may read.
    uint8_t flags[5] = {1, 0, 0, 0, 1};
    int32_t setting = 5;
    float factor = 1.0f;
    HighResTimer timer;

private:
    // Dispatches the entries due at this poll; a fault in the file ends the replay.
    void Replay();
    // Dispatches the recorded message; false when it does not read as a message of its id.
    bool DispatchRecorded(const NetRecordEntry& entry);
    void CloseReplay();

    std::vector<std::unique_ptr<Handler>> m_handlers;
    std::unique_ptr<MessageTransport> m_transport;
    std::unique_ptr<NetStatistics> m_statistics;
    std::unique_ptr<NetRecordWriter> m_record;
    std::unique_ptr<NetRecordReader> m_replay;
    // The next replayed entry, read ahead until its poll comes.
    std::unique_ptr<NetRecordEntry> m_pending;
    uint32_t m_polls = 0;
};
