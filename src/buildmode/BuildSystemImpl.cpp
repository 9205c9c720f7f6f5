// The object in hand: choosing, following the pointer, turning and placing.

#include "buildmode/BuildSystemImpl.h"

#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "buildmode/BuildAccounts.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildModeToolsLink.h"
#include "buildmode/controllers/CPathControllerSet.h"
#include "buildmode/tools/CBuildToolsImpl.h"
#include "core/ApplicationFlags.h"
#include "core/KeyNames.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "core/files/FolderRelations.h"
#include "economy/SelectionChecks.h"
#include "engine/main/math/NiColorA.h"
#include "objects/AnimCode.h"
#include "objects/Config.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ActorActions.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/InventoryLink.h"
#include "park/online/ClientLocationManagerLink.h"
#include "park/online/LocationObjectMessage.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/AudioSystemLink.h"
#include "park/ui/GraphicSystem.h"
#include "park/world/AppTerrainLink.h"
#include "park/world/TerraformSystemLink.h"
#include "park/world/UndoSystemLink.h"
#include "park/world/WaterQueries.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The creation rules may remove a copy they refuse: while suspended, that is no undo step.
void SuspendUndo(bool suspended)
{
    if (UndoSystemLink* undo = PARKSERVICES().undo)
    {
        undo->SuspendRecording(suspended);
    }
}

// Truncating integer snap of one coordinate, with the offset of aligned objects.
float HandSnapAxis(float value, int32_t interval, int32_t offset)
{
    // Adding half an interval before the integer division rounds to the nearest grid line. With
    // interval 50 and offset 0, 130 gives 155 / 50 = 3, so 150; with offset 25 it gives 130 / 50 =
    // 2, so 100 + 25 = 125.
    return float((int32_t(value - float(offset)) + interval / 2) / interval * interval + offset);
}

} // namespace

// A missing configuration is no failure: the members keep their present values. With one, an
// absent interval becomes 50, while the other settings fall back to what the members already hold.
bool BuildSystemImpl::Initialize()
{
    Config config(u"buildsystem", u".");
    if (!config.GetObject())
    {
        return true;
    }
    bool found = false;
    m_gridSnapInterval = config.Get<float>("gridsnapinterval", found, 50.0f);
    m_moveThreshold = config.Get<uint32_t>("mousemovethreshold", found, m_moveThreshold);
    m_moveSpecialDelay = config.Get<uint32_t>("mousemovespecialdelay", found, m_moveSpecialDelay);
    m_gridSnapDefault = config.Get<bool>("gridsnapdefaultactive", found, m_gridSnapDefault);
    // The terraforming starts with the same snap setting as the objects; its slot must be filled
    // before this runs.
    if (TerraformSystemLink* terraform = PARKSERVICES().terraform)
    {
        terraform->SetGridSnap(m_gridSnapDefault);
    }
    return true;
}

// Moves the point in place to the grid. Objects at least one interval wide are shifted so that
// their edges, not their centres, meet the grid lines.
void BuildSystemImpl::SnapToGrid(float interval, bool forceAligned,
                                 const std::optional<NiPoint3>& halfExtents, NiPoint3& point)
{
    // The interval is cut to a whole number, so anything below 1 leaves the point alone instead of
    // dividing by zero. Coordinates that are not finite have no defined integer conversion and are
    // left alone too.
    const int32_t i = int32_t(interval);
    if (i <= 0 || !std::isfinite(point.x) || !std::isfinite(point.y))
    {
        return;
    }
    // The shorter full side decides: with interval 50, half extents of 60 by 20 give 40 and snap
    // by the centre, 60 by 25 give 50 and snap by the edges.
    const bool aligned =
        forceAligned ||
        (halfExtents && 2.0f * std::min(halfExtents->x, halfExtents->y) >= float(i));
    if (aligned && halfExtents)
    {
        // Half the width of the cells the object touches, counted upwards. A half extent of 60 on
        // a grid of 50 is 120 wide, takes 3 cells and gives 75, so the centre lies in the middle
        // of the three cells.
        const auto offset = [i](float half) {
            const int32_t size = 2 * int32_t(half);
            const int32_t cells = size / i + (size % i != 0 ? 1 : 0);
            return int32_t(float(i) * float(cells) * 0.5f);
        };
        point.x = HandSnapAxis(point.x, i, offset(halfExtents->x));
        point.y = HandSnapAxis(point.y, i, offset(halfExtents->y));
    }
    else
    {
        point.x = HandSnapAxis(point.x, i, 0);
        point.y = HandSnapAxis(point.y, i, 0);
    }
    // The ground height at the snapped place replaces the z that came in, including any lift the
    // caller added; where the terrain gives no height, the old z stays.
    float height = point.z;
    if (TERRAIN().GetHeightAndNormal(point.x, point.y, false, height, nullptr))
    {
        point.z = height;
    }
}

