// The build tools' click with a way or path tool: it goes to the running
// stroke, or puts the cursor object down. A gate becomes a park object at
// once (with its fence cut, jambs, default fence or child, fees and items); a
// jamb starts a stroke, or merges with the jamb it was dropped on.

#include "buildmode/tools/CBuildToolsImpl.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "buildmode/BuildAccounts.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "buildmode/CSnapSystemImpl.h"
#include "buildmode/ObjectPoint.h"
#include "buildmode/controllers/CPathControllerSet.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/ui/GraphicSystem.h"
#include "park/world/BuildSystemLink.h"
#include "park/world/UndoSystemLink.h"
#include "parkdata/AppGameObject.h"
#include "parkdata/FacilityDefaults.h"

#include <optional>
#include <set>

namespace {

// A gate this high above the ground or higher gets no default jambs.
constexpr float kDefaultJambMaxHeight = 100.0f;

// A record name held as a narrow or a wide string.
std::optional<WString> PathClickRecordName(const GameObject& object, HashKey key)
{
    // The wide string wins when the object carries both forms, and the narrow one is converted, so
    // callers handle one type. An empty string still counts as a name; nullopt means that neither
    // form exists under the key.
    if (const WString* wide = object.FindVariableQuiet<WString>(key))
    {
        return *wide;
    }
    if (const String* narrow = object.FindVariableQuiet<String>(key))
    {
        return NarrowToWide(*narrow);
    }
    return std::nullopt;
}

bool PathClickPlace(const GameObjectPtr& object, const NiPoint3& at)
{
    return COLLISIONSYSTEM().PlaceObjectAt(object, at.x, at.y, at.z);
}

// The object's default child ("folder\record"), made, parented, drawn and recorded in the
// open undo step with its parent (nothing is booked for it).
void CreateDefaultChild(const GameObjectPtr& parent)
{
    const std::optional<WString> path = PathClickRecordName(*parent, DEFAULTCHILD);
    if (!path)
    {
        return;
    }
    // The last backslash divides the path: "gates\wood\sign" gives folder "gates\wood" and record
    // "sign". Without a backslash the folder stays empty and the whole text is the record.
    const size_t split = path->find_last_of(u'\\');
    const WString folder = split == WString::npos ? WString() : path->substr(0, split);
    const WString record = split == WString::npos ? *path : path->substr(split + 1);
    const GameObjectPtr child = GAMEOBJECTMANAGER().RegisterObject(folder, record, 0);
    if (!child)
    {
        return;
    }
    // The link is written on both sides, the parent's id in the child and the child's id in the
    // parent's list, so a change to one must be matched in the other.
    child->GetVariable<uint32_t>(PARENTID) = parent->id;
    parent->GetVariable<STDvector<uint32_t>>(CHILDIDLIST).push_back(child->id);
    if (GraphicSystem* graphics = PARKSERVICES().graphics)
    {
        graphics->AddObject(child);
    }
    if (UndoSystemLink* undo = PARKSERVICES().undo)
    {
        undo->AddObject(child, false, false);
    }
}

} // namespace

