/*
 * Takes objects out of the park and strips others of their ties to a location. A removal first
 * does the work that needs the object, such as the sale, the undo entry and the release of its
 * parts, then hands the id to the object manager, and only afterwards repairs the neighbours.
 * Removals start further removals, and the set inProgress, shared by the nested calls, ends any
 * walk that leads back to an object under way. ClearLocationState stands apart from this: it
 * removes nothing and resets variables, chosen mainly by the object's flags.
 */
#include "parkdata/ParkObjectRemover.h"

#include "core/ApplicationFlags.h"
#include "parkdata/AppGameObject.h"

#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "core/KeyNames.h"
#include "objects/GameObjectManager.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ActorActions.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/InventoryLink.h"
#include "park/economy/KontorLink.h"
#include "park/online/LocationObjectMessage.h"
#include "park/online/LocationServiceLocationManagerLink.h"
#include "park/online/UserManagerLink.h"
#include "park/quest/ObjectiveEvent.h"
#include "park/quest/QuestSystemLink.h"
#include "park/ui/AudioSystemLink.h"
#include "park/ui/DialogSystemLink.h"
#include "park/ui/FocusSystem.h"
#include "park/world/AppTerrainLink.h"
#include "park/world/BuildSystemLink.h"
#include "park/world/ObjectSetManagerLink.h"
#include "park/world/UndoSystemLink.h"
#include "park/world/WayManagerLink.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {
constexpr uint32_t kRemovalSinglePlayFlag = 1;
constexpr float kRemovalSellVolume = 1.0f;
// Animation codes of a seated actor's release.
constexpr int32_t kRemovalMountedAnim = 410;
constexpr int32_t kRemovalStandAnim = 110;

// Marks an id as under way for the duration of its removal.
class RemovalInProgressMark
{
public:
    RemovalInProgressMark(std::set<uint32_t>& ids, uint32_t id) : m_ids(ids), m_id(id)
    {
        // insert tells whether the id was new. A nested mark for the same id gets false here and
        // leaves the entry to the outer mark.
        m_marked = m_ids.insert(id).second;
    }
    ~RemovalInProgressMark()
    {
        // A refused inner mark must not erase the id, or the outer removal would lose its
        // protection halfway through.
        if (m_marked)
        {
            m_ids.erase(m_id);
        }
    }
    // A copy would erase the id when it is destroyed, while the first mark still counts on it.
    RemovalInProgressMark(const RemovalInProgressMark&) = delete;
    RemovalInProgressMark& operator=(const RemovalInProgressMark&) = delete;

    // False when the id was being removed already.
    bool IsFirst() const { return m_marked; }

private:
    // Refers to the remover's own set, which therefore has to outlive the mark.
    std::set<uint32_t>& m_ids;
    uint32_t m_id;
    bool m_marked = false;
};

// A copy of an id list, empty when the object lacks it.
STDvector<uint32_t> RemovalIdList(GameObject& object, HashKey key)
{
    if (!object.HasVariable<STDvector<uint32_t>>(key))
    {
        return {};
    }
    // Callers remove objects while they walk the result, so they get a copy; the object's own list
    // may change under such a loop.
    return object.GetVariable<STDvector<uint32_t>>(key);
}

// Removes every object of the list as a part of another removal.
void RemovalRemoveAll(const STDvector<uint32_t>& ids)
{
    for (const uint32_t id : ids)
    {
        // A free function has no remover at hand, so the recursion goes through the static
        // function of AppGameObject.
        AppGameObject::RemoveObject(id, false, 0, true);
    }
}

// Null and objects without the counter are passed over, so callers can hand in the result of a
// lookup unchecked.
void RemovalDecrementInteractorCount(const GameObjectPtr& object)
{
    if (object && object->HasVariable<int32_t>(INTERACTORCOUNT))
    {
        --object->GetVariable<int32_t>(INTERACTORCOUNT);
    }
}

// Gives null for a null object, which lets lookups be chained, as from a catwalk to its fence and
// on to that fence's building.
GameObjectPtr RemovalFirstLinked(const GameObjectPtr& object, HashKey flag)
{
    if (!object)
    {
        return {};
    }
    return GAMEOBJECTMANAGER().FindObject(FindLinkedObjectWithFlag(object, flag, 0));
}