// The default setting counts for objects without the flag as well, so it cannot be switched off
// for a single object.
bool BuildSystemImpl::IsGridSnapped(const GameObject& object) const
{
    return object.GetFlag(GRIDSNAP) || m_gridSnapDefault;
}

void BuildSystemImpl::RotateInHand(float angle)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(m_objectInHand);
    if (!object || !std::isfinite(angle))
    {
        return;
    }
    float heading = 0.0f;
    if (IsGridSnapped(*object))
    {
        // The unsnapped angle is summed up separately, so that turns smaller than a step are not
        // lost. Turns of 10 degrees show 0 after the second (20) and 45 after the third (30). fmod
        // keeps the sign, hence the lift of negative results back into one full turn.
        m_handHeading = std::fmod(m_handHeading + angle, 2.0f * Pi);
        if (m_handHeading < 0.0f)
        {
            m_handHeading += 2.0f * Pi;
        }
        const float step = Pi / 4.0f;
        heading = std::floor(m_handHeading / step + 0.5f) * step;
    }
    else
    {
        // Without snapping there is no separate sum: the turn adds to the heading the object has
        // now.
        heading = object->GetVariable<NiPoint3>(ROTATION).z + angle;
    }
    // A heading of 0 is applied too: turning back to the start must show.
    COLLISIONSYSTEM().SetObstacleRotation(object, heading);
    // Updating at the place where it already stands checks the turned object again and shows the
    // new result.
    UpdateInHand(object, object->GetVariable<NiPoint3>(TRANSLATION));
}

// For tool kinds the result is true even when no tools are installed; otherwise it tells whether
// the object may be placed at the point. A carried actor moves only when nothing is in hand.
bool BuildSystemImpl::MoveInHand(const NiPoint3& groundPoint)
{
    if (CBuildToolsImpl::IsToolKind(m_toolName))
    {
        // The tool's cursor object or brush follows; a running stroke takes the move.
        if (BuildModeToolsLink* tools = BUILDMODESERVICES().tools)
        {
            tools->MoveCursorObject(m_objectInHand, groundPoint, GameObjectPtr());
        }
        return true;
    }
    const GameObjectPtr object =
        GAMEOBJECTMANAGER().FindObject(m_objectInHand ? m_objectInHand : m_carriedActor);
    return object && UpdateInHand(object, groundPoint);
}

