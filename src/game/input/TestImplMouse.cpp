// The mouse actions: picking and selecting, the presses and drags of the
// build tools (what each tool makes of them is its ToolMode), the turn of the
// object being placed and the mouse cursor.

#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "core/StringConvert.h"
#include "engine/main/math/NiPoint3.h"
#include "game/Game.h"
#include "game/input/BuildToolsLink.h"
#include "game/input/InputGuiLink.h"
#include "game/input/ObjectSelectionLink.h"
#include "game/input/PickingLink.h"
#include "game/input/TestImpl.h"
#include "game/input/tools/ToolMode.h"
#include "game/input/tools/ToolModes.h"
#include "game/links/GameServices.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/Multiselection.h"
#include "objects/links/ObjectLinks.h"
#include "park/ActorActions.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/DialogSystemLink.h"
#include "park/ui/FocusSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
// The pick redirections: a click on the first object kind selects its linked
// object of the second kind, when there is one.
struct PickRedirection
{
    // Flags the clicked object must all carry. Unused places are null and are skipped, so a row
    // may ask for one, two or three.
    const HashKey* required[3];
    // A flag that rules the row out; null means that nothing does.
    const HashKey* forbidden;
    // The flag looked for among the objects linked to the clicked one. Unlike the forbidden flag
    // it must not be null, because RedirectPick dereferences it without a test.
    const HashKey* linked;
};

// Row order matters, since the first matching row decides. An object with both JAMBLESSRAIL and
// PILLAR, but not GATE, is handled by the first row and leads to a BUILDING.
const PickRedirection kPickRedirections[] = {
    {{&JAMBLESSRAIL, nullptr, nullptr}, &GATE, &BUILDING},
    {{&PILLAR, nullptr, nullptr}, nullptr, &JAMBLESSRAIL},
    {{&RAILEND, nullptr, nullptr}, nullptr, &JAMBLESSRAIL},
    {{&JAMB, &CATWALK, nullptr}, &BUILDING, &CATWALK},
};

bool MatchesRedirection(const GameObject& object, const PickRedirection& redirection)
{
    for (const HashKey* flag : redirection.required)
    {
        if (flag && !object.GetFlag(*flag))
        {
            return false;
        }
    }
    return !redirection.forbidden || !object.GetFlag(*redirection.forbidden);
}
} // namespace

uint32_t TestImpl::PickAtCursor() const
{
    PickingLink* picking = GAMESERVICES().picking;
    const EventSystem& events = EVENTSYSTEM();
    return picking ? picking->PickObjectByColor(events.GetMouseX(), events.GetMouseY()) : 0;
}

// Follows one link at most: a PILLAR leads to its JAMBLESSRAIL and stops there, without going on
// to that rail's BUILDING. The picked object must not be null, as it is dereferenced at once.
uint32_t TestImpl::RedirectPick(GameObjectPtr picked)
{
    for (const PickRedirection& redirection : kPickRedirections)
    {
        if (MatchesRedirection(*picked, redirection))
        {
            const uint32_t linked = FindLinkedObjectWithFlag(picked, *redirection.linked, 0);
            // A matching row without a linked object gives back the object's own id, and the later
            // rows are not tried.
            return linked != 0 ? linked : picked->id;
        }
    }
    return picked->id;
}

// Leaves m_lastSampleTime and the start position alone. DetectBuildDrag takes a new start while
// m_dragSamples is 0, so clearing the counter is enough to begin afresh.
void TestImpl::ResetDrag()
{
    m_dragSamples = 0;
    m_dragDistance = 0;
    m_dragTime = 0.0f;
}

