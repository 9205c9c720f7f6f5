#pragma once
// Records and replays played games. A recording (".rec") is a save game
// followed by "dataflow": a bit stream of recorded object updates, each
// stamped with the AI clock's tick at which it was sent. While a replay runs,
// a timer callback feeds each update through the message factory once the AI
// clock reaches its tick, and the game itself broadcasts no object changes
// (IsReplaying, read through PARKSERVICES().records).
//
// Recording: StartRecording saves the starting world into the recording's
// document, every recorded update is appended to the stream, and
// StopRecording adds "dataflow" and writes the file (temporary file and
// rename, so an old recording survives a failed write).

#include "core/Strings.h"
#include "online/transport/NetStream.h"
#include "park/world/ObjectRecordLink.h"

#include <cstdint>
#include <memory>
#include <string_view>

class RecordMessage;
class XMLDocument;
struct EventData;

class RecordSystem : public ObjectRecordLink
{
public:
    static constexpr char kUpdateName[] = "RecordSystem::Update";
    static constexpr char16_t kExtension[] = u"rec";
    // No recording holds more: larger stored sizes are refused.
    static constexpr int32_t kMaxStreamBytes = 1 << 28;
    static constexpr int64_t kNoTick = -1;

    RecordSystem();
    ~RecordSystem() override;
    RecordSystem(const RecordSystem&) = delete;
    RecordSystem& operator=(const RecordSystem&) = delete;

    // Registers the recorded object update in the message factory; true.
    bool Initialize();
    // Resets; true.
    void Shutdown();

    bool OpenRecord(const WString& name, const WString& folder) override;
    // Registers the replay step and sets the replaying flag; true.
    bool StartReplay() override;
    // Removes the replay step, clears the flag and ends the replay state; false.
    bool StopReplay();
    bool Reset() override;
    // Appends the message with the AI clock's tick while recording; false otherwise.
    bool RecordMessage(::RecordMessage& message);
    // The replay step of every timer event; always false.
    bool Update(const EventData& event);

    // Starts a recording at folder\name with the current world; false (and not
    // recording) when it cannot be saved.
    bool StartRecording(const WString& name, const WString& folder);
    // Writes the recording started last; false when nothing was recorded or the
    // file could not be written.
    bool StopRecording();

    bool IsRecording() const override { return m_recording; }
    bool IsReplaying() const override { return m_replaying; }
    bool AddObjectRecord(uint32_t objectId,
                         const std::vector<LocationObjectMessage::Entry>& entries) override;

    // Ticks in the bit stream's packed form instead of two plain 32-bit halves.
    void SetCompactValues(bool compact) { m_stream.SetPacked(compact); }
    int64_t GetPendingTick() const { return m_pendingTick; }
    const BitStream& GetStream() const { return *m_stream.GetStream(); }

    // The recording's path: folder\name with ".rec" unless it has it.
    static WString RecordPath(const WString& name, const WString& folder);

private:
    bool ReadTick(int64_t& tick);
    void WriteTick(int64_t tick);
    void ReadDataFlow(XMLDocument& document);
    void RepairTransientObjects();
    void RemoveUpdateCallback();

    int64_t m_pendingTick = kNoTick;
    bool m_recording = false;
    bool m_replaying = false;
    NetStream m_stream;
    std::unique_ptr<XMLDocument> m_document;
};