// Frees the mount node that the actor took at the interactor, and takes the
// actor off the interactor's waiting list: always, or only when the
// interactor has both mount lists.
void RemovalReleaseMountNode(GameObject& actor, GameObject& interactor, bool alwaysLeaveWaitList)
{
    // The two lists are read as a pair: the count at an index belongs to the node name at the same
    // index, so one without the other is of no use.
    const bool hasMountLists = interactor.HasVariable<STDvector<int32_t>>(MOUNTNODECOUNTLIST) &&
                               interactor.HasVariable<STDvector<String>>(MOUNTNODENAMELIST);
    if (hasMountLists && actor.HasVariable<String>(INTERACTORNODENAME))
    {
        const String& node = actor.GetVariable<String>(INTERACTORNODENAME);
        const auto& names = interactor.GetVariable<STDvector<String>>(MOUNTNODENAMELIST);
        auto& counts = interactor.GetVariable<STDvector<int32_t>>(MOUNTNODECOUNTLIST);
        const auto found = std::find(names.begin(), names.end(), node);
        // With the names A, B, C and the actor at B the index is 1, and counts[1] drops by one. A
        // name that is not found gives names.size(), which the test below rejects before anything
        // is indexed.
        const auto index = static_cast<size_t>(found - names.begin());
        // The counts may be shorter than the names in a damaged record.
        if (!node.empty() && found != names.end() && index < counts.size())
        {
            --counts[index];
        }
    }
    if ((alwaysLeaveWaitList || hasMountLists) &&
        interactor.HasVariable<STDvector<uint32_t>>(WAITLIST))
    {
        auto& waiting = interactor.GetVariable<STDvector<uint32_t>>(WAITLIST);
        const auto found = std::find(waiting.begin(), waiting.end(), actor.id);
        if (found != waiting.end())
        {
            waiting.erase(found);
        }
    }
}

// Step 26 of a removal: a jamb whose fence or gate went away is turned to face
// the one that remains, and its doors are rebuilt.
void RemovalTurnJamb(uint32_t jambId)
{
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    BuildSystemLink* build = PARKSERVICES().build;
    const GameObjectPtr jamb = manager.FindObject(jambId);
    // Without a build system the test for a free link is left out and the jamb is treated as
    // having one.
    if (!jamb || (build && !build->HasFreeLink(*jamb)))
    {
        return;
    }
    // The removed object was unlinked before this step, so the search finds another fence or,
    // failing that, a gate.
    GameObjectPtr fence = RemovalFirstLinked(jamb, FENCE);
    if (!fence)
    {
        fence = RemovalFirstLinked(jamb, GATE);
    }
    if (!fence || !jamb->GetFlag(JAMB))
    {
        return;
    }
    // The link has to hold from both sides: a fence that does not list the jamb in turn is not
    // used to orient it.
    const STDvector<uint32_t> fenceLinks = RemovalIdList(*fence, LINKEDOBJECTS);
    if (std::find(fenceLinks.begin(), fenceLinks.end(), jambId) == fenceLinks.end())
    {
        return;
    }
    // The jamb takes the fence's angle about z, plus half a turn when IsInFrontOf says no. A fence
    // at 0.5 radians gives 0.5 or about 3.64; the sum is not wrapped into a range.
    float direction = fence->GetVariable<NiPoint3>(ROTATION).z;
    if (!AppGameObject::IsInFrontOf(fence, jamb))
    {
        direction += Pi;
    }
    // The obstacle is turned between deactivation and activation, so the jamb is not active while
    // its rotation changes.
    AppGameObject::DeactivateObject(jamb, false);
    COLLISIONSYSTEM().SetObstacleRotation(jamb, direction);
    AppGameObject::ActivateObject(jamb, false);
    // The old doors go before a new one is made, otherwise the jamb would end up with both.
    AppGameObject::RemoveLinkedDoors(jamb);
    if (!build || build->HasFreeLink(*jamb))
    {
        AppGameObject::CreateEntranceDoor(jamb);
    }
}

// Step 24 of a removal: waypoints that led to a removed decoration lead nowhere.
void RemovalForgetDecoration(uint32_t id)
{
    const ParkServices& services = PARKSERVICES();
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    if (services.ways)
    {
        // Handles first: the walk must not depend on the index staying put.
        std::vector<GameObjectPtr> ways;
        for (const auto& [wayId, way] : manager.ObjectsWithFlag(WAY))
        {
            ways.push_back(way);
        }
        for (const GameObjectPtr& way : ways)
        {
            std::vector<uint32_t> waypoints;
            services.ways->CollectWaypoints(*way, waypoints);
            for (const uint32_t waypointId : waypoints)
            {
                const GameObjectPtr waypoint = manager.FindObject(waypointId);
                if (waypoint && waypoint->HasVariable<uint32_t>(WAYPOINTTARGETOBJECTID) &&
                    waypoint->GetVariable<uint32_t>(WAYPOINTTARGETOBJECTID) == id)
                {
                    // 0 means no target. Left alone, the waypoint would go on naming an object
                    // that the manager no longer has.
                    waypoint->GetVariable<uint32_t>(WAYPOINTTARGETOBJECTID) = 0;
                }
            }
        }
    }
    if (services.dialogs)
    {
        // Comes after the loop, so that a dialog reading waypoint targets finds them cleared
        // already.
        services.dialogs->RefreshTargetObjects();
    }
}

