// Removing, carrying and taking inventory items into hand.

#include "buildmode/BuildSystemImpl.h"

#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/controllers/StateMachine.h"
#include "app/Application.h"
#include "app/FrameServices.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildModeToolsLink.h"
#include "buildmode/controllers/CPathBuildController.h"
#include "buildmode/controllers/CPathControllerSet.h"
#include "core/ApplicationFlags.h"
#include "core/KeyNames.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/Multiselection.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ActorActions.h"
#include "park/ParkServices.h"
#include "park/online/ClientLocationManagerLink.h"
#include "park/online/LocationObjectMessage.h"
#include "park/ui/FocusSystem.h"
#include "park/ui/GraphicSystem.h"
#include "park/world/UndoSystemLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>

namespace {

constexpr int32_t kCarriedTargetState = 2;
constexpr int32_t kCarriedAnimation = 161;
constexpr int32_t kMaxRailSteps = 500;

bool RemovalInList(const std::vector<uint32_t>& ids, uint32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Walks a rail run from the object in one direction, appending its pieces.
void RemovalWalkRail(const GameObjectPtr& start, bool direction, std::vector<uint32_t>& out)
{
    uint32_t current = start->id;
    for (int32_t step = 0; step < kMaxRailSteps; ++step)
    {
        const GameObjectPtr piece = GAMEOBJECTMANAGER().FindObject(current);
        // A pillar on the side being walked ends the run at this piece.
        if (!piece || FindLinkedObjectWithFlagInDirection(piece, PILLAR, direction))
        {
            return;
        }
        const uint32_t next = FindLinkedObjectWithFlagInDirection(piece, JAMBLESSRAIL, direction);
        const GameObjectPtr nextPiece = GAMEOBJECTMANAGER().FindObject(next);
        // The next piece is left out when a building is linked to it, when a pillar is on its
        // opposite side, or when it is already listed. The last test ends a closed ring: from A in
        // A-B-C-A the walk adds B and C, then meets A and stops.
        if (!nextPiece || FindLinkedObjectWithFlag(nextPiece, BUILDING, 0) ||
            FindLinkedObjectWithFlagInDirection(nextPiece, PILLAR, !direction) ||
            RemovalInList(out, next))
        {
            return;
        }
        out.push_back(next);
        current = next;
    }
}

} // namespace

void BuildSystemImpl::DeleteFocused()
{
    FocusSystem* focus = PARKSERVICES().focus;
    if (focus)
    {
        Delete(focus->GetFocusedIds(), true);
    }
}

bool BuildSystemImpl::DeleteMultiSelection()
{
    // Delete gets a copy, so its loop does not walk the live selection set while objects
    // disappear. Passing false leaves focus and selection as they are.
    const std::set<uint32_t>& selected = GetMultiselection();
    Delete(std::vector<uint32_t>(selected.begin(), selected.end()), false);
    return false;
}

// Removes what CanRemove allows and skips the rest. With followUp the selection then moves to a
// neighbour; first and second hold the choices and are gathered before RemoveObject, while the
// object can still be asked for its links.
void BuildSystemImpl::Delete(const std::vector<uint32_t>& ids, bool followUp)
{
    const ParkServices& services = PARKSERVICES();
    uint32_t first = 0;
    uint32_t second = 0;
    for (const uint32_t id : ids)
    {
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
        if (!object || !CanRemove(*object))
        {
            continue;
        }
        if (TestAppFlag(kClientRole))
        {
            // In the client role the removal is only requested by message and nothing is removed
            // here. An avatar ends the whole call, so the ids after it are not handled, while
            // messages for earlier ids have already been sent.
            if (object->GetFlag(AVATAR))
            {
                return;
            }
            if (services.client)
            {
                LocationObjectMessage message;
                message.kind = LocationObjectMessage::Kind::LocationServiceDestroyObject;
                message.objectId = id;
                services.client->SendMessage(message);
            }
            continue;
        }
        if ((object->GetFlag(FENCE) || object->GetFlag(JAMB)) && first == 0)
        {
            first = FindLinkedObjectWithFlag(object, FENCE, 0);
            if (first == 0)
            {
                first = FindLinkedObjectWithFlag(object, JAMB, 0);
            }
        }
        // Neighbours that are themselves in ids are passed over, as they are up for deletion too.
        // Deleting 5 and 6 from the run 4-5-6-7, with front towards 7, notes 4 as second at piece
        // 5 and 7 as first at piece 6.
        if (object->GetFlag(JAMBLESSRAIL))
        {
            const uint32_t front = FindLinkedObjectWithFlagInDirection(object, JAMBLESSRAIL, true);
            if (front && !RemovalInList(ids, front))
            {
                first = front;
            }
            const uint32_t back = FindLinkedObjectWithFlagInDirection(object, JAMBLESSRAIL, false);
            if (back && !RemovalInList(ids, back))
            {
                second = back;
            }
        }
        // Each object gets its own undo record, opened before its removal and committed after it.
        UndoSystemLink* undo = services.undo;
        if (undo)
        {
            undo->BeginRecord();
        }
        AppGameObject::RemoveObject(id, true, 0, true);
        if (undo)
        {
            undo->Commit();
        }
    }
    if (!followUp || TestAppFlag(kClientRole))
    {
        return;
    }
    if (services.focus)
    {
        services.focus->ReleaseFocus();
    }
    BuildSelectionLink* selection = BUILDMODESERVICES().selection;
    if (!selection)
    {
        return;
    }
    // The neighbour noted earlier may be gone by now, so first is looked up again before second
    // gets its turn. If neither exists, nothing stays selected.
    const uint32_t next = GAMEOBJECTMANAGER().FindObject(first) ? first : second;
    if (GAMEOBJECTMANAGER().FindObject(next))
    {
        selection->SelectObject(next);
    }
    else
    {
        selection->Deselect();
    }
}

// Vehicles, rail vehicles and rail ends can go only if they also carry RIDE. An open editor dialog
// lifts the footprint checks but not this one, which is why the flags are tested first.
bool BuildSystemImpl::CanRemove(const GameObject& object) const
{
    if ((object.GetFlag(VEHICLE) || object.GetFlag(RAILVEHICLE) || object.GetFlag(RAILEND)) &&
        !object.GetFlag(RIDE))
    {
        return false;
    }
    const Application* application = GetApplication();
    if (application && application->IsEditorDialogOpen())
    {
        return true;
    }
    const CCellPartitionSystemImpl& cells = CELLPARTITIONSYSTEM();
    const GameObjectPtr self = GAMEOBJECTMANAGER().FindObject(object.id);
    if (!self || cells.IsFootprintBlocked(self))
    {
        return false;
    }
    // One blocked piece holds back its whole rail run. For objects that are not jambless rails
    // CollectRail returns an empty list, so their own footprint alone decides.
    for (const uint32_t id : CollectRail(self))
    {
        const GameObjectPtr piece = GAMEOBJECTMANAGER().FindObject(id);
        if (piece && cells.IsFootprintBlocked(piece))
        {
            return false;
        }
    }
    return true;
}

// The piece itself comes first, then the run on the true side, then the run on the false side.
// Both walks share one list, so a ring walked fully the first way is not listed again the second
// way.
std::vector<uint32_t> BuildSystemImpl::CollectRail(const GameObjectPtr& object) const
{
    std::vector<uint32_t> rail;
    if (!object || !object->GetFlag(JAMBLESSRAIL))
    {
        return rail;
    }
    rail.push_back(object->id);
    RemovalWalkRail(object, true, rail);
    RemovalWalkRail(object, false, rail);
    return rail;
}

// Starts the carrying that DropCarried ends. Gravity goes off here and comes back on there, so a
// change to one has to be matched in the other.
bool BuildSystemImpl::PickUpActor(uint32_t id)
{
    const GameObjectPtr actor = GAMEOBJECTMANAGER().FindObject(id);
    if (!actor || !actor->GetFlag(ACTOR))
    {
        return false;
    }
    ActorActions* actions = PARKSERVICES().actors;
    if (actions)
    {
        actions->SetGravityMode(*actor, false);
    }
    // For an actor in AI state 18 only the gravity mode and m_carriedActor change; its interaction
    // and target state are left alone.
    if (!AppGameObject::IsInAIState18(actor))
    {
        AppGameObject::ReleaseInteraction(actor);
        NiPoint3 point;
        const BuildPickLink* picks = BUILDMODESERVICES().picks;
        if (actions)
        {
            actions->StopActor(*actor);
            if (picks && picks->GetLastGroundPoint(point))
            {
                actions->SetObjectTranslation(*actor, point);
            }
        }
        StateMachine::SetTargetState(actor, kCarriedTargetState);
        if (actions)
        {
            actions->SetActorInteractorTarget(*actor, kCarriedAnimation);
        }
    }
    m_carriedActor = id;
    return true;
}

// False means the spot was refused and the object is still carried. True also covers an object
// that no longer exists, whose id is simply cleared.
bool BuildSystemImpl::DropCarried(bool released)
{
    const GameObjectPtr actor = GAMEOBJECTMANAGER().FindObject(m_carriedActor);
    if (!actor)
    {
        m_carriedActor = 0;
        return true;
    }
    if (!CheckPlacement(actor, nullptr))
    {
        return false;
    }
    ActorActions* actions = PARKSERVICES().actors;
    if (actor->GetFlag(ACTOR))
    {
        if (actions)
        {
            actions->SetGravityMode(*actor, true);
            // Set down by a press, a staff member's emitter runs and its work area follows it.
            if (!released && actor->GetFlag(STAFF))
            {
                actions->TriggerEmitter(*actor);
                actions->RefreshObjectPosition(*actor);
            }
        }
        if (!AppGameObject::IsInAIState18(actor))
        {
            if (actions)
            {
                actions->StopActor(*actor);
            }
            StateMachine::SetTargetState(actor, kCarriedTargetState);
        }
    }
    m_carriedActor = 0;
    return true;
}

bool BuildSystemImpl::TakeIntoHand(uint32_t id)
{
    // The hand must be empty before anything else changes. DiscardInHand may leave the object
    // held, hence the second look at m_objectInHand.
    if (m_objectInHand)
    {
        DiscardInHand(0);
        if (m_objectInHand)
        {
            return false;
        }
    }
    // What earlier tools left behind is cleared before the item is looked up, so an unknown id
    // also ends in follow mode with no tool name.
    ShowGroundLayer(BuildGroundViewLink::kNoLayer);
    StopAreaVisualisation();
    CancelPathStroke();
    CommitUndo();
    m_pointerMode = kFollowMode;
    m_toolName.clear();
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    if (!object)
    {
        return false;
    }
    m_objectInHand = id;
    // The item stays in the inventory until it is placed: from here on
    // discarding it must not delete it, nor placing it copy and charge it.
    m_inHandFromInventory = true;
    DeactivateObjectTree(id);
    m_buildFolder = object->folderName;
    ObjectSubordinator::IdSet parts;
    OBJECTSUBORDINATOR().CollectSubordinateIds(object, parts);
    // The item joins its own subordinates so that one loop registers the whole tree with collision
    // and graphics. This comes before PlaceObjectAt, which moves the item through the collision
    // system.
    parts.insert(id);
    for (const uint32_t part : parts)
    {
        if (const GameObjectPtr piece = GAMEOBJECTMANAGER().FindObject(part))
        {
            COLLISIONSYSTEM().AddObject(piece);
            if (GraphicSystem* graphics = PARKSERVICES().graphics)
            {
                graphics->AddObject(piece);
            }
        }
    }
    NiPoint3 point;
    const BuildPickLink* picks = BUILDMODESERVICES().picks;
    if (!picks || !picks->GetLastGroundPoint(point))
    {
        return false;
    }
    // Ground at 10, a lift of 2 and a height offset of 0.5 put the item at 12.5.
    point.z += AnimalLift(point, object->GetFlag(OBSTACLE)) + m_heightOffset;
    COLLISIONSYSTEM().PlaceObjectAt(object, point.x, point.y, point.z);
    m_handHeading = object->GetVariable<NiPoint3>(ROTATION).z;
    ShowInfluence(object);
    HighlightObject(object, false, object->GetFlag(OBSTACLE), true);
    ShowPlacementState(true, object);
    return true;
}

bool BuildSystemImpl::DragPathStep()
{
    if (m_toolName != u"railtool" && m_toolName != u"bridgewaytool")
    {
        return false;
    }
    const BuildModeToolsLink* tools = BUILDMODESERVICES().tools;
    const CPathControllerSet* set = tools ? tools->GetControllerSet() : nullptr;
    CPathBuildController* controller = set ? set->GetActiveController() : nullptr;
    // The controller was obtained through set, so a controller that is not null means set is not
    // null either, and calling it here is valid.
    if (controller && set->GetBuildObject())
    {
        controller->RefreshHighlight(set->GetBuildObject());
    }
    if (CursorLink* cursor = FRAMESERVICES().cursor)
    {
        cursor->SetCursor(kDragCursor, false);
    }
    return false;
}