// Settles the height first, then the grid, then moves the object and what follows it, and checks
// last. The result tells whether the place is free; a refused object still stays at the new point.
bool BuildSystemImpl::UpdateInHand(const GameObjectPtr& object, NiPoint3 point)
{
    if (!object)
    {
        return false;
    }
    const WaterQueries* water = PARKSERVICES().water;
    const float depth =
        water ? water->GetWaterDepth(point.x, point.y, object->GetFlag(OBSTACLE)) : 0.0f;
    // Only while following the pointer does an actor hang 100 above the ground or the water
    // surface; in the other modes the given height is kept.
    if (object->GetFlag(ACTOR) && !object->GetFlag(WAYPOINT))
    {
        if (m_pointerMode == kFollowMode)
        {
            point.z += depth + 100.0f;
        }
    }
    else if (const float* swim = object->FindVariableQuiet<float>(SWIMDEPTH))
    {
        // A swimmer sinks no deeper than its own depth: with water 80 deep and a SWIMDEPTH of 30
        // it is raised by 50. In shallower water it stands on the ground.
        if (m_pointerMode != kRotateMode && *swim < depth)
        {
            point.z += depth - *swim;
        }
    }
    else if (object->HasVariable<NiPoint3>(STANDSPACE))
    {
        // The ground under its stand space at the new point gives the height and the tilt
        // (not the ground where the object was).
        NiPoint3& rotation = object->GetVariable<NiPoint3>(ROTATION);
        point.z =
            COLLISIONSYSTEM().GetGroundPoseAt(object, point, rotation.z, rotation.y, rotation.x);
    }
    point.z += m_heightOffset;
    if (const float* deepness = object->FindVariableQuiet<float>(DEEPNESS))
    {
        point.z -= *deepness;
    }
    // Turning never snaps the position, since a changing footprint would make the object jump
    // sideways under the pointer. Water sources snap whatever the grid setting.
    if (m_pointerMode != kRotateMode && (object->GetFlag(WATERSOURCE) || IsGridSnapped(*object)))
    {
        const float* interval = object->FindVariableQuiet<float>(GRIDSNAPINTERVAL);
        std::optional<NiPoint3> half;
        if (const NiPoint3* dimension = object->FindVariableQuiet<NiPoint3>(DIMENSION))
        {
            // An object with a collision radius uses its dimensions unturned, as its heading does
            // not matter to a round shape.
            if (object->HasVariable<float>(COLLISIONRADIUS))
            {
                half = *dimension;
            }
            else
            {
                const float a = object->GetVariable<NiPoint3>(ROTATION).z;
                const float c = std::cos(a);
                const float s = std::sin(a);
                // At a quarter turn the sides swap: 100 by 50 becomes about 50 by 100. The added
                // 0.05 makes up for rounding in the sine and cosine, since SnapToGrid truncates
                // and would take 49.999 for 49.
                half = NiPoint3(std::fabs(c * dimension->x + s * dimension->y) + 0.05f,
                                std::fabs(-s * dimension->x + c * dimension->y) + 0.05f, 0.0f);
            }
        }
        SnapToGrid(interval ? *interval : m_gridSnapInterval, false, half, point);
    }
    // The object has to stand at the new point before CheckPlacement runs, because that call is
    // given no position of its own.
    COLLISIONSYSTEM().PlaceObjectAt(object, point.x, point.y, point.z);
    ActorActions* actions = PARKSERVICES().actors;
    if (actions && object->GetFlag(STAFF))
    {
        // The member or work area linked to a staff object follows it.
        actions->RefreshObjectPosition(*object);
    }
    AppTerrainLink* terrain = PARKSERVICES().appTerrain;
    if (terrain && HasInfluenceArea(*object))
    {
        // The area follows the object in hand; as a preview it counts in no sum.
        terrain->ClampInfluenceOffset(*object, true);
        terrain->UpdateInfluenceArea(*object, true);
    }
    const bool free = CheckPlacement(object, nullptr);
    ShowPlacementState(free, object);
    return free;
}

// Without an object only the pointer's texture changes. Otherwise the object and all its
// subordinates are tinted, white when free and red when refused, so that the whole tree shows one
// state.
void BuildSystemImpl::ShowPlacementState(bool free, const GameObjectPtr& object)
{
    const std::u16string_view texture = free ? u"mfree" : u"mlocked";
    BuildFocusLink* focus = BUILDMODESERVICES().focus;
    if (!object)
    {
        if (focus)
        {
            focus->SetFocusTexture(texture, false);
        }
        return;
    }
    const NiColorA colour =
        free ? NiColorA(1.0f, 1.0f, 1.0f, 1.0f) : NiColorA(1.0f, 0.0f, 0.0f, 1.0f);
    ObjectSubordinator::IdSet ids;
    OBJECTSUBORDINATOR().CollectSubordinateIds(object, ids);
    ids.insert(object->id);
    // Parts whose id no longer leads to an object, or that have no such colour, are passed over.
    for (const uint32_t id : ids)
    {
        if (const GameObjectPtr part = GAMEOBJECTMANAGER().FindObject(id))
        {
            if (NiColorA* value = part->FindVariableQuiet<NiColorA>(COLORFORTEXSET0))
            {
                *value = colour;
            }
        }
    }
    if (focus)
    {
        focus->SetFocusTexture(texture, IsNonCollidingObject(object));
    }
    object->UpdateBoundingSphereCenter();
}

void BuildSystemImpl::SetBuildFolder(const WString& folder)
{
    if (BuildFocusLink* focus = BUILDMODESERVICES().focus)
    {
        focus->ClearFocus();
    }
    DiscardInHand(0);
    CancelPathStroke();
    // Set only after the discard, which empties m_buildFolder when the object in hand came from
    // the inventory.
    m_buildFolder = folder;
    m_toolName.clear();
}

// The height at which a new animal starts above the ground, 0 for other build folders. It uses the
// same water depth plus 100 as UpdateInHand does for actors that follow the pointer, so the two
// must change together. The folder names are compared without regard to case.
float BuildSystemImpl::AnimalLift(const NiPoint3& point, bool obstacle) const
{
    if (ToLowerAscii(m_buildFolder) != ToLowerAscii(GetGuiRelation(u"animal")))
    {
        return 0.0f;
    }
    const WaterQueries* water = PARKSERVICES().water;
    return (water ? water->GetWaterDepth(point.x, point.y, obstacle) : 0.0f) + 100.0f;
}