// Step 27 of a removal: whether a linked object has lost what it needs.
bool RemovalLinkedObjectMustGo(GameObject& linked, bool removedJamblessRail)
{
    // An object without MINNUMLINKS gets 0 and can't fall short, as a size is never below 0. With
    // a minimum of 2, an object that has one link left must go.
    const uint32_t minimum =
        linked.HasVariable<uint32_t>(MINNUMLINKS) ? linked.GetVariable<uint32_t>(MINNUMLINKS) : 0;
    const size_t links = linked.HasVariable<STDvector<uint32_t>>(LINKEDOBJECTS)
                             ? linked.GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS).size()
                             : 0;
    // The second half counts only after a jambless rail was removed: a linked object that is rail,
    // building and gate at once then goes whatever its number of links.
    return links < minimum || (removedJamblessRail && linked.GetFlag(RAIL) &&
                               linked.GetFlag(BUILDING) && linked.GetFlag(GATE));
}

// ---- Clearing the location state ------------------------------------------

template <typename T> void RemovalSet(GameObject& object, HashKey key, const T& value)
{
    // Writes through the reference without asking whether the variable exists. The caller has to
    // know, from a flag or from HasVariable, that the object has the key with exactly the type T.
    object.GetVariable<T>(key) = value;
}

template <typename T> void RemovalEmpty(GameObject& object, HashKey key)
{
    // The variable itself stays, only its entries go, so later HasVariable tests give the same
    // answer as before.
    object.GetVariable<STDvector<T>>(key).clear();
}

// A list of candidates, its value list and its chosen entry.
template <typename T>
void RemovalResetCandidates(GameObject& object, HashKey list, HashKey values, HashKey position)
{
    // The three are reset together, since a value or position kept from the old list would refer
    // to candidates that are gone.
    RemovalEmpty<T>(object, list);
    RemovalEmpty<float>(object, values);
    RemovalSet<uint32_t>(object, position, 0);
}

struct RemovalCandidateKeys
{
    // Addresses rather than copies, so the tables below don't depend on the key constants being
    // initialised before them; a key is read only when a reset uses it.
    const HashKey* list;
    const HashKey* values;
    const HashKey* position;
    // Cells rather than object ids.
    bool cells;
};

void RemovalResetCandidates(GameObject& object, const RemovalCandidateKeys& keys)
{
    // The template argument must match the type the list was stored with, and the tables can only
    // say so at run time through this flag.
    if (keys.cells)
    {
        RemovalResetCandidates<GameInt>(object, *keys.list, *keys.values, *keys.position);
    }
    else
    {
        RemovalResetCandidates<uint32_t>(object, *keys.list, *keys.values, *keys.position);
    }
}

// The candidate lists that a need brings beside its own list or position.
struct RemovalNeedExtras
{
    NeedCode code;
    RemovalCandidateKeys keys;
};