// Works through the claims on a press in order: hidden GUI, Control action, a move in progress, a
// running drag, a pending object, selection, and last the active tool. An earlier claim returns,
// so moving a block changes which one wins.
bool TestImpl::OnMouseLPress(const EventData& event)
{
    if (!IsGameReady())
    {
        return false;
    }
    if (!IsGuiShown())
    {
        EnableGui(event);
        return false;
    }
    if (event.modifier == kKeyControl)
    {
        return AvatarActionAtCursor();
    }
    GameServices& services = GAMESERVICES();
    BuildToolsLink* build = services.buildTools;
    // Read once, before the build tools are told of the press; it decides below whether the click
    // may select something or goes straight to the tool.
    const bool selected = build && !build->GetSelectedRecord().empty();
    if (build)
    {
        if (build->GetState() == BuildToolsLink::kMoving)
        {
            // An object being moved is let go by this press, which then does nothing more, so the
            // same click cannot also select or build.
            build->SetState(BuildToolsLink::kIdle);
            return false;
        }
        if (selected && build->GetState() == BuildToolsLink::kDragging)
        {
            return false;
        }
        if (build->GetPendingObjectId() != 0)
        {
            build->PlacePendingObject(false);
            return false;
        }
        // Both calls come after the early returns, so a press that ends a move or places a pending
        // object never reaches PreparePress.
        build->SetTerrainEditorFlag(IsEditorDialogOpen());
        build->PreparePress();
    }
    NiPoint3 ground;
    PickingLink* picking = services.picking;
    const bool hasGround = picking && picking->GetGroundPoint(ground);
    if (!selected)
    {
        const EventSystem& events = EVENTSYSTEM();
        uint32_t id = PickAtCursor();
        char line[96];
        // The logged id is the raw pick, before RedirectPick changes it. The longest line, with
        // three numbers of 11 characters, takes 69 bytes with its terminator and fits the 96.
        std::snprintf(line, sizeof(line), "OnMouseLPress: pickid=%i,mousepos=(%i,%i)",
                      static_cast<int>(id), static_cast<int>(events.GetMouseX()),
                      static_cast<int>(events.GetMouseY()));
        EVENTSYSTEM().LogAction(line);
        ObjectSelectionLink* selection = services.selection;
        if (id != 0)
        {
            // An id that no longer finds an object is passed to SelectObject unchanged; only a
            // found object can be redirected.
            if (GameObjectPtr picked = GAMEOBJECTMANAGER().FindObject(id))
            {
                id = RedirectPick(picked);
            }
            if (selection && selection->SelectObject(id, false))
            {
                return false;
            }
        }
        // While editing, a click that selected no object selects the ground cell and ends here,
        // even when there is no ground point. Outside these states it falls through to the tool's
        // Press.
        if (IsEditorDialogOpen() || IsInState("jyq3test"))
        {
            if (hasGround)
            {
                if (selection)
                {
                    selection->Deselect(false);
                }
                if (build)
                {
                    build->FocusGroundCell(ground.x, ground.y);
                }
                if (selection)
                {
                    selection->SelectCell(ground.x, ground.y);
                }
            }
            return false;
        }
    }
    if (build)
    {
        // The tool gets a null pointer when no ground point was found, so a Press implementation
        // has to accept null.
        ToolModeOf(build->GetActiveTool()).Press(*build, hasGround ? &ground : nullptr);
    }
    return false;
}

bool TestImpl::OnMouseLRelease(const EventData& /*event*/)
{
    // Both resets precede the checks below, so a release clears the turn and the drag even when
    // the game is not ready. The next turn then starts from a fresh position.
    m_rotationStarted = false;
    ResetDrag();
    BuildToolsLink* build = GAMESERVICES().buildTools;
    if (!IsGameReady() || !build)
    {
        return false;
    }
    if (build->GetPendingObjectId() != 0)
    {
        build->PlacePendingObject(true);
        return false;
    }
    if (!build->GetSelectedRecord().empty())
    {
        const int32_t state = build->GetState();
        // Letting go after a turn or drag only returns to idle; leaving here keeps ApplyTool from
        // also acting on the same release.
        if (state == BuildToolsLink::kTurning || state == BuildToolsLink::kDragging)
        {
            build->SetState(BuildToolsLink::kIdle);
            m_dragDistance = 0;
            return false;
        }
        build->ApplyTool(false);
    }
    build->SetState(BuildToolsLink::kIdle);
    build->EndPress();
    return false;
}