void BuildSystemImpl::CancelPathStroke() const
{
    const BuildModeToolsLink* tools = BUILDMODESERVICES().tools;
    if (CPathControllerSet* controllers = tools ? tools->GetControllerSet() : nullptr)
    {
        controllers->Cancel();
    }
}

// Turns a record of the current build folder into the tool or object in hand. False means that
// nothing could be started; true does not promise an object, since a tool may keep none and a
// waypoint without a way is dropped again. An unknown record is refused before anything changes.
bool BuildSystemImpl::StartPlacing(const WString& record, uint32_t wayParent)
{
    Config config(record, m_buildFolder);
    if (m_buildFolder.empty() || !config.GetObject())
    {
        return false;
    }
    // What the previous choice left running ends here, before the new one takes over: its area
    // display, its path stroke and its open undo step.
    ShowGroundLayer(BuildGroundViewLink::kInfluenceLayer);
    StopAreaVisualisation();
    CancelPathStroke();
    CommitUndo();
    // A record that names a build tool ends here: the tool makes its own cursor object, and none
    // of the placing below applies.
    if (config.HasVariable<String>("buildtool"))
    {
        bool found = false;
        const String tool = config.Get<String>("buildtool", found, String());
        if (!found)
        {
            m_toolName.clear();
            return false;
        }
        m_toolName = NarrowToWide(tool);
        // A tool has no influence of its own: the display of the last object goes.
        if (AppTerrainLink* terrain = PARKSERVICES().appTerrain)
        {
            terrain->ResetInfluenceOverlay(nullptr);
        }
        BuildModeToolsLink* tools = BUILDMODESERVICES().tools;
        m_objectInHand = tools ? tools->SelectTool(record, m_toolName, m_buildFolder) : 0;
        return true;
    }
    NiPoint3 point;
    bool found = false;
    // Outside a turn the item has no object yet: its record's flag is the one the new object
    // will carry, so that it does not jump at its first move.
    bool obstacle =
        config.HasVariable<bool>("obstacle") && config.Get<bool>("obstacle", found, false);
    const BuildPickLink* picks = BUILDMODESERVICES().picks;
    // A choice made during a turn appears where the object in hand stands, not under the pointer,
    // and takes over its obstacle flag for the water depth.
    if (m_pointerMode == kRotateMode)
    {
        const GameObjectPtr inHand = GAMEOBJECTMANAGER().FindObject(m_objectInHand);
        if (!inHand)
        {
            return false;
        }
        point = inHand->GetVariable<NiPoint3>(TRANSLATION);
        obstacle = inHand->GetFlag(OBSTACLE);
    }
    else if (!picks || !picks->GetLastGroundPoint(point))
    {
        return false;
    }
    point.z += AnimalLift(point, obstacle) + m_heightOffset;
    const int64_t ticksPerDay = AppGameObject::GetServices().ticksPerDay;
    // Widened to 64 bits before the multiplication, so that a high age does not overflow. Records
    // without a default age start at 0.
    const int64_t lifeCount =
        config.HasVariable<int32_t>("defaultage")
            ? int64_t(config.Get<int32_t>("defaultage", found, 0)) * 360 * ticksPerDay
            : 0;
    // Here and for the direction keys below the presence of the key counts, not its value.
    const bool gridSnap = config.HasVariable<bool>("gridsnap") || m_gridSnapDefault;
    if (config.HasVariable<bool>("watersource") || gridSnap)
    {
        const float interval = config.HasVariable<float>("gridsnapinterval")
                                   ? config.Get<float>("gridsnapinterval", found, 50.0f)
                                   : m_gridSnapInterval;
        // The record holds full sizes, SnapToGrid wants half extents. They are not turned, because
        // the heading is worked out only afterwards.
        std::optional<NiPoint3> half;
        if (config.HasVariable<NiPoint3>("size"))
        {
            half = config.Get<NiPoint3>("size", found, NiPoint3(2.0f, 2.0f, 2.0f)) * 0.5f;
        }
        SnapToGrid(interval, false, half, point);
    }
    float heading = 0.0f;
    NiPoint3 camera;
    if (picks && picks->GetCameraPosition(camera))
    {
        // Faces the camera, less 27 degrees, so that the object is seen slightly from the side. A
        // camera straight along positive y gives 90 - 27 = 63 degrees, which the grid rounding
        // below brings back to 90.
        heading = std::atan2(camera.y - point.y, camera.x - point.x) - 0.3f * Pi / 2.0f;
    }
    if (config.HasVariable<bool>("randomdirection"))
    {
        heading = float(MTRAND().NextReal(2.0 * Pi));
    }
    // New objects start on quarter turns; RotateInHand later allows eighths.
    if (gridSnap)
    {
        heading = std::floor(heading / (Pi / 2.0f) + 0.5f) * (Pi / 2.0f);
    }
    // The side turn comes after the rounding and is itself a quarter, so a snapped heading stays
    // snapped. A record with both sides set gets no turn, as the two cancel out.
    if (!config.HasVariable<bool>("interactorfront"))
    {
        heading += config.HasVariable<bool>("interactorleft") ? Pi / 2.0f : 0.0f;
        heading -= config.HasVariable<bool>("interactorright") ? Pi / 2.0f : 0.0f;
    }
    m_objectInHand = CreateObjectTree(record, m_buildFolder, point, heading, lifeCount);
    m_handHeading = 0.0f;
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(m_objectInHand);
    if (!object)
    {
        m_objectInHand = 0;
        ShowPlacementState(false, nullptr);
        return false;
    }
    // Read back from the created object, so that the sum in RotateInHand starts from the heading
    // that is really shown.
    m_handHeading = object->GetVariable<NiPoint3>(ROTATION).z;
    if (object->GetFlag(WAYPOINT))
    {
        // A waypoint cannot exist without the way it belongs to, so it is removed at once. The
        // choice still counts as handled.
        if (wayParent == 0)
        {
            DiscardInHand(0);
            return true;
        }
        object->GetVariable<uint32_t>(WAYPARENTID) = wayParent;
    }
    DressInHand(object);
    ShowInfluence(object);
    HighlightObject(object, false, object->GetFlag(OBSTACLE), true);
    // Shown as free without a check; the first move replaces this with the real result.
    ShowPlacementState(true, object);
    return true;
}