// The click passes through a chain of early exits: a running stroke takes it first, then the way
// tool, then the path tools with their cursor object. False means that nothing was put down. Only
// the gate path writes buildObjectId, so after a jamb or a way the caller's id still names the
// same build object.
bool CBuildToolsImpl::PlaceWithPathTool(uint32_t& buildObjectId, const GameObjectPtr& hovered)
{
    if (!m_controllerSet)
    {
        return false;
    }
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    // A stroke counts as running only when the set has both a controller and a build object. It
    // then gets the click before the ground point or the hovered object is looked at.
    if (m_controllerSet->GetActiveController() && m_controllerSet->GetBuildObject())
    {
        return m_controllerSet->Click();
    }
    const BuildPickLink* picks = BUILDMODESERVICES().picks;
    NiPoint3 ground;
    if (!picks || !picks->GetLastGroundPoint(ground))
    {
        return false;
    }
    const GameObjectPtr buildObject = objects.FindObject(buildObjectId);
    if (!buildObject)
    {
        return false;
    }
    // A way has no separate cursor object here: the build object itself is set on the ground point
    // and becomes the start of the stroke.
    if (m_toolKind == u"waytool")
    {
        const GameInt* cell = buildObject->FindVariableQuiet<GameInt>(CELL);
        // Placement is evaluated first, so the lock test runs only after it succeeded and reads
        // the cell value held at that moment. An object without a CELL variable skips the lock
        // test.
        if (!PathClickPlace(buildObject, ground) ||
            (cell && TERRAIN().IsCellLocked(int32_t(*cell))))
        {
            return false;
        }
        m_controllerSet->Select(buildObject);
        m_controllerSet->Start();
        return true;
    }
    if (!IsPathToolKind(m_toolKind))
    {
        return false;
    }
    // From here two objects are in play: the cursor object, a gate or jamb at the pointer, and the
    // build object, which the controllers use for the stroke.
    const GameObjectPtr cursor = objects.FindObject(m_cursorObjectId);
    if (!cursor)
    {
        return false;
    }
    CSnapSystemImpl& snap = SNAPSYSTEM();
    // The snap system is shared and keeps its targets between calls, so they are cleared before
    // this click's result is read back from firstTarget.
    snap.ClearTargets();
    NiPoint3 snapped = ObjectPoint::Get(*cursor, TRANSLATION);
    const uint32_t snappedTo = snap.Snap(cursor, hovered, snapped, false);
    if (!CanPlace(cursor, objects.FindObject(snappedTo)))
    {
        m_controllerSet->Cancel();
        return false;
    }
    uint32_t target = snap.firstTarget;
    if (buildObject->GetFlag(JAMBLESSRAIL) || buildObject->GetFlag(BRIDGEWAY))
    {
        int32_t counter = 0;
        snap.SnapToNearby(cursor->id, counter);
        // The nearby search can change firstTarget, so the copy taken above has to be refreshed.
        target = snap.firstTarget;
    }
    if (cursor->GetFlag(GATE) && BuildSystemImpl::IsOnlineClient())
    {
        // The location service places the gate; the cursor gate stays at the pointer.
        return BuildSystemImpl::SendPlacement(*cursor);
    }
    return cursor->GetFlag(GATE) ? PlaceGate(buildObjectId, cursor, target)
                                 : PlaceJamb(cursor, buildObject, target);
}

void CBuildToolsImpl::TakeOverCursorObject(const GameObjectPtr& object)
{
    // The caller must clear m_cursorObjectId afterwards, since this method leaves it naming an
    // object that now belongs to the park.
    COLLISIONSYSTEM().RemoveObject(object->id);
    HideObjectTree(object);
    AppGameObject::ActivateObject(object, true);
    if (UndoSystemLink* undo = PARKSERVICES().undo)
    {
        undo->AddObject(object, true, false);
    }
    if (EcoSimLink* ecoSim = PARKSERVICES().ecoSim)
    {
        ecoSim->BookObjectFee(*object, BuildAccounts::Construction(), true, false, 1.0f);
    }
}

