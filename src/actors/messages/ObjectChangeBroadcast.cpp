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

#include <tuple>
#include <utility>
#include <vector>

namespace {

using Entry = LocationObjectMessage::Entry;
using Entries = std::vector<Entry>;

using Msg = LocationObjectMessage;

// One variable of the broadcast list with its changed flag, found through a
// handle of the variable's own: every moving actor step reads and clears the
// whole list, and actors of one shape resolve it once.
template <const HashKey& kKey, typename T, uint8_t kType> struct VariableFlag
{
    static constexpr uint8_t type = kType;
    static HashKey Key() { return kKey; }
    bool IsChanged(GameObject& object) { return object.IsChanged(handle); }
    bool Take(GameObject& object) { return object.TakeChanged(handle); }
    void Set(GameObject& object) { object.SetChanged(handle); }

    VariableHandle<T> handle{kKey};
};

// The object's path stands in the list as IPATHPOINTER with the path-changed flag.
struct PathFlag
{
    static constexpr uint8_t type = Msg::kPathPointer;
    static HashKey Key() { return IPATHPOINTER; }
    bool IsChanged(GameObject& object) { return object.pathChanged; }
    bool Take(GameObject& object) { return std::exchange(object.pathChanged, false); }
    void Set(GameObject& object) { object.pathChanged = true; }
};

// The variables in the order every message and record lists them: a tuple, so
// that a walk over the list inlines each flag's operation.
using BroadcastFlags = std::tuple<
    VariableFlag<ANIMATION, AnimCode, Msg::kAnimCode>, VariableFlag<TARGETDIR, float, Msg::kFloat>,
    VariableFlag<TARGETPOS, cPosition, Msg::kPosition>,
    VariableFlag<TARGETANIM, AnimCode, Msg::kAnimCode>,
    VariableFlag<CURVERADIUS, float, Msg::kFloat>,
    VariableFlag<TARGETMOVETRANSLATION, NiPoint3, Msg::kPoint>,
    VariableFlag<TARGETMOVEROTATION, NiPoint3, Msg::kPoint>,
    VariableFlag<POSITION, cPosition, Msg::kPosition>,
    VariableFlag<TRANSLATION, NiPoint3, Msg::kPoint>, VariableFlag<FINEPOSX, float, Msg::kFloat>,
    VariableFlag<FINEPOSY, float, Msg::kFloat>, VariableFlag<ROTATION, NiPoint3, Msg::kPoint>,
    VariableFlag<INTERACTORID, uint32_t, Msg::kULong>,
    VariableFlag<INTERACTORPOS, cPosition, Msg::kPosition>,
    VariableFlag<INTERACTORDIR, float, Msg::kFloat>,
    VariableFlag<INTERACTORDIFF, int32_t, Msg::kLong>,
    VariableFlag<INTERACTORNODENAME, String, Msg::kString>, PathFlag,
    VariableFlag<ONACTIONANIM, AnimCode, Msg::kAnimCode>,
    VariableFlag<WALKANIM, AnimCode, Msg::kAnimCode>, VariableFlag<GRAVITYMODE, bool, Msg::kBool>,
    VariableFlag<FLYMODE, bool, Msg::kBool>, VariableFlag<SMOOTHMODE, uint16_t, Msg::kUShort>,
    VariableFlag<SLIDEMODE, bool, Msg::kBool>, VariableFlag<WAYMODE, bool, Msg::kBool>,
    VariableFlag<WATERMODE, bool, Msg::kBool>, VariableFlag<DIVEMODE, bool, Msg::kBool>>;

// Broadcasts run on the main thread only, as the AI step does.
BroadcastFlags& Flags()
{
    static BroadcastFlags flags;
    return flags;
}

// Calls visit(flag) for each flag of the list, in its order.
template <typename Visit> void ForEachFlag(Visit&& visit)
{
    std::apply([&visit](auto&... flag) { (visit(flag), ...); }, Flags());
}

// List positions of the placement group (TRANSLATION, POSITION, FINEPOSX,
// FINEPOSY, ROTATION, marked in this order) and of the trigger group.
using PlacementGroup = std::index_sequence<8, 7, 9, 10, 11>;
using TriggerGroup = std::index_sequence<1, 4, 5, 6, 3, 11, 0>;

template <size_t... I> bool AnyChanged(GameObject& object, std::index_sequence<I...>)
{
    return (std::get<I>(Flags()).IsChanged(object) || ...);
}

template <size_t... I> void MarkChanged(GameObject& object, std::index_sequence<I...>)
{
    (std::get<I>(Flags()).Set(object), ...);
}

ErrorImpl& BroadcastLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\ObjectChangeBroadcast", line);
}

// A receiver always gets the current placement with any change of motion.
void MarkPlacementOnMotion(GameObject& object)
{
    if (object.pathChanged || AnyChanged(object, TriggerGroup()))
    {
        MarkChanged(object, PlacementGroup());
    }
}

Entries ChangedEntries(GameObject& object)
{
    Entries entries;
    ForEachFlag([&](auto& flag) {
        if (flag.IsChanged(object))
        {
            entries.push_back({flag.type, flag.Key()});
        }
    });
    return entries;
}

// A sent message takes the flags of what it lists, as the online messages do
// when they are destroyed, so a later message or record repeats none of it.
void TakeListed(GameObject& object, const Entries& entries)
{
    for (const Entry& entry : entries)
    {
        ForEachFlag([&](auto& flag) {
            if (flag.Key() == entry.key)
            {
                flag.Take(object);
            }
        });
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
    ForEachFlag([&object](auto& flag) { flag.Take(*object); });
}