// Gives the object in hand its look as a preview. It runs once for each object taken in hand,
// while copies placed from it are prepared by BringCopyToLife.
void BuildSystemImpl::DressInHand(const GameObjectPtr& object)
{
    ActorActions* actions = PARKSERVICES().actors;
    if (object->GetFlag(ACTOR))
    {
        // An actor in hand hangs from the pointer as a carried one does.
        if (AnimCode* animation = object->FindVariableQuiet<AnimCode>(ANIMATION))
        {
            *animation = ANIM_HANG;
        }
        if (actions)
        {
            actions->SetTargetAnimSequence(*object, ANIM_HANG);
        }
    }
    AppGameObject::ApplyRandomMorphState(object);
    if (object->GetFlag(STAFF) && actions)
    {
        actions->TriggerEmitter(*object);
        actions->RefreshObjectPosition(*object);
    }
    // A feeder is shown full; the same value is given to the copy's DECAY when it is placed.
    if (object->GetFlag(FEEDER))
    {
        for (const HashKey key : {DECAY, TIME})
        {
            if (float* value = object->FindVariableQuiet<float>(key))
            {
                *value = 1.0f;
            }
        }
    }
}

// Wraps PlaceInHand so that a rail asked for during the placement starts only once the placement
// is over. A nested call goes straight through and leaves the flag and the waiting rail to the
// outermost one.
bool BuildSystemImpl::Place(const GameObjectPtr& target)
{
    if (m_placing)
    {
        return PlaceInHand(target);
    }
    m_placing = true;
    const bool placed = PlaceInHand(target);
    m_placing = false;
    // The anchor is cleared before it is used, so that a placement started by the rail command
    // does not run it a second time. It is used even when the placement failed.
    if (const uint32_t anchor = std::exchange(m_railAnchorAfterPlace, 0))
    {
        AddRailFrom(anchor);
    }
    return placed;
}

// While a placement runs the request is only noted, and a later one replaces an earlier one;
// otherwise the rail command runs at once.
void BuildSystemImpl::AddRailAfterPlace(uint32_t anchorId)
{
    if (m_placing)
    {
        m_railAnchorAfterPlace = anchorId;
        return;
    }
    AddRailFrom(anchorId);
}

void BuildSystemImpl::AddRailFrom(uint32_t anchorId) const
{
    if (BuildPieMenuLink* pieMenu = BUILDMODESERVICES().pieMenu)
    {
        pieMenu->AddRailFrom(anchorId);
    }
}