// The rows are applied without a presence test, so an object that has the need must also have the
// three variables of each of its rows.
const RemovalNeedExtras kRemovalNeedExtras[] = {
    {NEED_JUMP, {&LISTROCKSIDE, &LISTROCKSIDEVALUE, &LISTROCKSIDEPOS, true}},
    {NEED_WATER, {&LISTWATERSIDE, &LISTWATERSIDEVALUE, &LISTWATERSIDEPOS, true}},
    {NEED_WATER, {&LISTWATERACTOR, &LISTWATERACTORVALUE, &LISTWATERACTORPOS, false}},
    {NEED_SWIM, {&LISTSWIMWATER, &LISTSWIMWATERVALUE, &LISTSWIMWATERPOS, true}},
    {NEED_WALLOW, {&LISTMUD, &LISTMUDVALUE, &LISTMUDPOS, true}},
    {NEED_FORAGE, {&LISTLAWN, &LISTLAWNVALUE, &LISTLAWNPOS, true}},
    {NEED_FLESH, {&LISTFLESHACTOR, &LISTFLESHACTORVALUE, &LISTFLESHACTORPOS, false}},
    {NEED_FISH, {&LISTFISHACTOR, &LISTFISHACTORVALUE, &LISTFISHACTORPOS, false}},
    {NEED_INSECT, {&LISTINSECTACTOR, &LISTINSECTACTORVALUE, &LISTINSECTACTORPOS, false}},
    {NEED_MILK, {&LISTMILKACTOR, &LISTMILKACTORVALUE, &LISTMILKACTORPOS, false}},
    {NEED_EAT, {&LISTEATACTOR, &LISTEATACTORVALUE, &LISTEATACTORPOS, false}},
    {NEED_PLAY, {&LISTPLAYACTOR, &LISTPLAYACTORVALUE, &LISTPLAYACTORPOS, false}},
    {NEED_CLEANOTHER,
     {&LISTCLEANOTHERACTOR, &LISTCLEANOTHERACTORVALUE, &LISTCLEANOTHERACTORPOS, false}},
    {NEED_STROKE, {&LISTSTROKEACTOR, &LISTSTROKEACTORVALUE, &LISTSTROKEACTORPOS, false}},
    {NEED_PARENT, {&LISTPARENTACTOR, &LISTPARENTACTORVALUE, &LISTPARENTACTORPOS, false}},
    {NEED_COPULATE, {&LISTCOPULATEACTOR, &LISTCOPULATEACTORVALUE, &LISTCOPULATEACTORPOS, false}},
};

// The candidate lists of a visitor's needs that have them.
struct RemovalVisitorNeedList
{
    NeedCode code;
    RemovalCandidateKeys keys;
};

// These rows are matched against the visitor's need variables directly and not against NEEDLIST,
// so they are reset even when the list doesn't name the need.
const RemovalVisitorNeedList kRemovalVisitorNeedLists[] = {
    {NEED_RIDE, {&LISTRIDEACTOR, &LISTRIDEACTORVALUE, &LISTRIDEACTORPOS, false}},
    {NEED_FEEDFORAGE,
     {&LISTFEEDFORAGEACTOR, &LISTFEEDFORAGEACTORVALUE, &LISTFEEDFORAGEACTORPOS, false}},
    {NEED_WATCH, {&LISTWATCHACTOR, &LISTWATCHACTORVALUE, &LISTWATCHACTORPOS, false}},
};

bool RemovalHasNeed(const GameObject& object, NeedCode code)
{
    // The range is tested first, because a code past the end of NeedKey would read outside the
    // table. Having a need means having the float variable under its key.
    return static_cast<size_t>(code) < NeedCodes::NeedKey.size() &&
           object.HasVariable<float>(NeedCodes::NeedKey[code]);
}

// NEEDLIST keeps its entries and only its position returns to 0: the object still has its needs,
// but forgets what it had found to meet them.
void RemovalClearNeeds(GameObject& object)
{
    RemovalSet<uint32_t>(object, NEEDLISTPOS, 0);
    const STDvector<NeedCode> needs = object.GetVariable<STDvector<NeedCode>>(NEEDLIST);
    for (const NeedCode code : needs)
    {
        // The codes come from the object's data and index several key tables below, so negative
        // codes and those without a need variable are skipped first.
        if (code < 0 || !RemovalHasNeed(object, code))
        {
            continue;
        }
        // The flag tells which form the need's findings take: a list of object ids with values and
        // a chosen entry, or a single position. The other form's variables need not exist on the
        // object.
        if (NeedCodes::IsFlagSet(code))
        {
            RemovalResetCandidates<uint32_t>(object, NeedCodes::ListKey[code],
                                             NeedCodes::ListValueKey[code],
                                             NeedCodes::ListPosKey[code]);
        }
        else
        {
            RemovalSet<cPosition>(object, NeedCodes::PosKey[code], cPosition{});
        }
        // Extras are reset on top of the need's own variables. NEED_WATER matches two rows,
        // LISTWATERSIDE with cells and LISTWATERACTOR with ids, so the loop must not end at the
        // first match.
        for (const RemovalNeedExtras& extra : kRemovalNeedExtras)
        {
            if (extra.code == code)
            {
                RemovalResetCandidates(object, extra.keys);
            }
        }
    }
    // These lists belong to no single need and are reset once, even when the need list is empty.
    RemovalEmpty<uint32_t>(object, NEWINTERACTORLIST);
    RemovalResetCandidates<uint32_t>(object, LISTESCAPE, LISTESCAPEVALUE, LISTESCAPEPOS);
    RemovalEmpty<GameInt>(object, NEWCELLLIST);
}

