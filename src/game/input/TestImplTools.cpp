// The developer tools that create, remove, rebuild or check game objects,
// search parameters and write reports to the console log.

#include "ai/AITime.h"
#include "app/events/EventData.h"
#include "core/ErrorImpl.h"
#include "core/MTRand.h"
#include "core/Rand15.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "core/files/UserFolders.h"
#include "core/records/DataImpl.h"
#include "engine/main/math/NiPoint3.h"
#include "game/input/PickingLink.h"
#include "game/input/TestImpl.h"
#include "game/input/developer/DeveloperGraphicsLink.h"
#include "game/input/developer/DeveloperWorldLink.h"
#include "game/input/developer/MusicLink.h"
#include "game/links/DeveloperStatesLink.h"
#include "game/links/GameServices.h"
#include "game/links/SceneLink.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ActorActions.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/FocusSystem.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>

namespace {
using IdList = STDvector<uint32_t>;

constexpr int32_t kSitAnimation = 129;
constexpr int32_t kRideAnimation = 411;
constexpr int32_t kRideAction = 39;
constexpr int32_t kRideTargetState = 22;
// Seats are numbered from 1, and CreateStageVisitors groups them three to a row, so 12 seats use
// its four row colours exactly. A larger number would index past that array.
constexpr int kTribuneSeats = 12;

// The line comes in as an argument because __LINE__ expands where it is written. Used in here, it
// would give the same line for every message.
ErrorImpl& TestLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\Test", line);
}

WString DecimalText(uint64_t value)
{
    return NarrowToWide(std::to_string(value));
}

void PrintList(const char* heading, const WStringList& list)
{
    // The # in the heading marks the place of the entry count. An empty list still prints its
    // heading.
    TestLog(__LINE__).Console(heading, static_cast<int64_t>(list.size()));
    for (const WString& entry : list)
    {
        TestLog(__LINE__).Console(entry);
    }
}

// A created object with a texture list takes one of its textures by its id,
// or -1 for its own.
void ChooseTextureByIdIfListed(GameObject& object)
{
    if (const auto* textures = object.FindVariableQuiet<STDvector<String>>(TEXTURELIST))
    {
        // One choice more than there are textures makes room for -1. With 3 textures there are 4
        // choices: id 10 gives 10 % 4 - 1 = 1, and id 8 gives -1. The cast to a signed type comes
        // before the subtraction, so a remainder of 0 becomes -1 and does not wrap.
        const auto choices = static_cast<uint32_t>(textures->size() + 1);
        object.GetVariable<int32_t>(TEXTUREINDEX) = static_cast<int32_t>(object.id % choices) - 1;
    }
}

// T is deduced from the argument, so the type the caller passes decides which type of variable is
// looked up. That is why callers write GameInt(0) where the variable is a GameInt. An object
// without the variable is left unchanged.
template <typename T> void SetIfPresent(GameObject& object, std::string_view name, const T& value)
{
    if (T* variable = object.FindVariableQuiet<T>(HashKeyCache::LookupOrAdd(name)))
    {
        *variable = value;
    }
}

template <typename T>
void SetWaypointValue(GameObject& first, GameObject& second, HashKey key, const T& value)
{
    // Each waypoint is looked up on its own, so one that lacks the variable does not keep the
    // other from being set.
    for (GameObject* waypoint : {&first, &second})
    {
        if (T* variable = waypoint->FindVariableQuiet<T>(key))
        {
            *variable = value;
        }
    }
}

// Whether the object's controller list names the controller.
bool HasController(const GameObject& object, std::string_view name)
{
    // An object without a controller list counts as not having the controller. The name has to
    // match an entry exactly.
    const auto* controllers = object.FindVariableQuiet<STDvector<String>>(CONTROLLER);
    return controllers &&
           std::find(controllers->begin(), controllers->end(), name) != controllers->end();
}
} // namespace