// Has three ways out: a stroke tool takes the click itself, an online client only sends messages,
// and otherwise the object is placed here. The undo step is begun only after the check has passed,
// so a refused object leaves no empty step.
bool BuildSystemImpl::PlaceInHand(const GameObjectPtr& target)
{
    if (CBuildToolsImpl::IsStrokeToolKind(m_toolName))
    {
        // The click of a stroke tool; a placed gate arms the tool with the next one.
        if (UndoSystemLink* undo = PARKSERVICES().undo)
        {
            undo->BeginRecord();
        }
        BuildModeToolsLink* tools = BUILDMODESERVICES().tools;
        // The object in hand is passed by reference, so m_objectInHand may name another object
        // after this call.
        const bool used = tools && tools->PlaceWithPathTool(m_objectInHand, target);
        PlaySound(used ? kBuildObjectSound : kFailedSound);
        return used;
    }
    const GameObjectPtr inHand = GAMEOBJECTMANAGER().FindObject(m_objectInHand);
    if (!inHand)
    {
        return false;
    }
    // The check fills this with the objects in the way that did not prevent the placement;
    // FinishPlace then hands each of them to RemoveLitter.
    std::set<uint32_t> colliders;
    if (!CheckPlacement(inHand, &colliders))
    {
        PlaySound(kFailedSound);
        return false;
    }
    if (IsOnlineClient())
    {
        return SendPlacement(*inHand);
    }
    if (UndoSystemLink* undo = PARKSERVICES().undo)
    {
        undo->BeginRecord();
    }
    // An inventory item is itself put into the park and leaves the hand. Otherwise the park gets a
    // copy, and the object in hand stays as the pattern for the next one.
    const bool placed = m_inHandFromInventory ? PlaceFromInventory(inHand) : PlaceCopy(inHand);
    if (placed)
    {
        FinishPlace(inHand, colliders);
    }
    return placed;
}

bool BuildSystemImpl::IsOnlineClient()
{
    return TestAppFlag(kClientRole);
}

bool BuildSystemImpl::CanSendPlacement()
{
    return PARKSERVICES().client != nullptr;
}

// Sends the creation first and then the state of the new object. True means only that both
// messages were handed over; no answer is awaited, and nothing is created, booked or recorded
// here.
bool BuildSystemImpl::SendPlacement(const GameObject& inHand)
{
    // Nothing sent is nothing placed: the caller keeps what it holds.
    ClientLocationManagerLink* client = PARKSERVICES().client;
    if (!client)
    {
        return false;
    }
    LocationObjectMessage create;
    create.kind = LocationObjectMessage::Kind::LocationServiceCreateObject;
    create.recordName = inHand.recordName;
    create.folderName = inHand.folderName;
    client->SendMessage(create);
    LocationObjectMessage update;
    update.kind = LocationObjectMessage::Kind::LocationServiceUpdateObject;
    update.objectId = inHand.id;
    update.AddEntry(15, OBJECTNAME);
    update.AddEntry(LocationObjectMessage::kBool, ACTIVE);
    update.AddEntry(LocationObjectMessage::kPosition, POSITION);
    update.AddEntry(LocationObjectMessage::kPoint, TRANSLATION);
    update.AddEntry(LocationObjectMessage::kFloat, FINEPOSX);
    update.AddEntry(LocationObjectMessage::kFloat, FINEPOSY);
    update.AddEntry(LocationObjectMessage::kPoint, ROTATION);
    // Animals and plants also send their life count, and animals their sex, since these belong to
    // the single object and not to its record.
    if (inHand.GetFlag(ANIMAL))
    {
        update.AddEntry(7, LIFECOUNT);
        update.AddEntry(3, SEX);
    }
    else if (inHand.GetFlag(PLANT))
    {
        update.AddEntry(7, LIFECOUNT);
    }
    client->SendMessage(update);
    return true;
}

bool BuildSystemImpl::PlaceCopy(const GameObjectPtr& inHand)
{
    const NiPoint3 position = inHand->GetVariable<NiPoint3>(TRANSLATION);
    const NiPoint3 rotation = inHand->GetVariable<NiPoint3>(ROTATION);
    const int64_t* life = inHand->FindVariableQuiet<int64_t>(LIFECOUNT);
    SuspendUndo(true);
    const GameObjectPtr copy = AppGameObject::CreateObject(
        inHand->recordName, inHand->folderName, position, rotation.z, true, life ? *life : 0, 0, 0);
    // Recording resumes before the result is tested, so that the early return below cannot leave
    // it suspended.
    SuspendUndo(false);
    if (!copy)
    {
        // Nothing was made: nothing is booked or recorded.
        PlaySound(kFailedSound);
        return false;
    }
    // The creation took only the heading; this carries over the tilt as well, which UpdateInHand
    // may have set from the ground.
    copy->GetVariable<NiPoint3>(ROTATION) = rotation;
    // The copy looks like what was shown in hand; the next one in hand may look different.
    String* copyState = copy->FindVariableQuiet<String>(MORPHSTATE);
    if (const String* state = inHand->FindVariableQuiet<String>(MORPHSTATE); state && copyState)
    {
        *copyState = *state;
        AppGameObject::ApplyMorphState(copy);
    }
    // Must come after the copying above, which still needs the state that was shown.
    AppGameObject::ApplyRandomMorphState(inHand);
    const bool charged = !(copy->GetFlag(WASTE) || copy->GetFlag(VEHICLE));
    AppGameObject::AssignObjectName(copy, charged);
    BringCopyToLife(copy);
    // Only copies are charged: PlaceFromInventory books no fee.
    if (EcoSimLink* ecoSim = PARKSERVICES().ecoSim)
    {
        ecoSim->BookObjectFee(*copy, BuildAccounts::ForObject(*copy), true, false, 1.0f);
    }
    return true;
}