// The gate is taken over before the target is examined, so its undo entry and fee precede any
// fence cut, jambs or default fence. A target that is neither a fence nor a jambless rail is
// handled like no target: a rail gate with a DEFAULTFENCE record gets that fence, and other gates
// fall through to the default jambs.
bool CBuildToolsImpl::PlaceGate(uint32_t& buildObjectId, const GameObjectPtr& gate,
                                uint32_t targetId)
{
    const GameObjectPtr target = GAMEOBJECTMANAGER().FindObject(targetId);
    TakeOverCursorObject(gate);
    bool defaultFence = false;
    if (target && target->GetFlag(FENCE) && !target->GetFlag(JAMBLESSRAIL))
    {
        // A jambless gate is just linked to the fence, which stays whole; other gates cut it.
        if (gate->GetFlag(JAMBLESSRAIL))
        {
            LinkObjectsById(targetId, gate->id);
        }
        else
        {
            InsertGateIntoFence(gate, target);
        }
    }
    else if (target && target->GetFlag(JAMBLESSRAIL))
    {
        LinkObjects(gate, target);
    }
    else if (const std::optional<WString> fence = PathClickRecordName(*gate, DEFAULTFENCE);
             fence && gate->GetFlag(RAIL))
    {
        defaultFence = true;
        PlaceDefaultFence(*fence, gate);
    }
    else if (const std::optional<WString> jamb = PathClickRecordName(*gate, DEFAULTJAMB))
    {
        const NiPoint3 at = ObjectPoint::Get(*gate, TRANSLATION);
        // The limit is inclusive: over ground at height 250 a gate at z 350 still gets its jambs,
        // and one at 351 gets none.
        if (at.z <= TERRAIN().GetHeight(at.x, at.y, true) + kDefaultJambMaxHeight)
        {
            CreateDefaultJambs(gate, *jamb);
        }
    }

    // The gate is a park object now, so its id is dropped before SelectTool below chooses the next
    // cursor object.
    m_cursorObjectId = 0;
    AppGameObject::CreateEntranceDoor(gate);
    // The default child first, so that it moves to its place on the gate with the others.
    CreateDefaultChild(gate);
    OBJECTSUBORDINATOR().UpdateChildTransforms(gate);
    AppGameObject::CreateDefaultInventory(gate);
    OpenProvidedItems(*gate, ERRORLOG().At(u"BuildTools", __LINE__), true);
    ResetFeeAndUpgrades(*gate);

    UndoSystemLink* undo = PARKSERVICES().undo;
    if (defaultFence)
    {
        // Zero tells the caller that no object is left in hand. Unlike the ordinary case below,
        // the undo step is closed without opening another, and the build system continues from the
        // placed gate.
        buildObjectId = 0;
        if (undo)
        {
            undo->Commit();
        }
        if (BuildSystemLink* build = PARKSERVICES().build)
        {
            build->AddRailAfterPlace(gate->id);
        }
        return true;
    }
    // The same gate follows the pointer again for the next click.
    const WString kind = m_toolKind;
    // Local copies are passed because SelectTool takes its strings by reference and may overwrite
    // the members while still reading its arguments.
    const WString folder = m_toolFolder;
    buildObjectId = SelectTool(gate->recordName, kind, folder);
    if (undo)
    {
        undo->Commit();
        // A new step is opened at once, so the next gate is undone separately from this one.
        undo->BeginRecord();
    }
    return true;
}

void CBuildToolsImpl::DiscardCursorObject(const GameObjectPtr& cursor)
{
    COLLISIONSYSTEM().RemoveObject(cursor->id);
    if (GraphicSystem* graphics = PARKSERVICES().graphics)
    {
        graphics->RemoveObject(cursor->id);
    }
    GAMEOBJECTMANAGER().RemoveObject(cursor->id);
    // The comparison keeps the current cursor id intact when some other object is discarded.
    if (m_cursorObjectId == cursor->id)
    {
        m_cursorObjectId = 0;
    }
}

// The build object must already be selected and positioned. The cursor object is discarded only
// once the stroke has started.
bool CBuildToolsImpl::StartStrokeFrom(const GameObjectPtr& cursor)
{
    if (!m_controllerSet->Start())
    {
        m_controllerSet->Cancel();
        return false;
    }
    DiscardCursorObject(cursor);
    return true;
}