// The memory totals and the two dump files depend on different links, so either half still runs
// when the other's link is missing.
bool TestImpl::PrintStatistics(const EventData& /*event*/)
{
    GameServices& services = GAMESERVICES();
    const DeveloperGraphicsLink* graphics = services.developerGraphics;
    if (graphics)
    {
        const uint64_t objects = graphics->GetGraphicObjectTextureMemory();
        const uint64_t gui = graphics->GetGuiTextureMemory();
        const uint64_t renderFx = graphics->GetRenderTargetMemory();
        WString text = u"\n";
        text += u"Graphic Objects  : " + DecimalText(objects) + u" bytes\n";
        text += u"GUI Textures     : " + DecimalText(gui) + u" bytes\n";
        text += u"RenderFX Textures: " + DecimalText(renderFx) + u" bytes\n";
        text += u"Overall          : " + DecimalText(objects + gui + renderFx) + u" bytes\n";
        TestLog(__LINE__).Console(text);
    }
    if (DeveloperStatesLink* developer = services.developer)
    {
        const WString folder = GetFolderPath(kFolderLog, true);
        developer->DumpTextures(folder + u"statistics.log");
        developer->DumpMemory(folder + u"memory.log");
    }
    return false;
}

bool TestImpl::PrintAudioListInfo(const EventData& /*event*/)
{
    const MusicLink* music = GAMESERVICES().music;
    if (!music)
    {
        return false;
    }
    PrintList("Printing EnvironmentSoundList (# entries):", music->GetEnvironmentSoundList());
    PrintList("Printing MusicList (# entries):", music->GetMusicList());
    PrintList("Printing UnderWaterEnvironmentSoundList (# entries):",
              music->GetUnderWaterSoundList());
    return false;
}

// Scatters up to 100 objects over a square of 300 units around the picked ground point. Without a
// picked point nothing is created.
bool TestImpl::StressTest(const EventData& /*event*/)
{
    GameServices& services = GAMESERVICES();
    NiPoint3 ground;
    if (!services.picking || !services.picking->GetGroundPoint(ground))
    {
        return false;
    }
    MTRand& random = MTRAND();
    for (int i = 0; i < 100; ++i)
    {
        // Each pass starts from the picked point again, so the offsets do not add up. A draw of
        // 0.25 moves the object by 0.25 * 300 - 150 = -75; the height stays that of the picked
        // point.
        NiPoint3 position = ground;
        position.x += static_cast<float>(random.NextReal(1.0) * 300.0 - 150.0);
        position.y += static_cast<float>(random.NextReal(1.0) * 300.0 - 150.0);
        GameObjectPtr staff = AppGameObject::CreateObject(
            u"garbageman2", u"staff", position, AppGameObject::kDefaultRotation, false, 0, 0, 0);
        // Without the world link the created objects still stay in the game; they only miss these
        // two steps.
        if (staff && services.developerWorld)
        {
            services.developerWorld->TriggerEmitter(*staff);
            services.developerWorld->RefreshObjectPosition(*staff);
        }
    }
    return false;
}

