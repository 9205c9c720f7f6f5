#include "actors/messages/ObjectChangeBroadcast.h"

#include "core/ApplicationFlags.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/variables/VariableHandle.h"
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

// One variable of the broadcast list with the flag operations of its table,
// through a handle of the variable's own: every actor step of the AI reads
// and clears the whole list, and actors of one shape resolve it once.
struct BroadcastVariable
{
    const HashKey* key;
    uint8_t type;
    bool (*isChanged)(GameObject& object);
    bool (*takeChanged)(GameObject& object);
    void (*setChanged)(GameObject& object);
};

// Broadcasts run on the main thread only, as the AI step does.
template <const HashKey& kKey, typename T> VariableHandle<T>& Handle()
{
    static VariableHandle<T> handle(kKey);
    return handle;
}

template <const HashKey& kKey, typename T> BroadcastVariable Variable(uint8_t type)
{
    return {&kKey, type, [](GameObject& o) { return o.IsChanged(Handle<kKey, T>()); },
            [](GameObject& o) { return o.TakeChanged(Handle<kKey, T>()); },
            [](GameObject& o) { o.SetChanged(Handle<kKey, T>()); }};
}

// The object's path stands in the list as IPATHPOINTER with the path-changed flag.
BroadcastVariable PathVariable()
{
    return {&IPATHPOINTER, LocationObjectMessage::kPathPointer,
            [](GameObject& o) { return o.pathChanged; },
            [](GameObject& o) { return std::exchange(o.pathChanged, false); },
            [](GameObject& o) { o.pathChanged = true; }};
}

using Msg = LocationObjectMessage;

// The variables in the order every message and record lists them.
const std::array<BroadcastVariable, 27>& BroadcastList()
{
    static const std::array<BroadcastVariable, 27> list = {
        Variable<ANIMATION, AnimCode>(Msg::kAnimCode),
        Variable<TARGETDIR, float>(Msg::kFloat),
        Variable<TARGETPOS, cPosition>(Msg::kPosition),
        Variable<TARGETANIM, AnimCode>(Msg::kAnimCode),
        Variable<CURVERADIUS, float>(Msg::kFloat),
        Variable<TARGETMOVETRANSLATION, NiPoint3>(Msg::kPoint),
        Variable<TARGETMOVEROTATION, NiPoint3>(Msg::kPoint),
        Variable<POSITION, cPosition>(Msg::kPosition),
        Variable<TRANSLATION, NiPoint3>(Msg::kPoint),
        Variable<FINEPOSX, float>(Msg::kFloat),
        Variable<FINEPOSY, float>(Msg::kFloat),
        Variable<ROTATION, NiPoint3>(Msg::kPoint),
        Variable<INTERACTORID, uint32_t>(Msg::kULong),
        Variable<INTERACTORPOS, cPosition>(Msg::kPosition),
        Variable<INTERACTORDIR, float>(Msg::kFloat),
        Variable<INTERACTORDIFF, int32_t>(Msg::kLong),
        Variable<INTERACTORNODENAME, String>(Msg::kString),
        PathVariable(),
        Variable<ONACTIONANIM, AnimCode>(Msg::kAnimCode),
        Variable<WALKANIM, AnimCode>(Msg::kAnimCode),
        Variable<GRAVITYMODE, bool>(Msg::kBool),
        Variable<FLYMODE, bool>(Msg::kBool),
        Variable<SMOOTHMODE, uint16_t>(Msg::kUShort),
        Variable<SLIDEMODE, bool>(Msg::kBool),
        Variable<WAYMODE, bool>(Msg::kBool),
        Variable<WATERMODE, bool>(Msg::kBool),
        Variable<DIVEMODE, bool>(Msg::kBool),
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
        motion = motion || list[index].isChanged(object);
    }
    if (!motion)
    {
        return;
    }
    for (const size_t index : kPlacementGroup)
    {
        list[index].setChanged(object);
    }
}

Entries ChangedEntries(GameObject& object)
{
    Entries entries;
    for (const BroadcastVariable& variable : BroadcastList())
    {
        if (variable.isChanged(object))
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
                variable.takeChanged(object);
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
    if (!object || HotFlag<CAMERA>(*object) || !HotFlag<ACTOR>(*object))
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
        variable.takeChanged(*object);
    }
}
