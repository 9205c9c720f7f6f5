// The small queries that controllers, panels, objectives and pie-menu commands
// share, and the opening and closing of facilities.

#include "parkdata/AppGameObject.h"

#include "ai/codes/AnimCodes.h"
#include "objects/GameObjectManager.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ActorActions.h"
#include "park/ObjectSync.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/online/UserManagerLink.h"
#include "park/world/AppTerrainLink.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <vector>

namespace {
// The x-y distance between two points, in single precision.
float QueriesPlanarDistance(const NiPoint3& a, const NiPoint3& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

const NiPoint3& QueriesTranslation(GameObject& object)
{
    bool found = false;
    return object.FindVariable<NiPoint3>(TRANSLATION, found);
}

// Gives the target the source's variable of the key, adding it under the name
// when the target lacks it; nothing when the source lacks it.
template <typename T>
void QueriesCopyVariable(GameObject& source, GameObject& target, HashKey key, const String& name)
{
    if (!source.HasVariable<T>(key))
    {
        return;
    }
    // Held by value, so that the writes to the target do not depend on a reference into the
    // source.
    const T value = source.GetVariable<T>(key);
    if (!target.HasVariable<T>(key))
    {
        // The variable is added by name but written below by key, so callers must pass a name and
        // a key that stand for the same variable.
        target.AddVariable<T>(name, value);
    }
    target.GetVariable<T>(key) = value;
}

// The number of animation codes whose keys a family holds: the table's own
// size when it has not been built.
int32_t QueriesAnimCodeCount(const std::vector<HashKey>& keys)
{
    // An empty table gives 0, so the copy loops do nothing instead of indexing past its end.
    return std::min(AnimCodes::kCount, static_cast<int32_t>(keys.size()));
}

// An item that an actor can use: active and, for the slot search, hanging in
// the slot or bringing an actor animation of its own.
bool QueriesIsUsableItem(const GameObject& item)
{
    return item.GetFlag(ACTIVE) && item.HasVariable<uint32_t>(ACTORANIM);
}

// Only the first entry of the list counts: an item listing slots A and B fills A but not B.
bool QueriesFillsSlot(GameObject& item, const String& slot)
{
    if (!item.HasVariable<STDvector<String>>(PARENTSLOTLIST))
    {
        return false;
    }
    const auto& slots = item.GetVariable<STDvector<String>>(PARENTSLOTLIST);
    return !slots.empty() && slots.front() == slot;
}

// The actors on the object and on what rides with it. Each object counts
// once, so that links that lead back never make the walk endless.
int32_t QueriesCountInteractors(const GameObjectPtr& object, std::set<uint32_t>& counted)
{
    // The id is entered before anything is counted or followed. If a vehicle links to a trailer
    // that links back, the second visit to the vehicle fails this insert and adds 0.
    if (!object || !counted.insert(object->id).second)
    {
        return 0;
    }
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    int32_t total = 0;
    // A direct count takes precedence and the mount node counts are then ignored. Without it the
    // list is summed, so counts of 1, 0 and 2 give 3.
    if (object->HasVariable<int32_t>(INTERACTORCOUNT))
    {
        total = object->GetVariable<int32_t>(INTERACTORCOUNT);
    }
    else if (object->HasVariable<STDvector<int32_t>>(MOUNTNODECOUNTLIST))
    {
        const auto& counts = object->GetVariable<STDvector<int32_t>>(MOUNTNODECOUNTLIST);
        total = std::accumulate(counts.begin(), counts.end(), 0);
    }
    // Vehicles are reached in up to three ways: as subordinates, as inventory items and as
    // trailers. All the calls share one set of counted ids, so a vehicle found in two of these
    // ways adds its actors once.
    ObjectSubordinator::IdSet vehicles;
    OBJECTSUBORDINATOR().CollectSubordinateIdsWithFlag(object, VEHICLE, vehicles);
    for (const uint32_t id : vehicles)
    {
        total += QueriesCountInteractors(manager.FindObject(id), counted);
    }
    if (const InventoryLink* inventory = PARKSERVICES().inventory)
    {
        for (const uint32_t id : inventory->GetItemList(object->id))
        {
            // These were handled in the loop above; the shared set would yield 0 for them anyway,
            // so this only saves the lookup.
            if (vehicles.contains(id))
            {
                continue;
            }
            const GameObjectPtr item = manager.FindObject(id);
            if (item && item->GetFlag(VEHICLE))
            {
                total += QueriesCountInteractors(item, counted);
            }
        }
    }
    // Trailer links are followed from vehicles only; a building or an actor contributes just its
    // own count, its subordinate vehicles and its inventory.
    if (object->GetFlag(VEHICLE))
    {
        STDvector<uint32_t> trailers;
        CollectLinkedObjectsWithVariable(object, TRAILER, trailers);
        for (const uint32_t id : trailers)
        {
            total += QueriesCountInteractors(manager.FindObject(id), counted);
        }
    }
    return total;
}
} // namespace

// The quiet lookup returns a pointer, so a null object and an object without an AI state both
// answer false.
bool AppGameObject::IsInAIState18(GameObjectPtr object)
{
    const int32_t* state = object ? object->FindVariableQuiet<int32_t>(AISTATE) : nullptr;
    return state && *state == 18;
}

// Height is ignored: from (0, 0, 0) to (3, 4, 100) the distance is 5. A missing object gives -1,
// which no real distance can be, so callers must rule out negative results before testing for
// nearness.
float AppGameObject::PlanarDistance(GameObjectPtr a, GameObjectPtr b)
{
    if (!a || !b)
    {
        return -1.0f;
    }
    return QueriesPlanarDistance(QueriesTranslation(*a), QueriesTranslation(*b));
}

// Follows the same rule as PlanarDistance, with -1 for a missing object.
float AppGameObject::PlanarDistanceToPoint(GameObjectPtr object, const NiPoint3& point)
{
    if (!object)
    {
        return -1.0f;
    }
    return QueriesPlanarDistance(QueriesTranslation(*object), point);
}

// Copies the source's move vectors one animation code at a time. Values the target already has are
// overwritten, while moves that only the target has stay as they are.
void AppGameObject::CopyAnimationMoves(GameObjectPtr source, GameObjectPtr target)
{
    if (!source || !target)
    {
        return;
    }
    const int32_t count = QueriesAnimCodeCount(AnimCodes::MoveKey);
    for (int32_t code = 0; code < count; ++code)
    {
        const HashKey key = AnimCodes::MoveKey[code];
        // A key of 0 marks a code without a move variable; it must be skipped before the lookup.
        if (key != 0)
        {
            QueriesCopyVariable<NiPoint3>(*source, *target, key,
                                          "move" + GetAnimName(static_cast<AnimCode>(code)));
        }
    }
}

void AppGameObject::CopyAnimationTimes(GameObjectPtr source, GameObjectPtr target)
{
    if (!source || !target)
    {
        return;
    }
    // One index runs through both tables, so the shorter of them sets the limit.
    const int32_t count = std::min(QueriesAnimCodeCount(AnimCodes::TimeFromStandKey),
                                   QueriesAnimCodeCount(AnimCodes::TimeToStandKey));
    for (int32_t code = 0; code < count; ++code)
    {
        // Both families name the stand animation's own times alike.
        if (code == ANIM_STAND)
        {
            continue;
        }
        const String name = GetAnimName(static_cast<AnimCode>(code));
        // The two directions are checked separately, because a code may have a key in one table
        // and none in the other. For an animation named walk the variables are timestand2walk and
        // timewalk2stand.
        if (const HashKey key = AnimCodes::TimeFromStandKey[code]; key != 0)
        {
            QueriesCopyVariable<float>(*source, *target, key, "timestand2" + name);
        }
        if (const HashKey key = AnimCodes::TimeToStandKey[code]; key != 0)
        {
            QueriesCopyVariable<float>(*source, *target, key, "time" + name + "2stand");
        }
    }
}

bool AppGameObject::IsGraphicAttachment(GameObjectPtr object)
{
    return OBJECTSUBORDINATOR().HasGraphicAttachment(object);
}

int32_t AppGameObject::CountObjectsOfKind(const String& kind, HashKey flagKey)
{
    // An empty kind counts nothing, even if there are flagged objects whose own kind is empty.
    if (kind.empty())
    {
        return 0;
    }
    int32_t count = 0;
    for (const auto& [id, object] : GAMEOBJECTMANAGER().ObjectsWithFlag(flagKey))
    {
        if (object && object->GetVariable<String>(KIND) == kind)
        {
            ++count;
        }
    }
    return count;
}

// Returns the first match in list order, not the best one. Equipped items come first; the rest of
// the inventory is searched only on request and only if none of them fits. The result is null when
// nothing fits, or when the owner or the inventory service is missing.
GameObjectPtr AppGameObject::FindEquippedItem(GameObjectPtr owner, const String& slot,
                                              bool searchInventory)
{
    const InventoryLink* inventory = PARKSERVICES().inventory;
    if (!owner || !inventory)
    {
        return {};
    }
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    std::vector<uint32_t> equipped;
    inventory->GetEquippedItems(owner->id, equipped, 0);
    for (const uint32_t id : equipped)
    {
        GameObjectPtr item = manager.FindObject(id);
        // An active item with its own actor animation is accepted whatever slot was asked for, so
        // it can win over a later item that hangs in exactly that slot.
        if (item && item->GetFlag(ACTIVE) &&
            (item->HasVariable<uint32_t>(ACTORANIM) || QueriesFillsSlot(*item, slot)))
        {
            return item;
        }
    }
    if (searchInventory)
    {
        // The slot plays no part in this second search: an item has to be active and bring an
        // actor animation.
        for (const uint32_t id : inventory->GetItemList(owner->id))
        {
            GameObjectPtr item = manager.FindObject(id);
            if (item && QueriesIsUsableItem(*item))
            {
                return item;
            }
        }
    }
    return {};
}

// Returns the avatar only if its current animation passes the kind test and its interactor is this
// very object, compared by id. In all other cases, including missing services, the result is null.
GameObjectPtr AppGameObject::GetSeatedAvatar(GameObjectPtr object)
{
    const ParkServices& services = PARKSERVICES();
    if (!object || !services.users || !services.actors)
    {
        return {};
    }
    GameObjectPtr avatar = services.users->GetAvatar();
    if (!avatar || !services.actors->IsAnimationOfKind7(*avatar))
    {
        return {};
    }
    const GameObjectPtr interactor = services.actors->GetInteractor(*avatar);
    if (!interactor || interactor->id != object->id)
    {
        return {};
    }
    return avatar;
}

void AppGameObject::SetOpen(GameObjectPtr object, bool open)
{
    // A call that would not change the state ends here, so synced objects are not started or
    // stopped a second time and the influence area is not updated needlessly.
    if (!object || !object->HasVariable<bool>(OPEN) || object->GetVariable<bool>(OPEN) == open)
    {
        return;
    }
    // Written before the calls below, so that whatever they read from the object already shows the
    // new state.
    object->GetVariable<bool>(OPEN) = open;
    const ParkServices& services = PARKSERVICES();
    if (services.objectSync)
    {
        if (open)
        {
            services.objectSync->StartObjectSyncedById(object->id);
        }
        else
        {
            services.objectSync->StopObjectSyncedById(object->id);
        }
    }
    if (object->HasVariable<WString>(INDICATIONOBJECTVISUALISATION))
    {
        // Opening clears the text and closing sets it, replacing whatever was there before.
        object->GetVariable<WString>(INDICATIONOBJECTVISUALISATION) = open ? u"" : u"closed";
    }
    // Only cooling units and heat radiators have their influence area updated when they open or
    // close.
    if (services.appTerrain && (object->GetFlag(COOLINGUNIT) || object->GetFlag(HEATRADIATOR)))
    {
        services.appTerrain->UpdateInfluenceArea(*object, false);
    }
    ObjectSubordinator::IdSet subordinates;
    OBJECTSUBORDINATOR().CollectSubordinateIds(object, subordinates);
    // Subordinates are started or stopped along with the object, but their own OPEN variables are
    // not touched. An id whose object no longer exists is skipped.
    for (const uint32_t id : subordinates)
    {
        const GameObjectPtr subordinate = GAMEOBJECTMANAGER().FindObject(id);
        if (!subordinate || !services.objectSync)
        {
            continue;
        }
        if (open)
        {
            services.objectSync->StartObjectSynced(*subordinate);
        }
        else
        {
            services.objectSync->StopObjectSynced(*subordinate);
        }
    }
}

// The set starts empty on each call, so ids counted in an earlier call do not suppress anything
// now.
int32_t AppGameObject::CountInteractors(GameObjectPtr object)
{
    std::set<uint32_t> counted;
    return QueriesCountInteractors(object, counted);
}