// Rebuilds every registered object from its data record while the game runs. State that the
// records do not carry, namely inventories, user actor lists and the avatar's ride, is saved first
// and put back once all the objects are rebuilt.
bool TestImpl::Reload(const EventData& /*event*/)
{
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    const UserManagerLink* users = PARKSERVICES().users;
    const ActorActions* actors = PARKSERVICES().actors;
    DeveloperWorldLink* world = GAMESERVICES().developerWorld;
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    AnimCode riding = ANIM_NONE;
    uint32_t ridden = 0;
    // The ride has to be read here, because the avatar is among the objects whose variables are
    // cleared below. If there is no ride, riding stays ANIM_NONE and the step that restores it is
    // skipped.
    if (avatar && actors && actors->IsAnimationOfKind7(*avatar))
    {
        riding = avatar->GetVariable<AnimCode>(ANIMATION);
        ridden = avatar->GetVariable<uint32_t>(INTERACTORID);
    }

    // Both maps hold copies of the lists under the owner's id. The pointers found in the loop lead
    // into the variables that the rebuild clears, so they could not be used afterwards.
    std::map<uint32_t, IdList> inventories;
    std::map<uint32_t, IdList> actorLists;
    // Rebuilding may register objects; walk a copy of the ids.
    std::vector<uint32_t> ids;
    for (const auto& [id, object] : manager.GetObjects())
    {
        ids.push_back(id);
    }
    for (const uint32_t id : ids)
    {
        // The id is looked up again on each pass, as rebuilding an earlier object may have removed
        // this one.
        GameObjectPtr object = manager.FindObject(id);
        if (!object)
        {
            continue;
        }
        if (const IdList* items = object->FindVariableQuiet<IdList>(INVENTORYLIST))
        {
            inventories[id] = *items;
        }
        if (const IdList* list = object->FindVariableQuiet<IdList>(USERACTORLIST))
        {
            actorLists[id] = *list;
        }
        // The flag is remembered before the variables are cleared. An active object is taken out
        // of play for the rebuild and activated again afterwards; an inactive one stays inactive.
        const bool active = object->GetFlag(ACTIVE);
        if (active)
        {
            AppGameObject::DeactivateObject(object, false);
        }
        // The order matters: the old variables go first, then the record fills the object anew,
        // and the morph state is applied to the new values. Clearing later would throw away what
        // the record had just supplied.
        object->ClearVariableKeys();
        DATA().CopyRecordToObject(object->recordName, *object, object->folderName);
        object->ApplyMorphState();
        if (active)
        {
            AppGameObject::ActivateObject(object, false);
        }
    }
    // Runs after the whole rebuild, so owner and item both have their new variables by now. Items
    // go back through the inventory link one at a time instead of by writing the saved list.
    if (InventoryLink* inventory = PARKSERVICES().inventory)
    {
        for (const auto& [owner, items] : inventories)
        {
            for (const uint32_t item : items)
            {
                const GameObjectPtr object = manager.FindObject(item);
                if (!object)
                {
                    continue;
                }
                inventory->AddItem(owner, item, 1);
                // Only items that are active after the rebuild are equipped again; the others are
                // just put back into the inventory.
                if (object->GetFlag(ACTIVE))
                {
                    inventory->EquipItem(owner, item, 0, true, false, true);
                }
            }
        }
    }
    // These lists are written back whole. An owner that no longer exists, or whose record no
    // longer has the variable, is skipped.
    for (const auto& [owner, list] : actorLists)
    {
        if (const GameObjectPtr object = manager.FindObject(owner))
        {
            SetIfPresent(*object, "useractorlist", list);
        }
    }
    if (world)
    {
        world->LoadExteriorArea();
    }
    // With no ride saved, ridden is 0, and the test of riding below stops the step whatever this
    // lookup returns. A riding value other than ANIM_NONE also means that avatar is set, so it can
    // be dereferenced.
    const GameObjectPtr interactor = manager.FindObject(ridden);
    if (riding != ANIM_NONE && interactor && actors && world)
    {
        PARKSERVICES().actors->SetActorInteractor(*avatar, *interactor);
        SetIfPresent(*avatar, "animation", riding);
        SetIfPresent(*avatar, "targetanim", riding);
        world->SetTargetState(*interactor, kRideTargetState);
    }
    // The master camera is chosen only when no camera is current after the reload; a camera still
    // in use is kept.
    if (world && !world->HasCurrentCamera() && GAMESERVICES().scene)
    {
        GAMESERVICES().scene->SetCamera(u"master");
    }
    return false;
}

