/*
 * Writes object updates into a bit stream behind a saved world and plays them back by the AI
 * clock. Recording runs StartRecording, RecordMessage for the updates, then StopRecording; replay
 * runs OpenRecord, StartReplay, then Update on timer events until the stream ends and StopReplay
 * is called. Both directions share one stream and one document, which is why OpenRecord and
 * StartRecording begin with Reset and drop whatever was in progress. An entry is a tick followed
 * by a message, and m_pendingTick holds a tick already read whose message is still waiting.
 */
#include "game/recording/RecordSystem.h"

#include "ai/AITime.h"
#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/Singleton.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "core/xml/XMLDocument.h"
#include "game/level/LoadSaveImpl.h"
#include "game/states/StateReplay.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "online/messages/NetMessageFactory.h"
#include "online/recording/RecordUpdateGameObject.h"
#include "park/ParkServices.h"
#include "parkdata/AppGameObject.h"

#include <vector>

namespace {
constexpr char16_t kRecordSource[] = u"Source\\RecordSystem";

ErrorImpl& RecordLog(uint32_t line)
{
    return ERRORLOG().At(kRecordSource, line);
}

constexpr char kDataFlowTag[] = "dataflow";
constexpr char kStreamSizeName[] = "bitstreamsize";
constexpr char kStreamName[] = "bitstream";

// Every entry starts with a tick of at least two bytes; fewer bits are the
// padding of the stream's last byte.
bool HasEntry(const BitStream& stream)
{
    return stream.GetBitsLeft() >= 8;
}

uint32_t FirstObjectWithFlag(HashKey flag)
{
    GameObjectPtr object;
    // Zero stands for no such object, which RepairTransientObjects relies on before linking.
    return GAMEOBJECTMANAGER().FindFlaggedObject(flag, object) && object ? object->id : 0;
}
} // namespace

RecordSystem::RecordSystem() : m_stream(std::make_unique<BitStream>()) {}

RecordSystem::~RecordSystem()
{
    RemoveUpdateCallback();
}

bool RecordSystem::Initialize()
{
    NetMessageFactory::Initialize();
    // Update rebuilds entries by id through the factory, so this creator has to be registered
    // before a replay runs.
    NetMessageFactory::Register(MID_RECORD_UPDATEGAMEOBJECT, &RecordUpdateGameObject::Create);
    return true;
}

void RecordSystem::Shutdown()
{
    Reset();
}

WString RecordSystem::RecordPath(const WString& name, const WString& folder)
{
    WString extension;
    GetFileExtension(extension, name);
    // The comparison ignores case and only decides whether to append: "day1" becomes "day1.rec",
    // "day1.REC" stays as it is, and "day1.sav" becomes "day1.sav.rec".
    const bool hasExtension = ToLowerAscii(extension) == u".rec";
    return folder + u"\\" + name + (hasExtension ? u"" : u".rec");
}

bool RecordSystem::OpenRecord(const WString& name, const WString& folder)
{
    Reset();
    const WString path = RecordPath(name, folder);
    m_document = std::make_unique<XMLDocument>();
    if (!m_document->Open(path, XMLDocument::kRead))
    {
        RecordLog(__LINE__).Debug("Could not open record file #", path);
        m_document.reset();
        return false;
    }
    if (!LOADSAVE().Load(kExtension, *m_document))
    {
        RecordLog(__LINE__).Debug("Could not load current state");
    }
    ReadDataFlow(*m_document);
    // Runs after the load because it searches the loaded world for its objects.
    RepairTransientObjects();
    return true;
}