void RemovalClearActor(GameObject& object)
{
    RemovalEmpty<uint32_t>(object, LAYERIDLIST);
    RemovalSet<bool>(object, COLLIDING, false);
    RemovalSet<GameInt>(object, OBJECTSCANCENTER, -1);
    RemovalSet<GameInt>(object, COLLIDERSCANCENTER, -1);
    RemovalSet<cPosition>(object, TARGETPOS, cPosition{});
    RemovalSet<NiPoint3>(object, TARGETTRANSLATION, NiPoint3(0.0f, 0.0f, 0.0f));
    RemovalSet<uint32_t>(object, INTERACTORID, 0);
    // Goes together with the interactor's id: RemovalReleaseMountNode looks this name up at the
    // current interactor, and an old name could take one off the wrong count there.
    RemovalSet<String>(object, INTERACTORNODENAME, String());
    RemovalEmpty<uint32_t>(object, COLLIDERLIST);
    RemovalSet<uint32_t>(object, WAYID, 0);
    RemovalSet<uint16_t>(object, WAYCURRENTWAYPOINT, 65535);
    RemovalSet<uint16_t>(object, WAYLASTWAYPOINT, 65535);
    RemovalSet<WString>(object, INDICATIONLAYERGEOMVISUALISATION, WString());
    RemovalSet<uint16_t>(object, LASTWAYPOINTACTIONKEYRESET, 0);
    RemovalSet<int32_t>(object, LASTWAYPOINTACTIONKEY, 0);
    RemovalSet<WString>(object, INDICATIONOBJECTVISUALISATION, WString());
    RemovalResetCandidates<uint32_t>(object, LISTDOOR, LISTDOORVALUE, LISTDOORPOS);
    RemovalResetCandidates<uint32_t>(object, LISTROOFING, LISTROOFINGVALUE, LISTROOFINGPOS);
}

void RemovalClearVisitor(GameObject& object)
{
    RemovalResetCandidates<GameInt>(object, LISTWAYSIDE, LISTWAYSIDEVALUE, LISTWAYSIDEPOS);
    for (const RemovalVisitorNeedList& need : kRemovalVisitorNeedLists)
    {
        if (RemovalHasNeed(object, need.code))
        {
            RemovalResetCandidates(object, need.keys);
        }
    }
    RemovalSet<GameInt>(object, LASTWAYCELL, -1);
    RemovalEmpty<GameInt>(object, LASTWAYCELLLIST);
    // Only a rioting visitor is taken to have the fence lists; for the others the unchecked access
    // would ask for variables they may lack.
    if (object.GetFlag(RIOTER))
    {
        RemovalResetCandidates<uint32_t>(object, LISTFENCE, LISTFENCEVALUE, LISTFENCEPOS);
    }
}
} // namespace