// Does the follow-up work of a new copy. The copy is recorded for undo before its door is made,
// and its children are moved last, when its final position and rotation are known.
void BuildSystemImpl::BringCopyToLife(const GameObjectPtr& copy)
{
    GameObject& object = *copy;
    const bool litter = object.GetFlag(SHIT) || object.GetFlag(WASTE);
    // Droppings and waste clear nothing, as they lie on the very cells that would be cleared.
    if (object.GetFlag(OBSTACLE) && !litter)
    {
        CBuildToolsImpl::RemoveDroppings(CELLPARTITIONSYSTEM().Footprint(object, 0.0f, false));
    }
    if (object.GetFlag(WATERSOURCE))
    {
        ReportWaterSource(object);
    }
    if (object.GetFlag(ACTOR))
    {
        StandActor(object);
    }
    if (UndoSystemLink* undo = PARKSERVICES().undo)
    {
        undo->AddObject(copy, true, true);
    }
    // A heater's or cooler's influence already counts: the copy's activation applied it.
    // A door that finds no place is taken back at once; recorded, an undo would bring it back
    // without its building.
    SuspendUndo(true);
    AppGameObject::CreateEntranceDoor(copy);
    SuspendUndo(false);
    OBJECTSUBORDINATOR().UpdateChildTransforms(copy);
    ActorActions* actions = PARKSERVICES().actors;
    if (object.GetFlag(STAFF) && actions)
    {
        actions->TriggerEmitter(object);
    }
    if (float* decay = object.GetFlag(FEEDER) ? object.FindVariableQuiet<float>(DECAY) : nullptr)
    {
        *decay = 1.0f;
    }
}

// Moves the item itself from the preview into the park. If its tree cannot be activated, it is
// shown as refused and remains the inventory item in hand, because the fields below are not
// touched.
bool BuildSystemImpl::PlaceFromInventory(const GameObjectPtr& inHand)
{
    const ParkServices& services = PARKSERVICES();
    // The preview is taken out of collision and graphics first, so that the activation enters the
    // item anew.
    WithdrawTree(inHand->id);
    AppGameObject::ActivateObject(inHand, true);
    if (!ActivateObjectTree(inHand->id))
    {
        ShowPlacementState(false, inHand);
        return false;
    }
    if (services.inventory && services.users)
    {
        if (const GameObjectPtr avatar = services.users->GetAvatar())
        {
            services.inventory->RemoveItem(avatar->id, inHand->id);
        }
    }
    // The item left the inventory: the build menu no longer lists it.
    if (BuildStampMenuLink* menu = BUILDMODESERVICES().buildMenu)
    {
        menu->RefreshItems();
    }
    // The id and the inventory flag must be cleared before DiscardInHand runs: with the flag set
    // it would withdraw the item just placed, and with only the id left it would delete it.
    m_objectInHand = 0;
    m_inHandFromInventory = false;
    m_buildFolder.clear();
    m_toolName.clear();
    // Nothing is in hand any more: the tool and the cell highlight go as after a discard.
    DiscardInHand(0);
    return true;
}

// Works on the object passed in, since m_objectInHand is already 0 after an inventory placement.
void BuildSystemImpl::FinishPlace(const GameObjectPtr& inHand, const std::set<uint32_t>& colliders)
{
    if (!inHand->GetFlag(ACTOR))
    {
        PlaySound(inHand->GetFlag(PLANT) ? kBuildPlantSound : kBuildObjectSound);
    }
    // The object still in hand gets a new direction, so that copies placed in a row do not all
    // face the same way.
    if (inHand->GetFlag(RANDOMDIRECTION))
    {
        float heading = float(MTRAND().NextReal(2.0 * Pi));
        if (IsGridSnapped(*inHand))
        {
            heading = std::floor(heading / (Pi / 2.0f) + 0.5f) * (Pi / 2.0f);
        }
        COLLISIONSYSTEM().SetObstacleRotation(inHand, heading);
    }
    for (const uint32_t id : colliders)
    {
        RemoveLitter(id);
    }
}

