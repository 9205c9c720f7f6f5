#include "actors/messages/ObjectChangeBroadcast.h"

#include "core/ApplicationFlags.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/online/ClientLocationManagerLink.h"
#include "park/online/LocationObjectMessage.h"
#include "park/online/LocationServiceLocationManagerLink.h"
#include "park/world/ObjectRecordLink.h"

#include <array>
#include <vector>

namespace {

using Entry = LocationObjectMessage::Entry;
using Entries = std::vector<Entry>;

// One variable of the broadcast list with the flag operations of its table.
struct BroadcastVariable
{
    const HashKey* key;
    uint8_t type;
    bool (*isChanged)(const GameObject& object, HashKey key);
    bool (*takeChanged)(GameObject& object, HashKey key);
    void (*setChanged)(GameObject& object, HashKey key);
};

template <typename T> BroadcastVariable Variable(const HashKey& key, uint8_t type)
{
    return {&key, type, [](const GameObject& o, HashKey k) { return o.IsChanged<T>(k); },
            [](GameObject& o, HashKey k) { return o.TakeChanged<T>(k); },
            [](GameObject& o, HashKey k) { o.SetChanged<T>(k); }};
}

// The object's path stands in the list as IPATHPOINTER with the path-changed flag.
BroadcastVariable PathVariable()
{
    return {&IPATHPOINTER, LocationObjectMessage::kPathPointer,
            [](const GameObject& o, HashKey) { return o.pathChanged; },
            [](GameObject& o, HashKey) { return std::exchange(o.pathChanged, false); },
            [](GameObject& o, HashKey) { o.pathChanged = true; }};
}

using Msg = LocationObjectMessage;

// The variables in the order every message and record lists them.
const std::array<BroadcastVariable, 27>& BroadcastList()
{
    static const std::array<BroadcastVariable, 27> list = {
        Variable<AnimCode>(ANIMATION, Msg::kAnimCode),
        Variable<float>(TARGETDIR, Msg::kFloat),
        Variable<cPosition>(TARGETPOS, Msg::kPosition),
        Variable<AnimCode>(TARGETANIM, Msg::kAnimCode),
        Variable<float>(CURVERADIUS, Msg::kFloat),
        Variable<NiPoint3>(TARGETMOVETRANSLATION, Msg::kPoint),
        Variable<NiPoint3>(TARGETMOVEROTATION, Msg::kPoint),
        Variable<cPosition>(POSITION, Msg::kPosition),
        Variable<NiPoint3>(TRANSLATION, Msg::kPoint),
        Variable<float>(FINEPOSX, Msg::kFloat),
        Variable<float>(FINEPOSY, Msg::kFloat),
        Variable<NiPoint3>(ROTATION, Msg::kPoint),
        Variable<uint32_t>(INTERACTORID, Msg::kULong),
        Variable<cPosition>(INTERACTORPOS, Msg::kPosition),
        Variable<float>(INTERACTORDIR, Msg::kFloat),
        Variable<int32_t>(INTERACTORDIFF, Msg::kLong),
        Variable<String>(INTERACTORNODENAME, Msg::kString),
        PathVariable(),
        Variable<AnimCode>(ONACTIONANIM, Msg::kAnimCode),
        Variable<AnimCode>(WALKANIM, Msg::kAnimCode),
        Variable<bool>(GRAVITYMODE, Msg::kBool),
        Variable<bool>(FLYMODE, Msg::kBool),
        Variable<uint16_t>(SMOOTHMODE, Msg::kUShort),
        Variable<bool>(SLIDEMODE, Msg::kBool),
        Variable<bool>(WAYMODE, Msg::kBool),
        Variable<bool>(WATERMODE, Msg::kBool),
        Variable<bool>(DIVEMODE, Msg::kBool),
    };
    return list;
}

// List positions of the placement group (TRANSLATION, POSITION, FINEPOSX,
// FINEPOSY, ROTATION, marked in this order) and of the trigger group.
constexpr std::array<size_t, 5> kPlacementGroup = {8, 7, 9, 10, 11};
constexpr std::array<size_t, 7> kTriggerGroup = {1, 4, 5, 6, 3, 11, 0};

ErrorImpl& BroadcastLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\ObjectChangeBroadcast", line);
}

// A receiver always gets the current placement with any change of motion.
void MarkPlacementOnMotion(GameObject& object)
{
    const auto& list = BroadcastList();
    bool motion = object.pathChanged;
    for (const size_t index : kTriggerGroup)
    {
        motion = motion || list[index].isChanged(object, *list[index].key);
    }
    if (!motion)
    {
        return;
    }
    for (const size_t index : kPlacementGroup)
    {
        list[index].setChanged(object, *list[index].key);
    }
}

Entries ChangedEntries(const GameObject& object)
{
    Entries entries;
    for (const BroadcastVariable& variable : BroadcastList())
    {
        if (variable.isChanged(object, *variable.key))
        {
            entries.push_back({variable.type, *variable.key});
        }
    }
    return entries;
}

// A sent message takes the flags of what it lists, as the online messages do
// when they are destroyed, so a later message or record repeats none of it.
void TakeListed(GameObject& object, const Entries& entries)
{
    for (const Entry& entry : entries)
    {
        for (const BroadcastVariable& variable : BroadcastList())
        {
            if (*variable.key == entry.key)
            {
                variable.takeChanged(object, entry.key);
            }
        }
    }
}

void ReportMissingLink(bool& reported, const char* service)
{
    BroadcastLog(__LINE__).Console(std::exchange(reported, true), "# not available",
                                   String(service));
}

} // namespace

void DeliverObjectMessage(LocationObjectMessage& message)
{
    const ParkServices& services = PARKSERVICES();
    if (message.kind == Msg::Kind::ClientUpdateLocationObject)
    {
        static bool reported = false;
        if (!services.locationService)
        {
            ReportMissingLink(reported, "location service");
            return;
        }
        message.serverId = services.locationService->GetServerId();
        services.locationService->SendMessage(message, true, 0);
        return;
    }
    static bool reported = false;
    if (!services.client)
    {
        ReportMissingLink(reported, "client location manager");
        return;
    }
    services.client->SendMessage(message);
}

namespace {
void SendChanges(GameObject& object, Msg::Kind kind)
{
    LocationObjectMessage message;
    message.kind = kind;
    message.objectId = object.id;
    message.entries = ChangedEntries(object);
    if (!message.entries.empty())
    {
        DeliverObjectMessage(message);
    }
    TakeListed(object, message.entries);
}
} // namespace

bool IsRecordReplaying()
{
    const ObjectRecordLink* records = PARKSERVICES().records;
    return records && records->IsReplaying();
}

void BroadcastObjectChanges(GameObjectPtr object)
{
    if (!object || object->GetFlag(CAMERA) || !object->GetFlag(ACTOR))
    {
        return;
    }
    MarkPlacementOnMotion(*object);
    if (TestAppFlag(kLocationServiceRole))
    {
        SendChanges(*object, Msg::Kind::ClientUpdateLocationObject);
    }
    if (TestAppFlag(kClientRole))
    {
        SendChanges(*object, Msg::Kind::LocationServiceUpdateObject);
    }
    ObjectRecordLink* records = PARKSERVICES().records;
    if (records && records->IsRecording())
    {
        // The recording refuses an empty record and any record during a replay.
        records->AddObjectRecord(object->id, ChangedEntries(*object));
    }
    for (const BroadcastVariable& variable : BroadcastList())
    {
        variable.takeChanged(*object, *variable.key);
    }
}