// The order of the steps carries the method. Whatever reads the object, its links or its lists
// comes before manager.RemoveObject; what follows works with the id, the copied id lists and the
// two saved flags. A new step that needs the object belongs in the first part.
bool ParkObjectRemover::RemoveObject(uint32_t id, bool sold, int32_t saleValue, bool recordUndo,
                                     bool swapValues)
{
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    const GameObjectPtr object = manager.FindObject(id);
    if (!object)
    {
        return false;
    }
    // Lives until the method returns, so the id stays blocked during the removals at the very end
    // too, when the object has already left the manager.
    const RemovalInProgressMark mark(inProgress, id);
    // If the removal of A starts that of B, and B leads back to A, the inner call for A ends here
    // with false while the outer one carries on.
    if (!mark.IsFirst())
    {
        return false;
    }
    const ParkServices& services = PARKSERVICES();

    if (services.focus)
    {
        const std::vector<uint32_t> focused = services.focus->GetFocusedIds();
        // Only the first focused id is compared, and the test for an empty list has to precede
        // front(), which is undefined on an empty vector.
        if (!focused.empty() && focused.front() == id)
        {
            services.focus->ReleaseFocus();
        }
    }
    // Copied before UnlinkAllObjects, since the last step still has to visit the former
    // neighbours.
    const STDvector<uint32_t> linked = RemovalIdList(*object, LINKEDOBJECTS);

    if (sold)
    {
        // Booked before anything is taken apart, because BookObjectFee is given the object itself
        // and not just its id.
        if (services.ecoSim)
        {
            const String account = object->GetFlag(ANIMAL) ? "animalsale" : "facilitysale";
            if (saleValue != 0)
            {
                services.ecoSim->Book(account, saleValue, 1.0f, false, false);
            }
            else
            {
                services.ecoSim->BookObjectFee(*object, account, false, swapValues, 1.0f);
            }
        }
        if (services.audio && !object->GetFlag(VISITOR) && !object->GetFlag(STAFF))
        {
            services.audio->PlayOneShotSound(AudioSystemLink::kSellSound, false, false,
                                             kRemovalSellVolume);
        }
    }

    // The jambs are collected while the links exist, but turned only after the removal, when the
    // search for a remaining fence or gate can no longer find this object.
    std::vector<uint32_t> jambs;
    if (object->GetFlag(FENCE) || object->GetFlag(GATE))
    {
        const uint32_t count = CountLinkedObjectsWithFlag(object, JAMB);
        for (uint32_t i = 0; i < count; ++i)
        {
            jambs.push_back(FindLinkedObjectWithFlag(object, JAMB, static_cast<int32_t>(i)));
        }
    }

    // The undo entry is made while the object still has its links, children and items.
    if (recordUndo && services.undo)
    {
        services.undo->AddRemovedObject(*object, sold);
    }
    if (object->GetFlag(JAMBLESSRAIL) && services.build)
    {
        services.build->DetachRailSegment(*object);
    }
    // Ends the part that can rely on links: the undo entry and the rail segment are dealt with
    // above, and the neighbours needed later are held in linked and jambs.
    UnlinkAllObjects(object);
    if (services.appTerrain && (object->GetFlag(HEATRADIATOR) || object->GetFlag(COOLINGUNIT)))
    {
        services.appTerrain->UpdateInfluenceArea(*object, true);
    }

    if (services.quests)
    {
        ObjectiveEvent event;
        event.typeCode = ObjectiveEvent::kObjectDestroyed;
        event.recordName = object->recordName;
        event.folderName = object->folderName;
        if (object->HasVariable<WString>(OBJECTMARKER))
        {
            event.marker = object->GetVariable<WString>(OBJECTMARKER);
        }
        services.quests->NotifyObjective(event);
    }

    if (services.users)
    {
        const GameObjectPtr avatar = services.users->GetAvatar();
        if (avatar && services.users->IsInUserActorList(*avatar, id))
        {
            services.users->RemoveUserActor(avatar->id, id);
        }
        else
        {
            // Reached when the avatar's list lacks the id and also when there is no avatar, so
            // there may be no owner to name and 0 is passed.
            services.users->RemoveUserActor(0, id);
        }
    }
    if (object->GetFlag(ANIMALOWNER))
    {
        const STDvector<uint32_t> actors = RemovalIdList(*object, USERACTORLIST);
        // In single play the owner's actors are removed from the park. In the location service
        // role they are only taken off the owner's list, and with neither flag nothing happens to
        // them; single play wins if both are set.
        if (TestAppFlag(kRemovalSinglePlayFlag))
        {
            RemovalRemoveAll(actors);
        }
        else if (TestAppFlag(kLocationServiceRole) && services.users)
        {
            for (const uint32_t actor : actors)
            {
                services.users->RemoveUserActor(id, actor);
            }
        }
    }

    // Each list is read only when its turn comes, after the removals of the list before it. An id
    // found in two lists is removed once, as the second attempt no longer finds the object.
    for (const HashKey list : {CHILDIDLIST, LIMBIDLIST, LAYERIDLIST})
    {
        RemovalRemoveAll(RemovalIdList(*object, list));
    }
    OBJECTSUBORDINATOR().Detach(id);

    if (object->GetFlag(INVENTORY))
    {
        RemovalRemoveAll(RemovalIdList(*object, INVENTORYLIST));
    }
    if (services.inventory)
    {
        // The reverse of the block above: there the object's own items go, here the object itself
        // is taken out of the avatar's inventory, with 0 as owner when there is no avatar.
        const GameObjectPtr avatar = services.users ? services.users->GetAvatar() : GameObjectPtr();
        services.inventory->RemoveItem(avatar ? avatar->id : 0, id);
    }
    // Has to run while the object is intact, as it reads the actor's flags, interactor and node
    // name to find the counters to lower.
    ReleaseInteraction(object);

    if (services.ways && object->GetFlag(WAYPOINT))
    {
        services.ways->DetachWaypoint(id, true);
    }
    if (object->GetFlag(WAY))
    {
        for (const uint32_t waypoint : RemovalIdList(*object, WAYPOINTLIST))
        {
            if (services.ways)
            {
                services.ways->DetachWaypoint(waypoint, false);
            }
            // A waypoint goes unsold and with a value of 0, so selling a way doesn't book its
            // waypoints. Its undo entry is requested even if the caller wanted none for the way.
            RemoveObject(waypoint, false, 0, true);
        }
    }
    if (services.objectSets && object->GetFlag(OBJECTSET))
    {
        services.objectSets->RemoveObjectSet(id);
    }
    // Both flags are needed after the manager has dropped the object, so they are read now.
    const bool wasDecoration = object->GetFlag(DECORATION);
    const bool wasJamblessRail = object->GetFlag(JAMBLESSRAIL);
    if (services.quests && object->GetFlag(AVATAR))
    {
        for (const uint32_t quest : RemovalIdList(*object, QUESTIDLIST))
        {
            services.quests->RemoveQuest(quest);
        }
    }
    // The test against 0 keeps a kontor without an object from matching. The id is cleared before
    // UpdateOffers runs, so that the update no longer finds the removed object set.
    if (services.kontor && object->HasVariable<STDvector<String>>(KONTOR) &&
        services.kontor->GetObjectId() != 0 && services.kontor->GetObjectId() == id)
    {
        services.kontor->SetObjectId(0);
        services.kontor->ClearOffers();
        services.kontor->UpdateOffers(false, nullptr);
    }

    // From here on a lookup of the id finds nothing, which the steps below count on when they
    // judge waypoints, jambs and neighbours.
    manager.RemoveObject(id);

    if (wasDecoration)
    {
        RemovalForgetDecoration(id);
    }
    // Sent once the object is gone. Parts removed along the way pass through here in their own
    // calls, so each is announced under its own id.
    if (services.locationService && TestAppFlag(kLocationServiceRole))
    {
        LocationObjectMessage message;
        message.kind = LocationObjectMessage::Kind::ClientDestroyLocationObject;
        message.serverId = services.locationService->GetServerId();
        message.objectId = id;
        services.locationService->SendMessage(message, true, 0);
    }
    for (const uint32_t jamb : jambs)
    {
        RemovalTurnJamb(jamb);
    }
    // A neighbour that needs 2 links and had this object and one other now has 1, so it goes as
    // well, and its removal tests its own neighbours in turn. Ids already taken by such a chain
    // are not found and are skipped.
    for (const uint32_t linkedId : linked)
    {
        const GameObjectPtr other = manager.FindObject(linkedId);
        if (other && RemovalLinkedObjectMustGo(*other, wasJamblessRail))
        {
            RemoveObject(linkedId, sold, saleValue, recordUndo, swapValues);
        }
    }
    return true;
}