void RecordSystem::ReadDataFlow(XMLDocument& document)
{
    if (!document.OpenTag(kDataFlowTag, true))
    {
        return;
    }
    int32_t size = 0;
    const std::vector<uint8_t>* bytes = nullptr;
    if (document.GetParameter(true, kStreamSizeName, size) &&
        document.OpenVector<uint8_t>(kStreamName))
    {
        // Stays null when the size or the vector is missing, so both cases end in the refusal
        // below.
        bytes = document.CurrentVector<uint8_t>();
    }
    // The stored size counts the stream's bytes; its bit count must fit the
    // stream's 32-bit counters, and it cannot promise more than the file holds.
    if (!bytes || size < 0 || size > kMaxStreamBytes || size_t(size) > bytes->size())
    {
        RecordLog(__LINE__).Debug("could not open stored bitstream");
    }
    else
    {
        m_stream.Reset(false);
        // Only the stated number of bytes is taken: a size of 8 with 10 bytes stored uses the
        // first 8, while a size of 12 is refused.
        m_stream.GetStream()->WriteBytes(bytes->data(), size);
    }
    document.CloseTag();
}

void RecordSystem::RepairTransientObjects()
{
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    std::vector<uint32_t> indicators;
    for (const auto& [id, object] : objects.ObjectsWithFlag(PATHINDICATOR))
    {
        // The ids are gathered first so that no object is removed while the flagged objects are
        // still being iterated.
        indicators.push_back(id);
    }
    for (const uint32_t id : indicators)
    {
        AppGameObject::RemoveObject(id, false, 0, false);
    }
    const uint32_t guide = FirstObjectWithFlag(WAYGUIDE);
    const uint32_t avatar = FirstObjectWithFlag(AVATAR);
    if (guide && avatar)
    {
        LinkObjectsById(guide, avatar);
    }
}

bool RecordSystem::StartReplay()
{
    // Removing the step first keeps a second start from registering it twice under the same name.
    RemoveUpdateCallback();
    EVENTSYSTEM().AddCallback(
        kUpdateName,
        std::make_unique<MethodEventCallback<RecordSystem>>(this, &RecordSystem::Update), evtTimer,
        0, 0, 0, 0);
    m_replaying = true;
    return true;
}

bool RecordSystem::StopReplay()
{
    RemoveUpdateCallback();
    // The flag is cleared before the replay state is left, so code run by ExitReplay already sees
    // IsReplaying as false.
    m_replaying = false;
    STATEREPLAY().ExitReplay(EventData());
    return false;
}

bool RecordSystem::Reset()
{
    m_stream.Reset(false);
    if (m_document)
    {
        // A recording still open here is given up, not written; only StopRecording completes the
        // file.
        m_document->Discard();
        m_document.reset();
    }
    m_recording = false;
    // A replay left by Escape must give the game its own broadcasts back.
    m_replaying = false;
    m_pendingTick = kNoTick;
    RemoveUpdateCallback();
    return true;
}

void RecordSystem::RemoveUpdateCallback()
{
    // The destructor comes through here too, possibly after the event system is gone, so its
    // existence is checked before it is used.
    if (Singleton<EventSystem>::Exists())
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, kUpdateName);
    }
}

void RecordSystem::WriteTick(int64_t tick)
{
    // The low half goes first and ReadTick expects that order: tick 0x100000005 is written as 5,
    // then 1.
    const uint64_t bits = static_cast<uint64_t>(tick);
    m_stream.Write(static_cast<uint32_t>(bits));
    m_stream.Write(static_cast<uint32_t>(bits >> 32));
}

bool RecordSystem::ReadTick(int64_t& tick)
{
    BitStream& stream = *m_stream.GetStream();
    const int32_t start = stream.GetReadPosition();
    uint32_t low = 0;
    uint32_t high = 0;
    if (!m_stream.Read(low) || !m_stream.Read(high))
    {
        // Going back to the start undoes a half-read tick, so the position logged by Update is
        // where the damaged entry begins.
        stream.SetReadPosition(start);
        return false;
    }
    tick = static_cast<int64_t>((uint64_t(high) << 32) | low);
    return true;
}

bool RecordSystem::RecordMessage(::RecordMessage& message)
{
    // Refusing before the tick is written matters: a tick without a message behind it would put
    // the rest of the stream out of step for the reader.
    if (m_replaying || !m_recording || message.IsEmpty())
    {
        return false;
    }
    WriteTick(AITIME().GetCount());
    message.WriteHeader(m_stream);
    return true;
}