bool TestImpl::OnMouseMove(const EventData& /*event*/)
{
    GameServices& services = GAMESERVICES();
    BuildToolsLink* build = services.buildTools;
    PickingLink* picking = services.picking;
    if (!IsGameReady() || !build)
    {
        return false;
    }
    const int32_t state = build->GetState();
    NiPoint3 ground;
    bool hasGround = false;
    if (picking)
    {
        // A tool that holds its object at the grip needs the ground picked at another height. In
        // the remaining cases the plain ground point is used.
        if (state == BuildToolsLink::kIdle && !build->GetSelectedRecord().empty() &&
            ToolModeOf(build->GetActiveTool()).HoldsObjectAtGrip())
        {
            float offset = 0.0f;
            if (GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(build->GetBuildObjectId()))
            {
                if (const float* grip = object->FindVariableQuiet<float>(GRIPHEIGHT))
                {
                    // The sign is turned round: a GRIPHEIGHT of 1.5 gives an offset of -1.5.
                    // Without an object or that variable the offset stays 0.
                    offset = -*grip;
                }
            }
            hasGround = picking->PickGround(ground, offset);
        }
        else
        {
            hasGround = picking->GetGroundPoint(ground);
        }
    }
    if (state == BuildToolsLink::kIdle)
    {
        if (hasGround)
        {
            build->MoveToolTo(ground);
        }
        DetectBuildDrag();
    }
    else if (state == BuildToolsLink::kMoving)
    {
        if (hasGround)
        {
            build->MoveFocusedObjectTo(ground);
        }
        ResetStaffScanCenter();
    }
    else if (state == BuildToolsLink::kDragging)
    {
        build->UpdateDrag();
    }
    return false;
}

// Tells a drag from a click while a tool is idle. It sums distance and time over successive calls
// and starts the drag once both pass their thresholds; no selected record, a widget under the
// cursor or a released button throws the sums away.
void TestImpl::DetectBuildDrag()
{
    GameServices& services = GAMESERVICES();
    BuildToolsLink* build = services.buildTools;
    EventSystem& events = EVENTSYSTEM();
    const bool overWidget = services.inputGui && services.inputGui->IsCursorOverWidget();
    if (!build || build->GetSelectedRecord().empty() || overWidget ||
        !events.IsKeyDown(kKeyMouseLeft, false))
    {
        ResetDrag();
        return;
    }
    const ToolMode& mode = ToolModeOf(build->GetActiveTool());
    if (!mode.MayDrag(*build))
    {
        return;
    }
    const int32_t x = events.GetMouseX();
    const int32_t y = events.GetMouseY();
    // The first sample only fixes the start position and adds no distance.
    if (m_dragSamples == 0)
    {
        m_dragStartX = x;
        m_dragStartY = y;
    }
    else
    {
        // The start stays put, so a held offset adds up on every tick.
        const int32_t offset = std::max(std::abs(x - m_dragStartX), std::abs(y - m_dragStartY));
        // The larger of the two axis offsets counts, and one of 1 is ignored as jitter. Held 3 to
        // the right and 2 down, the cursor adds 3 on each call, so four calls make 12.
        if (offset > 1)
        {
            m_dragDistance += static_cast<uint32_t>(offset);
        }
    }
    const float now = events.GetCurrentTime();
    if (now > m_lastSampleTime)
    {
        // The first sample adds no time, because m_lastSampleTime still dates from before this
        // press. Samples at 2.0 and 2.5 give a drag time of 0.5. A call at an unchanged time adds
        // none either.
        if (m_dragSamples != 0)
        {
            m_dragTime += now - m_lastSampleTime;
        }
        ++m_dragSamples;
        m_lastSampleTime = now;
    }
    const float timeThreshold =
        static_cast<float>(build->GetDragTimeThreshold()) * events.GetTimerInterval();
    // The distance may equal its threshold, but the time must exceed its own, which is a number of
    // timer intervals: 10 intervals of 0.05 ask for more than 0.5.
    if (m_dragDistance < build->GetDragDistanceThreshold() || m_dragTime <= timeThreshold)
    {
        return;
    }
    // The sums are cleared before the tool takes over, so the next drag has to earn both
    // thresholds again.
    ResetDrag();
    mode.StartDrag(*build);
}