// Fills the seats of every tribune with spectators. The tribune's own variables decide which
// records may sit on a seat and how each row is shaded, and its model nodes give the places. A
// seat that yields no visitor is passed over and the rest are still filled.
bool TestImpl::CreateStageVisitors(const EventData& /*event*/)
{
    DeveloperWorldLink* world = GAMESERVICES().developerWorld;
    ActorActions* actors = PARKSERVICES().actors;
    if (!world)
    {
        return false;
    }
    Rand15& random = RAND15();
    // Seeding from the game time's count ties the choice of visitors to the moment of the call.
    random.Seed(static_cast<uint32_t>(AITIME().GetCount()));
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    IdList tribunes;
    manager.CollectObjectIdsByName(tribunes, u"stage\\equipment", u"tribuneseat");
    for (const uint32_t tribuneId : tribunes)
    {
        const GameObjectPtr tribune = manager.FindObject(tribuneId);
        if (!tribune)
        {
            continue;
        }
        NiColorA rows[4];
        for (int row = 0; row < 4; ++row)
        {
            const std::string name = "speccolrow" + std::to_string(row + 1);
            const float* shade = tribune->FindVariableQuiet<float>(HashKeyCache::LookupOrAdd(name));
            // A row's shade is a single number used for red, green and blue alike, so 0.6 gives
            // the grey (0.6, 0.6, 0.6). A row without the variable stays white.
            rows[row] =
                shade ? NiColorA(*shade, *shade, *shade, 1.0f) : NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
        }
        for (int seat = 1; seat <= kTribuneSeats; ++seat)
        {
            const std::string node = "seat" + std::to_string(seat);
            // The key is built from the node name: seat 4 reads its candidates from
            // "speclistseat4".
            const auto* records = tribune->FindVariableQuiet<STDvector<String>>(
                HashKeyCache::LookupOrAdd("speclist" + node));
            NiPoint3 position;
            float heading = 0.0f;
            // A tribune model with fewer seat nodes than kTribuneSeats just leaves out the numbers
            // it lacks.
            if (!world->GetNodeFrame(*tribune, node, position, heading))
            {
                continue;
            }
            WString record = u"woman";
            if (records && !records->empty())
            {
                // The remainder keeps the draw inside the list: a draw of 17 with 5 records takes
                // index 2. A record listed twice is twice as likely.
                record = NarrowToWide((*records)[random.Next() % records->size()]);
            }
            // The entry "none" keeps a seat free, so a list of "woman" and "none" leaves about
            // half of such seats empty. A seat without a list falls back to "woman" and is never
            // left free this way.
            if (record == u"none")
            {
                continue;
            }
            GameObjectPtr visitor = AppGameObject::CreateObject(record, u"spectator", position,
                                                                heading, false, 0, 0, 0);
            if (!visitor)
            {
                continue;
            }
            ChooseTextureByIdIfListed(*visitor);
            if (actors)
            {
                actors->SetActorInteractorTarget(*visitor, kSitAnimation);
            }
            // Integer division turns the seat into its row: seats 1 to 3 give 0, seat 7 gives (7 -
            // 1) / 3 = 2, and seat 12 gives 3, the last row.
            SetIfPresent(*visitor, "colorfortexset0", rows[(seat - 1) / 3]);
            // Comes after the texture index and the row colour, so both are in place when the
            // morph state is applied.
            visitor->ApplyMorphState();
            TestLog(__LINE__).Console("created visitor on tribune # at node #", tribune->id,
                                      node.c_str());
        }
    }
    return false;
}

bool TestImpl::DeleteStageVisitors(const EventData& /*event*/)
{
    std::vector<uint32_t> spectators;
    for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
    {
        // The folder alone decides, so spectators that CreateStageVisitors did not create are
        // removed as well.
        if (object && object->folderName == u"spectator")
        {
            spectators.push_back(id);
        }
    }
    // Removal waits until the ids are gathered, because taking objects out of the map during the
    // walk over it would disturb the iteration.
    for (const uint32_t id : spectators)
    {
        AppGameObject::RemoveObject(id, false, 0, false);
    }
    return false;
}