bool RecordSystem::AddObjectRecord(uint32_t objectId,
                                   const std::vector<LocationObjectMessage::Entry>& entries)
{
    RecordUpdateGameObject message(objectId);
    for (const LocationObjectMessage::Entry& entry : entries)
    {
        message.AddEntry(entry.type, entry.key);
    }
    return RecordMessage(message);
}

bool RecordSystem::Update(const EventData& /*event*/)
{
    if (!m_replaying)
    {
        return false;
    }
    BitStream& stream = *m_stream.GetStream();
    // A tick is read here only when none is waiting, which is the case on the first step of a
    // replay.
    if (m_pendingTick == kNoTick && !ReadTick(m_pendingTick))
    {
        // Nothing can ever be replayed from here: the replay ends rather than
        // holding the replay state on a stream without a first entry.
        RecordLog(__LINE__).Debug("Could not read initial ai count");
        m_pendingTick = kNoTick;
        StopReplay();
        return false;
    }
    bool failed = false;
    while (HasEntry(stream))
    {
        // The entry is not due yet; its tick stays in m_pendingTick for the next timer event. With
        // a pending tick of 100, a clock at 99 returns here, while at 103 the message is created
        // at once. Following entries that are also due run in the same call, so a late timer event
        // catches up.
        if (AITIME().GetCount() < m_pendingTick)
        {
            return false;
        }
        uint8_t id = 0;
        if (!m_stream.PeekRaw8(id) || !NetMessageFactory::Create(id, m_stream))
        {
            failed = true;
            break;
        }
        // The tick is used up, so the next one is read if an entry follows. At the end of the
        // stream the loop stops without a failure.
        m_pendingTick = kNoTick;
        if (HasEntry(stream) && !ReadTick(m_pendingTick))
        {
            failed = true;
            break;
        }
    }
    if (failed)
    {
        RecordLog(__LINE__).Debug("Replay stopped: damaged record entry at bit #",
                                  stream.GetReadPosition());
    }
    m_pendingTick = kNoTick;
    // A finished stream and a damaged one both end the replay; only the log entry differs.
    StopReplay();
    return false;
}

bool RecordSystem::StartRecording(const WString& name, const WString& folder)
{
    Reset();
    const WString path = RecordPath(name, folder);
    m_document = std::make_unique<XMLDocument>();
    // The starting world is saved right here, so the recorded updates build on the state at this
    // moment.
    if (!m_document->Open(path, XMLDocument::kCreate) || !LOADSAVE().Save(*m_document))
    {
        RecordLog(__LINE__).Debug("Could not start record file #", path);
        m_document->Discard();
        m_document.reset();
        return false;
    }
    // Set only after the save has succeeded; until then RecordMessage refuses updates, including
    // those sent during the save.
    m_recording = true;
    return true;
}

bool RecordSystem::StopRecording()
{
    if (!m_recording || !m_document)
    {
        return false;
    }
    // Cleared before the stream is copied, so nothing more is appended and a second call returns
    // false.
    m_recording = false;
    int32_t bits = 0;
    // The size stored is this copy's byte count, the unit ReadDataFlow checks against.
    const std::vector<uint8_t> bytes = m_stream.GetStream()->CopyOut(bits);
    XMLDocument& document = *m_document;
    bool written = document.OpenTag(kDataFlowTag) &&
                   document.Parameter(kStreamSizeName, static_cast<int32_t>(bytes.size())) &&
                   document.OpenVector<uint8_t>(kStreamName);
    if (written)
    {
        for (const uint8_t byte : bytes)
        {
            document.AddElement(byte);
        }
        document.CloseTag();
        written = document.Close();
    }
    else
    {
        // A partly written section is dropped with the whole document, so no incomplete recording
        // is completed.
        document.Discard();
    }
    m_document.reset();
    // The stream is emptied whether or not writing worked, so a failed recording cannot be written
    // by another call.
    m_stream.Reset(false);
    return written;
}