bool TestImpl::RotateBuildObject(const EventData& event)
{
    BuildToolsLink* build = GAMESERVICES().buildTools;
    if (!build || build->GetState() != BuildToolsLink::kTurning)
    {
        return false;
    }
    // The first event of a turn is only remembered. Without this the object would jump by the
    // distance from wherever the previous turn ended.
    if (!m_rotationStarted)
    {
        m_lastRotationPosition = event.value;
        m_rotationStarted = true;
        return false;
    }
    // The event packs both coordinates into one value, x in the low 16 bits and y in the high
    // ones: 0x00640032 is x 50 and y 100.
    const auto low = [](int32_t position) {
        return static_cast<int32_t>(static_cast<uint32_t>(position) & 0xFFFFu);
    };
    // The cast to int16_t keeps the sign of y, so a high half of 0xFFFF reads as -1.
    const auto high = [](int32_t position) {
        return static_cast<int32_t>(static_cast<int16_t>(static_cast<uint32_t>(position) >> 16));
    };
    const int32_t dx = low(event.value) - low(m_lastRotationPosition);
    const int32_t dy = high(event.value) - high(m_lastRotationPosition);
    // Only the axis that moved further turns the object, and on a tie it is y. With dx 10 and dy
    // -3 the turn is 10, which the factor below makes 0.4.
    const int32_t turn = std::abs(dx) > std::abs(dy) ? dx : dy;
    m_lastRotationPosition = event.value;
    build->RotateBuildObject(static_cast<float>(turn) * 0.04f);
    if (PickingLink* picking = GAMESERVICES().picking)
    {
        picking->SetCursor(PickingLink::kCursorRotate);
    }
    return false;
}

// Directs the focused actor at whatever is under the cursor: an action on the picked object if
// there is one, otherwise a walk to the ground point. It gives way to a move, a pending object or
// a selected record.
bool TestImpl::AvatarActionAtCursor()
{
    if (!IsGameReady() || !IsEditorDialogOpen())
    {
        return false;
    }
    GameServices& services = GAMESERVICES();
    if (BuildToolsLink* build = services.buildTools)
    {
        if (build->GetState() == BuildToolsLink::kMoving || build->GetPendingObjectId() != 0 ||
            !build->GetSelectedRecord().empty())
        {
            return false;
        }
    }
    ObjectSelectionLink* selection = services.selection;
    // The raw pick is used here, without RedirectPick, so the actor deals with the very object
    // under the cursor.
    const GameObjectPtr picked = GAMEOBJECTMANAGER().FindObject(PickAtCursor());
    const GameObjectPtr actor = GetFocusedObject();
    if (!selection || !actor || !actor->GetFlag(ACTOR) || actor->GetFlag(INDOOR))
    {
        return false;
    }
    NiPoint3 ground;
    const bool hasGround = services.picking && services.picking->GetGroundPoint(ground);
    if (picked)
    {
        const ActorActions* actors = PARKSERVICES().actors;
        if (actors && actors->IsAnimationOfKind7(*actor))
        {
            return false;
        }
        float score = 0.0f;
        // A nonzero action settles the call, and the result of CanServe is returned without any
        // walking. Zero means that the object offers nothing, and the ground point is tried next.
        if (const int32_t action = selection->ControllerValue(*actor, *picked, score))
        {
            return selection->CanServe(*actor, *picked, action);
        }
    }
    if (hasGround)
    {
        selection->ControllerAction(*actor, ground, ObjectSelectionLink::kGoToPoint, -1.0f);
    }
    return false;
}

bool TestImpl::Deselect(const EventData& event)
{
    if (!IsGuiShown())
    {
        EnableGui(event);
    }
    else if (ObjectSelectionLink* selection = GAMESERVICES().selection)
    {
        selection->Deselect(false);
    }
    return false;
}