// Creates one visitor of a current target group and sends it straight into the focused ride,
// entertainment or vehicle. If the visitor cannot be placed it is removed again, so a failed
// attempt leaves no stray visitor behind.
bool TestImpl::FillServiceWithVisitor(const EventData& /*event*/)
{
    DeveloperWorldLink* world = GAMESERVICES().developerWorld;
    const GameObjectPtr service = GetFocusedObject();
    if (!world || !service ||
        !(service->GetFlag(RIDE) || service->GetFlag(ENTERTAINMENT) || service->GetFlag(VEHICLE)))
    {
        return false;
    }
    const std::vector<GameObjectPtr> groups = world->GetTargetGroups();
    const uint32_t interval = world->GetControllerUpdateInterval();
    // Both tests guard the arithmetic below: the interval is a divisor, and the number of groups
    // is the right side of a remainder.
    if (groups.empty() || interval == 0)
    {
        return false;
    }
    // The group changes with game time, once per interval, and starts over after the last one.
    // With a count of 5000, an interval of 100 and 7 groups, 50 % 7 selects group 1.
    const GameObjectPtr& group =
        groups[static_cast<size_t>(AITIME().GetCount() / interval) % groups.size()];
    const auto* targets =
        group ? group->FindVariableQuiet<STDvector<String>>(MARKETINGTARGET) : nullptr;
    if (!targets || targets->empty())
    {
        return false;
    }
    // The bound is the last index, so 4 targets pass 3. The test for an empty list above keeps
    // size() - 1 from wrapping around.
    const WString target =
        NarrowToWide((*targets)[MTRAND().NextUpTo(static_cast<uint32_t>(targets->size() - 1))]);
    WString record;
    WString folder;
    SplitPath(record, target, folder);
    // A target may name its folder in front of the record; one without a folder is taken from
    // "visitor".
    if (folder.empty())
    {
        folder = u"visitor";
    }
    const NiPoint3 position = service->GetVariable<NiPoint3>(TRANSLATION);
    const float heading = service->GetVariable<NiPoint3>(ROTATION).z;
    GameObjectPtr visitor =
        AppGameObject::CreateObject(record, folder, position, heading, true, 0, 0, 0);
    if (!visitor)
    {
        return false;
    }
    // A visitor that already has a texture index keeps it.
    if (!visitor->HasVariable<int32_t>(TEXTUREINDEX))
    {
        ChooseTextureByIdIfListed(*visitor);
    }
    // Stays false for a visitor without the "visitorai" controller, which therefore ends in the
    // removal below.
    bool placed = false;
    if (HasController(*visitor, "visitorai"))
    {
        if (service->GetFlag(BUILDING))
        {
            placed = world->SendIntoBuilding(*visitor, *service);
            // The indoor mark and the building's count follow only a successful entry, so a
            // refused visitor is not counted.
            if (placed)
            {
                SetIfPresent(*visitor, "indoor", true);
                if (int32_t* count = service->FindVariableQuiet<int32_t>(INTERACTORCOUNT))
                {
                    ++*count;
                }
            }
        }
        else
        {
            placed = world->UseObject(*visitor, *service);
            // Second attempt, for mountable ride vehicles that refused the ordinary use. The calls
            // run from left to right and stop at the first failure, so the ride is accepted only
            // after its action was queued, and the animation is set only after both.
            if (!placed && service->GetFlag(VEHICLE) && service->GetFlag(MOUNTABLE) &&
                service->GetFlag(RIDE) && world->QueueAction(*visitor, *service, kRideAction) &&
                world->AcceptRide(*visitor, *service))
            {
                world->SetActorTarget(*visitor, *service, kRideAnimation);
                placed = true;
            }
        }
    }
    if (!placed)
    {
        AppGameObject::RemoveObject(visitor->id, false, 0, false);
    }
    return false;
}