bool CBuildToolsImpl::PlaceJamb(const GameObjectPtr& jamb, const GameObjectPtr& buildObject,
                                uint32_t targetId)
{
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    m_controllerSet->Select(buildObject);
    const GameObjectPtr target = objects.FindObject(targetId);
    if (target && (target->GetFlag(FENCE) || target->GetFlag(JAMBLESSRAIL)))
    {
        const NiPoint3 at = ObjectPoint::Get(*jamb, TRANSLATION);
        PathClickPlace(buildObject, at);
        // The height is written again after placement so that the build object ends exactly level
        // with the jamb.
        buildObject->GetVariable<NiPoint3>(TRANSLATION).z = at.z;
        if (jamb->GetFlag(JAMB))
        {
            InsertGateIntoFence(jamb, target);
        }
        else
        {
            // A snap to the back end adds half a turn: a cursor heading of 0.5 becomes about 3.64
            // radians. The sum is not wrapped here.
            const float turn = SNAPSYSTEM().firstEnd == CSnapSystemImpl::kBackEnd ? Pi : 0.0f;
            collision.SetObstacleRotation(buildObject, ObjectPoint::Get(*jamb, ROTATION).z + turn);
        }
        return StartStrokeFrom(jamb);
    }

    std::set<int32_t> overlapping;
    collision.CollectOverlappingObjects(jamb, overlapping, false, true);
    bool conflict = false;
    for (const int32_t id : overlapping)
    {
        // Ids of zero or below name no object to test, and the build object and the jamb would
        // otherwise collide with themselves.
        if (id <= 0 || uint32_t(id) == buildObject->id || uint32_t(id) == jamb->id)
        {
            continue;
        }
        const GameObjectPtr other = objects.FindObject(uint32_t(id));
        if (!other || !BuildSystemImpl::OverlapsVertically(*jamb, *other))
        {
            continue;
        }
        // A conflict does not end the loop, because a later id may still be a jamb to merge with.
        // Ids come in ascending order, so the lowest matching jamb wins, even after an unrelated
        // overlap.
        conflict = true;
        if (SNAPSYSTEM().CanSnap(jamb->id, other->id) && other->GetFlag(JAMB))
        {
            return MergeJambs(jamb, other, buildObject);
        }
    }
    if (conflict)
    {
        m_controllerSet->Cancel();
        return false;
    }
    NiPoint3 at = ObjectPoint::Get(*jamb, TRANSLATION);
    at.z = TERRAIN().GetHeight(at.x, at.y, jamb->GetFlag(OBSTACLE));
    if (const float* deepness = buildObject->FindVariableQuiet<float>(DEEPNESS))
    {
        // The build object is sunk by its own depth: ground at 120 and a DEEPNESS of 30 put it at
        // 90.
        at.z -= *deepness;
    }
    if (!PathClickPlace(buildObject, at))
    {
        m_controllerSet->Cancel();
        return false;
    }
    return StartStrokeFrom(jamb);
}

bool CBuildToolsImpl::MergeJambs(const GameObjectPtr& jamb, const GameObjectPtr& existing,
                                 const GameObjectPtr& buildObject)
{
    NiPoint3 at = ObjectPoint::Get(*existing, TRANSLATION);
    if (const float* deepness = jamb->FindVariableQuiet<float>(DEEPNESS))
    {
        at.z -= *deepness;
    }
    // Both objects go to the same point, so the stroke starts where the existing jamb stands,
    // whichever of the two survives.
    if (!PathClickPlace(jamb, at) || !PathClickPlace(buildObject, at))
    {
        m_controllerSet->Cancel();
        return false;
    }
    COLLISIONSYSTEM().SetObstacleRotation(buildObject, ObjectPoint::Get(*existing, ROTATION).z);
    CSnapSystemImpl& snap = SNAPSYSTEM();
    if (ObjectPoint::Get(*existing, DIMENSION).z >= ObjectPoint::Get(*jamb, DIMENSION).z)
    {
        // The existing jamb is as tall or taller: it stays and the stroke starts from it, without
        // its doors, as a replacing jamb would be.
        snap.firstTarget = existing->id;
        DiscardCursorObject(jamb);
        AppGameObject::RemoveLinkedDoors(existing);
    }
    else
    {
        // Links move while both jambs still exist; after the removal the old one could no longer
        // hand them over. With heights of 200 for the existing jamb and 250 for the new one, this
        // branch runs.
        TransferLinksById(existing->id, jamb->id);
        AppGameObject::RemoveObject(existing->id, false, 0, true);
        snap.firstTarget = jamb->id;
        AppGameObject::ActivateObject(jamb, true);
        // Undoing the step takes the new jamb away again when it brings the old one back.
        if (UndoSystemLink* undo = PARKSERVICES().undo)
        {
            undo->AddObject(jamb, false, false);
        }
        AppGameObject::RemoveLinkedDoors(jamb);
    }
    m_cursorObjectId = 0;
    // StartStrokeFrom is unsuitable here, as it would discard the jamb that may just have become a
    // park object.
    m_controllerSet->Start();
    return true;
}