// Works by lookup, so it has an effect only while the manager can still find the object.
void ParkObjectRemover::OnObjectRemoved(uint32_t id)
{
    if (const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id))
    {
        AppGameObject::UnregisterFromSystems(object);
    }
}

// An indoor actor is counted at a building, which may have to be reached from a door or catwalk.
// Any other actor holds a place only while IsAnimationOfKind7 is true for it. Staff are passed
// over.
void ParkObjectRemover::ReleaseInteraction(GameObjectPtr actor)
{
    ActorActions* actors = PARKSERVICES().actors;
    if (!actor || !actors || actor->GetFlag(STAFF))
    {
        return;
    }
    const GameObjectPtr interactor = actors->GetInteractor(*actor);
    if (!interactor)
    {
        return;
    }
    if (actor->GetFlag(INDOOR))
    {
        if (interactor->GetFlag(DOOR))
        {
            RemovalDecrementInteractorCount(RemovalFirstLinked(interactor, BUILDING));
        }
        else if (interactor->GetFlag(CATWALK) && !interactor->GetFlag(BUILDING))
        {
            // A catwalk that is no building itself looks for one among its links and then among
            // those of its fence. If both fail, the null result is ignored by the decrement.
            GameObjectPtr building = RemovalFirstLinked(interactor, BUILDING);
            if (!building)
            {
                building = RemovalFirstLinked(RemovalFirstLinked(interactor, FENCE), BUILDING);
            }
            RemovalDecrementInteractorCount(building);
        }
        else
        {
            RemovalDecrementInteractorCount(interactor);
            RemovalReleaseMountNode(*actor, *interactor, true);
            // The actor counts at the interactor and at the interactor's parent, so both counters
            // drop.
            if (interactor->HasVariable<uint32_t>(PARENTID))
            {
                RemovalDecrementInteractorCount(
                    GAMEOBJECTMANAGER().FindObject(interactor->GetVariable<uint32_t>(PARENTID)));
            }
        }
        return;
    }
    if (actors->IsAnimationOfKind7(*actor))
    {
        RemovalDecrementInteractorCount(interactor);
        // With false, an interactor lacking either mount list keeps its waiting list untouched,
        // unlike in the indoor case.
        RemovalReleaseMountNode(*actor, *interactor, false);
        // Only an interactor still in animation 410 is sent to 110; one that has moved on to
        // another animation is not interrupted.
        if (interactor->HasVariable<AnimCode>(ANIMATION) &&
            interactor->GetVariable<AnimCode>(ANIMATION) == kRemovalMountedAnim)
        {
            actors->SetActorInteractorTarget(*interactor, kRemovalStandAnim);
        }
    }
}