// Tries combinations of radius, angle, section length and turn ratio on two waypoints and logs
// those whose computed path turns by the wanted angle. That is 48 radii, 11 angles and 21 section
// lengths with nearly 40 ratios each, over 400,000 trials, all within this one call.
bool TestImpl::FindSmoothPathConstants(const EventData& /*event*/)
{
    DeveloperWorldLink* world = GAMESERVICES().developerWorld;
    if (!world)
    {
        return false;
    }
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    const uint32_t way = world->CreateWay(u"pathway");
    const GameObjectPtr first = manager.FindObject(world->CreateWaypoint(way, NiPoint3()));
    const GameObjectPtr second = manager.FindObject(world->CreateWaypoint(way, NiPoint3()));
    if (!first || !second)
    {
        return false;
    }
    const float quarterTurn = std::numbers::pi_v<float> / 2.0f;
    for (int32_t radius = 300; radius < 1500; radius += 25)
    {
        SetWaypointValue(*first, *second, WAYPOINTCIRCLERADIUS, static_cast<float>(radius));
        SetWaypointValue(*first, *second, WAYPOINTCIRCLECENTER, NiPoint3(3200.0f, 3200.0f, 0.0f));
        TestLog(__LINE__).Console("Checking radius: #", radius);
        for (int32_t angle = 15; angle < 180; angle += 15)
        {
            // The first waypoint stays at angle 0 while the second moves along the circle, so
            // angle is also the arc between them.
            SetIfPresent(*first, "waypointcircleangle", GameInt(0));
            SetIfPresent(*second, "waypointcircleangle", GameInt(angle));
            TestLog(__LINE__).Console("Checking angle: #", angle);
            for (int32_t step = 15; step <= 35; ++step)
            {
                SetWaypointValue(*first, *second, WAYPOINTCIRCLEPATHSECTIONLENGTH, GameInt(step));
                TestLog(__LINE__).Console("Checking stepsize: #", step);
                // A float advanced by repeated addition, compared in double.
                for (float ratio = 0.01f; static_cast<double>(ratio) < 0.2; ratio += 0.005f)
                {
                    SetWaypointValue(*first, *second, WAYPOINTCIRCLEPATHTURNRATIO, ratio);
                    // Both paths are computed anew for each trial, after all its values are set;
                    // the rotation read below would otherwise belong to the trial before.
                    world->RecomputeCirclePath(*first);
                    world->RecomputeCirclePath(*second);
                    const float turn = second->GetVariable<NiPoint3>(ROTATION).z;
                    // The expected heading is the angle on the circle plus a quarter turn, the
                    // direction of the tangent. For 90 degrees that is 1.571 + 1.571 = 3.142, and
                    // headings from about 3.092 to 3.192 pass. The difference is not wrapped at a
                    // full turn.
                    if (std::fabs(turn - (DegreesToRadians(angle) + quarterTurn)) <= 0.05f)
                    {
                        TestLog(__LINE__).Console("Found valid parameters: Angle[#], Radius[#], "
                                                  "Stepsize[#], TurnRatio[#]",
                                                  angle, radius, step, ratio);
                    }
                }
            }
        }
    }
    return false;
}

// Removes graphic attachments that nothing owns: they have no parent id, and no object names them
// in its child, limb, layer or inventory list. It returns true whether or not it found one.
bool TestImpl::CheckForInvalidAttachments()
{
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    const ObjectSubordinator& subordinator = OBJECTSUBORDINATOR();
    std::vector<uint32_t> attached;
    std::set<uint32_t> listed;
    for (const auto& [id, object] : manager.GetObjects())
    {
        if (!object)
        {
            continue;
        }
        const uint32_t* parent = object->FindVariableQuiet<uint32_t>(PARENTID);
        // A missing parent variable and a parent id of 0 both mean no parent. Such an object is
        // only a candidate until the lists of all objects are known.
        if (subordinator.HasGraphicAttachment(object) && (!parent || *parent == 0))
        {
            attached.push_back(id);
        }
        for (const HashKey& key : {CHILDIDLIST, LIMBIDLIST, LAYERIDLIST, INVENTORYLIST})
        {
            if (const IdList* ids = object->FindVariableQuiet<IdList>(key))
            {
                listed.insert(ids->begin(), ids->end());
            }
        }
    }
    int32_t orphans = 0;
    // Needs the complete first pass, since an object visited late may list one visited early.
    // Working from the gathered ids also keeps the removal out of the walk over the object map.
    for (const uint32_t id : attached)
    {
        if (listed.contains(id))
        {
            continue;
        }
        // Counted before the lookup, so the total includes ids whose object could no longer be
        // found.
        ++orphans;
        const GameObjectPtr object = manager.FindObject(id);
        if (!object)
        {
            TestLog(__LINE__).Console(
                "TestImpl::CheckForInvalidAttachments - could not get gameobject with id: #", id);
            continue;
        }
        const uint32_t* parent = object->FindVariableQuiet<uint32_t>(PARENTID);
        TestLog(__LINE__).Console("TestImpl::CheckForInvalidAttachments - Name: # Folder: #",
                                  object->recordName, object->folderName);
        TestLog(__LINE__).Console("TestImpl::CheckForInvalidAttachments - InstanceId: #", id);
        TestLog(__LINE__).Console("TestImpl::CheckForInvalidAttachments - ParentId: # ",
                                  parent ? *parent : 0u);
        AppGameObject::RemoveObject(id, false, 0, false);
    }
    if (orphans > 0)
    {
        TestLog(__LINE__).Console(
            "TestImpl::CheckForInvalidAttachments - number of attachments without parent: #",
            orphans);
    }
    return true;
}