// With id 0 this empties the hand and clears the tool and the cell highlight. Another id removes
// that object and leaves the tool as it is.
void BuildSystemImpl::DiscardInHand(uint32_t id)
{
    const uint32_t target = id ? id : m_objectInHand;
    // An inventory item still belongs to the player, so it only disappears from the world and is
    // not deleted.
    if (m_inHandFromInventory)
    {
        WithdrawTree(m_objectInHand);
        m_inHandFromInventory = false;
        m_toolName.clear();
        m_buildFolder.clear();
    }
    else if (target)
    {
        // Children and the emitted object go first, because both are found through the object that
        // is removed last.
        DiscardSubordinates(target);
        RemoveEmittedObject(target);
        GAMEOBJECTMANAGER().RemoveObject(target);
    }
    if (id == 0)
    {
        if (BuildModeToolsLink* tools = BUILDMODESERVICES().tools)
        {
            tools->ClearTool();
        }
        m_objectInHand = 0;
        if (BuildFocusLink* focus = BUILDMODESERVICES().focus)
        {
            focus->ClearCellHighlight();
        }
    }
}

// Takes the object and its subordinates out of collision and graphics only; they stay in the
// object manager and can be activated again.
void BuildSystemImpl::WithdrawTree(uint32_t id)
{
    ObjectSubordinator::IdSet parts;
    OBJECTSUBORDINATOR().CollectSubordinateIdsById(id, parts);
    parts.insert(id);
    GraphicSystem* graphics = PARKSERVICES().graphics;
    for (const uint32_t part : parts)
    {
        COLLISIONSYSTEM().RemoveObject(part);
        if (graphics)
        {
            graphics->RemoveObject(part);
        }
    }
}

void BuildSystemImpl::RemoveEmittedObject(uint32_t id)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    ActorActions* actions = PARKSERVICES().actors;
    if (object && actions && object->GetFlag(STAFF))
    {
        actions->RemoveEmittedObject(*object);
    }
}

void BuildSystemImpl::DiscardSubordinates(uint32_t id)
{
    // The ids are gathered before the loop, so that detaching children does not disturb the walk
    // over them.
    ObjectSubordinator::IdSet ids;
    OBJECTSUBORDINATOR().CollectSubordinateIdsById(id, ids);
    for (const uint32_t child : ids)
    {
        OBJECTSUBORDINATOR().Detach(child);
        GAMEOBJECTMANAGER().RemoveObject(child);
    }
}

bool BuildSystemImpl::FinishAction()
{
    // A stroke tool's undo step stays open here; StartPlacing and Reset commit what is left.
    if (!CBuildToolsImpl::IsStrokeToolKind(m_toolName))
    {
        CommitUndo();
    }
    if (m_toolName == u"terraformtool")
    {
        if (TerraformSystemLink* terraform = PARKSERVICES().terraform)
        {
            terraform->EndPlateauStroke();
        }
    }
    if (BuildModeToolsLink* tools = BUILDMODESERVICES().tools)
    {
        tools->SetBulldozing(false);
    }
    return true;
}

// Returns build mode to its idle state. An empty build folder means that nothing is being built,
// so a carried actor is dropped instead; if that fails, the reset stops before it has changed
// anything else, and the caller may try again.
bool BuildSystemImpl::Reset()
{
    if (m_buildFolder.empty())
    {
        if (!DropCarried(true))
        {
            return false;
        }
    }
    else
    {
        DiscardInHand(0);
        m_buildFolder.clear();
        m_toolName.clear();
    }
    StopAreaVisualisation();
    CommitUndo();
    if (BuildFocusLink* focus = BUILDMODESERVICES().focus)
    {
        focus->ClearFocus();
        focus->ClearCellHighlight();
    }
    ShowGroundLayer(BuildGroundViewLink::kNoLayer);
    m_pointerMode = kFollowMode;
    SetRefusal(kAllowed, 0);
    m_heightOffset = 0.0f;
    return true;
}

void BuildSystemImpl::PlaySound(int32_t index) const
{
    if (AudioSystemLink* audio = PARKSERVICES().audio)
    {
        audio->PlayOneShotSound(index, false, false, kSoundVolume);
    }
}

void BuildSystemImpl::CommitUndo() const
{
    if (UndoSystemLink* undo = PARKSERVICES().undo)
    {
        undo->Commit();
    }
}