// Lists are emptied without removing the objects they name. The writes are mostly unchecked, so a
// new reset needs a flag or a HasVariable test that vouches for its variable.
void ParkObjectRemover::ClearLocationState(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    GameObject& target = *object;
    const bool actor = target.GetFlag(ACTOR);
    if (actor && PARKSERVICES().actors)
    {
        // Stopped before the resets, so that the stop can still read the actor's targets and the
        // resets below have the last word.
        PARKSERVICES().actors->StopActor(target);
    }
    RemovalSet<GameInt>(target, CELL, -1);
    RemovalSet<cPosition>(target, POSITION, cPosition{});
    RemovalSet<uint32_t>(target, PARENTID, 0);
    if (target.GetFlag(RAILVEHICLE))
    {
        RemovalSet<uint32_t>(target, FRONTINTERACTOR, 0);
        RemovalSet<uint32_t>(target, BACKINTERACTOR, 0);
    }
    RemovalEmpty<uint32_t>(target, CHILDIDLIST);
    RemovalEmpty<uint32_t>(target, LIMBIDLIST);
    RemovalEmpty<uint32_t>(target, LINKEDOBJECTS);
    // Not every object has directions beside its links; where they exist they are emptied too, or
    // they would describe links that are gone.
    if (target.HasVariable<STDvector<bool>>(LINKEDDIRECTIONS))
    {
        RemovalEmpty<bool>(target, LINKEDDIRECTIONS);
    }
    if (actor)
    {
        RemovalClearActor(target);
    }
    // RemovalClearNeeds reads NEEDLIST without testing for it, so it is called only for the kinds
    // of object that have needs.
    if (target.GetFlag(ANIMAL) || target.GetFlag(VISITOR) || target.GetFlag(STAFF) ||
        target.GetFlag(VEHICLE))
    {
        RemovalClearNeeds(target);
    }
    if (target.GetFlag(ANIMAL))
    {
        RemovalResetCandidates<uint32_t>(target, LISTHERD, LISTHERDVALUE, LISTHERDPOS);
        RemovalResetCandidates<uint32_t>(target, LISTFENCE, LISTFENCEVALUE, LISTFENCEPOS);
    }
    if (target.GetFlag(VISITOR))
    {
        RemovalClearVisitor(target);
    }
    if (target.GetFlag(STAFF))
    {
        RemovalResetCandidates<uint32_t>(target, LISTWORKACTOR, LISTWORKACTORVALUE,
                                         LISTWORKACTORPOS);
        RemovalResetCandidates<GameInt>(target, LISTWORKCELL, LISTWORKCELLVALUE, LISTWORKCELLPOS);
    }
    if (target.GetFlag(INVENTORY))
    {
        // RemoveObject walks this list and removes what it names, so an old id left here could
        // later reach an item this object no longer holds.
        RemovalEmpty<uint32_t>(target, INVENTORYLIST);
    }
    if (target.GetFlag(ANIMALOWNER))
    {
        RemovalEmpty<uint32_t>(target, USERACTORLIST);
    }
    if (target.GetFlag(WAY))
    {
        RemovalEmpty<uint32_t>(target, WAYPOINTLIST);
    }
    if (target.GetFlag(WAYPOINT))
    {
        RemovalSet<uint32_t>(target, WAYPARENTID, 0);
    }
    if (target.GetFlag(AVATAR))
    {
        RemovalEmpty<uint32_t>(target, QUESTIDLIST);
    }
}