// Toggles the object under the cursor, so a second click on it takes it out again. The list is
// refreshed even when nothing was hit.
bool TestImpl::MultiSelect(const EventData& /*event*/)
{
    if (!IsEditorDialogOpen())
    {
        return false;
    }
    if (const uint32_t id = PickAtCursor())
    {
        if (IsMultiselected(id))
        {
            MultiselectionRemove(id);
        }
        else
        {
            MultiselectionAdd(id);
        }
    }
    if (DialogSystemLink* dialogs = PARKSERVICES().dialogs)
    {
        dialogs->RefreshSelectionList();
    }
    return true;
}

bool TestImpl::MultiDeSelect(const EventData& /*event*/)
{
    if (!IsEditorDialogOpen())
    {
        return false;
    }
    MultiselectionClear();
    if (DialogSystemLink* dialogs = PARKSERVICES().dialogs)
    {
        dialogs->RefreshSelectionList();
    }
    return true;
}

bool TestImpl::OnMouseDoubleClick(const EventData& /*event*/)
{
    Game* game = GetGame();
    // Without a game the result is false and no pick is made. The role is a set of bits, so the
    // client bit is masked out and not compared as a whole.
    return game && PARKSERVICES().users->PickAnimal(
                       PickAtCursor(), (game->GetNetworkRole() & Game::kRoleClient) != 0);
}

bool TestImpl::Delete(const EventData& /*event*/)
{
    GameServices& services = GAMESERVICES();
    // The object browser has first claim on the key; otherwise one press would also remove objects
    // from the world.
    if (services.inputGui && services.inputGui->ObjectBrowserHandlesDelete())
    {
        return false;
    }
    if (BuildToolsLink* build = services.buildTools)
    {
        build->RemoveFocusedObjects();
        build->RemoveCollectedObjects();
    }
    return false;
}

bool TestImpl::UpdateMouseCursor(const EventData& /*event*/)
{
    GameServices& services = GAMESERVICES();
    PickingLink* picking = services.picking;
    BuildToolsLink* build = services.buildTools;
    // Over a widget or during a camera turn the cursor is left as it is, so this handler does not
    // overwrite what was set there.
    if (!picking || !build || (services.inputGui && services.inputGui->IsCursorOverWidget()) ||
        picking->IsCameraRotating())
    {
        return false;
    }
    int32_t kind = PickingLink::kCursorStandard;
    switch (build->GetState())
    {
    case BuildToolsLink::kIdle:
        // The grip shows only when no tool is active and there is something to put down, either a
        // selected record or a pending object.
        if (build->GetActiveTool().empty() &&
            (!build->GetSelectedRecord().empty() || build->GetPendingObjectId() != 0))
        {
            kind = PickingLink::kCursorGrip;
        }
        break;
    case BuildToolsLink::kTurning:
        kind = PickingLink::kCursorRotate;
        break;
    case BuildToolsLink::kDragging:
        kind = PickingLink::kCursorLevel;
        break;
    // States without a case of their own, kMoving among them, keep the standard cursor chosen
    // above.
    default:
        break;
    }
    picking->SetCursor(kind);
    return false;
}

// Runs on each mouse move while an object is being moved. It acts on the STAFF object linked to
// the focused one, and a missing link ends it quietly.
void TestImpl::ResetStaffScanCenter()
{
    const GameObjectPtr focused = GetFocusedObject();
    if (!focused)
    {
        return;
    }
    const GameObjectPtr staff =
        GAMEOBJECTMANAGER().FindObject(FindLinkedObjectWithFlag(focused, STAFF, 0));
    if (!staff)
    {
        return;
    }
    // The value is changed in place through the pointer into the staff object; a staff object
    // without this variable is left alone.
    if (GameInt* center = staff->FindVariableQuiet<GameInt>(OBJECTSCANCENTER))
    {
        *center = -1;
    }
}

bool TestImpl::OnMouseMPress(const EventData& /*event*/)
{
    return false;
}

bool TestImpl::OnMouseMRelease(const EventData& /*event*/)
{
    return false;
}
