/*
 * Decides what the player may select, and carries out selecting, deselecting, portal travel and
 * placing an object beside another. The game first installs a context source, a location change
 * and the screen hooks, which the methods share through function-local statics. Selecting checks
 * the object, deselects quietly, hands the object to the build system as its highlighted one and
 * then informs the hooks, the camera and the radar map. The context is asked for again at each
 * use, so the rules follow the running game. The last methods pass their questions on to free
 * functions of the actor and collision code.
 */
#include "game/input/ObjectAction.h"

#include "actors/actor/ObjectActionQueries.h"
#include "ai/CollectObjectsInBox.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "core/ApplicationFlags.h"
#include "core/ErrorImpl.h"
#include "core/Singleton.h"
#include "core/StringConvert.h"
#include "economy/SelectionChecks.h"
#include "game/input/BuildToolsLink.h"
#include "game/input/ObjectBrowserLink.h"
#include "game/links/GameServices.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/CameraControllerLink.h"
#include "park/ui/DialogSystemLink.h"
#include "park/ui/FocusSystem.h"
#include "park/world/BuildSystemLink.h"
#include "parkdata/AppGameObject.h"
#include "platform/win32/FileSystem.h"

#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <string_view>

namespace {
constexpr char16_t kActionSource[] = u"Source\\ObjectAction.cpp";
// The turn between two tries of placing an object next to another: 10 degrees.
constexpr float kPlaceNextToStep = std::numbers::pi_v<float> / 180.0f * 10.0f;
// The selected object's arrow colour and strength, and the sign under it.
const NiColorA kSelectionArrowColour(0.0f, 1.0f, 1.0f, 0.6f);
constexpr char16_t kSelectionTexture[] = u"mselected";

// A static inside a function is built on the first call, so the setter may run at any point of
// start-up. Until it has run the function object is empty and tests false, which is why callers
// check it before calling.
ObjectAction::ContextSource& Source()
{
    static ObjectAction::ContextSource source;
    return source;
}

ObjectAction::LocationChange& Change()
{
    static ObjectAction::LocationChange change;
    return change;
}

ObjectAction::SelectionHooks& Hooks()
{
    static ObjectAction::SelectionHooks hooks;
    return hooks;
}

// Without an application the word is 1: bit 0 set, so the stricter plant rule of IsSelectable
// applies.
uint32_t ApplicationWord()
{
    return ApplicationFlags::s_application ? ApplicationFlags::s_application->m_specialFlags : 1;
}

// Location states in which nothing is picked.
bool IsStateWithoutSelection(const String& state)
{
    static constexpr std::array<std::string_view, 5> states = {"newgame", "loadgame", "stabling",
                                                               "medicroom", "training"};
    for (const std::string_view name : states)
    {
        if (state == name)
        {
            return true;
        }
    }
    return false;
}
} // namespace

void ObjectAction::SetContextSource(ContextSource source)
{
    Source() = std::move(source);
}

void ObjectAction::SetLocationChange(LocationChange change)
{
    Change() = std::move(change);
}

void ObjectAction::SetSelectionHooks(SelectionHooks hooks)
{
    Hooks() = std::move(hooks);
}

// The three refusals come first, before the browser, focus, radar map or hooks are touched, so a
// false result leaves those as they were.
bool ObjectAction::Deselect(bool quiet)
{
    BuildSystemLink* build = PARKSERVICES().build;
    // The press that ends moving the focused object must not lose the selection with it; a
    // quiet deselection is part of selecting anew and goes through.
    if (!quiet && build && build->GetPointerMode() == BuildToolsLink::kMoving)
    {
        // Leaving the moving mode here is what limits the refusal to this one call; the next
        // deselection goes on to the steps below.
        build->SetPointerMode(BuildSystemImpl::kFollowMode);
        return false;
    }
    // The dressing room keeps the avatar it dresses selected.
    if (Source() && Source()().stateName == "dressingroom")
    {
        return false;
    }
    // Cancels the build action; a carried actor that may not stand where it is stays carried,
    // and the selection with it.
    if (build && !build->Reset())
    {
        return false;
    }
    if (ObjectBrowserLink* browser = GAMESERVICES().objectBrowser)
    {
        browser->ClearSelection();
    }
    if (FocusSystem* focus = PARKSERVICES().focus)
    {
        focus->ClearFocus();
    }
    // Id 0 takes the marker away; SelectObject sets the new one only after this has run.
    MarkOnRadarMap(0);
    if (Hooks().cleared)
    {
        Hooks().cleared(quiet);
    }
    // A quiet deselection leaves the camera alone, because SelectObject stops it itself once the
    // new object has the focus.
    if (!quiet)
    {
        StopFollowingOthers();
    }
    return true;
}

// Both checks come before any change, so an unknown or unselectable id leaves the present
// selection standing. The hooks run in the order selecting, cleared (quiet, from the deselection
// inside Focus, unless that is refused), selected.
bool ObjectAction::SelectObject(uint32_t id, bool quiet)
{
    const GameObjectPtr object = id != 0 ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
    if (!object || !IsSelectable(object))
    {
        return false;
    }
    if (Hooks().selecting)
    {
        Hooks().selecting();
    }
    Focus(object);
    if (!quiet && Source() && Source()().developerMode)
    {
        ShowInDeveloperTools(object);
    }
    if (Hooks().selected)
    {
        Hooks().selected(id);
    }
    StopFollowingOthers();
    // Has to follow Focus, whose deselection resets the marker to 0.
    MarkOnRadarMap(id);
    return true;
}

// Unlike SelectObject this skips IsSelectable and the selecting hook, lets the camera go on
// following its target and sets no radar marker. Only an id without an object fails.
bool ObjectAction::FocusObject(uint32_t id)
{
    const GameObjectPtr object = id != 0 ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
    if (!object)
    {
        return false;
    }
    Focus(object);
    if (Hooks().selected)
    {
        Hooks().selected(id);
    }
    return true;
}

void ObjectAction::Focus(const GameObjectPtr& object)
{
    // A deselect the build system refuses (a carried actor that cannot be set down) keeps its
    // object in hand; the new selection takes the focus all the same.
    Deselect(true);
    // The build system's highlight makes it the focused object that its operations act on.
    if (BuildSystemLink* build = PARKSERVICES().build)
    {
        // Comes after the deselection, which resets the build system and clears the focus; in the
        // other order the new highlight would be lost again.
        build->HighlightObject(object, true, false, true);
        build->ShowInfluence(object);
    }
    if (BuildFocusLink* focus = BUILDMODESERVICES().focus)
    {
        focus->SetArrowColor(kSelectionArrowColour);
        // A round sign under actors and objects with a collision radius, a footprint sized to
        // the object under every other one.
        focus->SetFocusTexture(kSelectionTexture, IsNonCollidingObject(object));
    }
}

void ObjectAction::ShowInDeveloperTools(const GameObjectPtr& object)
{
    if (ObjectBrowserLink* browser = GAMESERVICES().objectBrowser)
    {
        browser->ShowObject(object);
    }
    DialogSystemLink* dialogs = PARKSERVICES().dialogs;
    // Only objects flagged as waypoints go to the dialogs; for others their selection stays as it
    // is.
    if (dialogs && object->GetFlag(WAYPOINT))
    {
        dialogs->SelectWaypoint(object->id);
    }
}

void ObjectAction::MarkOnRadarMap(uint32_t id)
{
    if (const auto& mark = GAMESERVICES().markOnRadarMap)
    {
        mark(id);
    }
}

// Chasing the avatar is normal play and goes on. Without a context source the avatar id counts as
// 0, so a chase of any object with another id ends.
void ObjectAction::StopFollowingOthers()
{
    CameraControllerLink& camera = *PARKSERVICES().cameraController;
    const uint32_t avatarId = Source() ? Source()().avatarId : 0;
    if (camera.GetChaseMode() && camera.GetInteractorId() != avatarId)
    {
        camera.SetCameraInteractor(0, "");
        camera.SetChaseMode(false);
    }
}

bool ObjectAction::SelectCell(float x, float y)
{
    const int32_t cell = CELLPARTITIONSYSTEM().GetCellIndex(x, y);
    // The hook also gets -1 for a point outside the terrain, so the screens learn of that click
    // too.
    if (Hooks().cellSelected)
    {
        Hooks().cellSelected(cell);
    }
    return cell != -1;
}

// The rules run from the widest to the narrowest, and the first that matches decides. An open
// editor dialog therefore admits every object, even the avatar or one in a state where picking is
// otherwise off.
bool ObjectAction::IsSelectable(const GameObject* object, const SelectionContext& context)
{
    if (!object)
    {
        return false;
    }
    if (context.editorDialogOpen)
    {
        return true;
    }
    if (!context.inLocationState || IsStateWithoutSelection(context.stateName))
    {
        return false;
    }
    // This state admits any object, so it must be tested before the avatar and kind rules.
    if (context.stateName == "jyq3test")
    {
        return true;
    }
    // An avatar id of 0 means there is none, and then no object is excluded here.
    if (context.avatarId != 0 && object->id == context.avatarId)
    {
        return false;
    }
    const bool plant = object->GetFlag(PLANT);
    if (!plant && !object->GetFlag(ACTOR) && !object->GetFlag(BUILDING))
    {
        return false;
    }
    // With bit 0 set, a plant needs an EMITTERTARGET variable or the TRAP flag: a plain tree is
    // refused, but the same tree passes when the bit is clear. Actors and buildings are not
    // affected.
    if (context.applicationFlag && plant)
    {
        return object->HasVariable<STDvector<String>>(EMITTERTARGET) || object->GetFlag(TRAP);
    }
    return true;
}

bool ObjectAction::IsEditorDialogOpen()
{
    return Source() && Source()().editorDialogOpen;
}

bool ObjectAction::IsSelectable(GameObjectPtr object)
{
    if (!Source())
    {
        return false;
    }
    SelectionContext context = Source()();
    // Replaces whatever the source filled in, so the flag comes from the application word alone.
    context.applicationFlag = (ApplicationWord() & 1) != 0;
    return IsSelectable(object.Get(), context);
}

// True means that the location change was called, not that it has finished. Applications in the
// location service or client role never start one from here.
bool ObjectAction::UsePortal(GameObjectPtr object)
{
    const uint32_t word = ApplicationWord();
    if (!object || (word & kLocationServiceRole) || (word & kClientRole))
    {
        return false;
    }
    String location;
    String state;
    if (object->GetFlag(PORTAL))
    {
        location = object->GetVariable<String>(TARGETLOCATION);
        state = object->GetVariable<String>(TARGETSTATE);
    }
    else if (object->GetFlag(MULTITARGETPORTAL))
    {
        // The two lists are paired by index, so unequal lengths make the data invalid. Only the
        // first pair is used: locations {A, B} with states {s, t} lead to A in state s.
        const auto* states = object->FindVariableQuiet<STDvector<String>>(TARGETSTATELIST);
        const auto* locations = object->FindVariableQuiet<STDvector<String>>(TARGETLOCATIONLIST);
        if (!states || !locations || states->empty() || states->size() != locations->size())
        {
            ERRORLOG()
                .At(kActionSource, __LINE__)
                .Error("Invalid data at multitargetportal: [#] #", object->id, object->recordName);
            return false;
        }
        location = locations->front();
        state = states->front();
    }
    else
    {
        return false;
    }
    if (state.empty())
    {
        ERRORLOG().At(kActionSource, __LINE__).Debug("Portals need to specify a targetstate!");
        return false;
    }
    // Serves only the check below; the change receives the location itself.
    std::u16string joined;
    // A target from data never leads outside the level folders.
    if (!platform::JoinUnderRoot(u"", ToWideString(location), joined))
    {
        ERRORLOG().At(kActionSource, __LINE__).Error("Portal target location # refused", location);
        return false;
    }
    if (!Change())
    {
        return false;
    }
    Change()(ToWideString(location), state, object->id);
    return true;
}

GameObjectPtr ObjectAction::PlaceNextTo(GameObjectPtr object, const WString& record, float radius,
                                        int32_t tries, bool full)
{
    if (!object || radius <= 0.0f)
    {
        return {};
    }
    // An empty record means another object like this one, tested with its own COLLISIONTYPE.
    // Without that variable the kind is an empty string.
    const String* ownKind = object->FindVariableQuiet<String>(COLLISIONTYPE);
    const String kind = record.empty() && ownKind ? *ownKind : WideToNarrow(record);
    const WString& placed = record.empty() ? object->recordName : record;
    const NiPoint3 centre = object->GetVariable<NiPoint3>(TRANSLATION);
    const float heading = object->GetVariable<NiPoint3>(ROTATION).z;
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    for (int32_t attempt = 0; attempt < tries; ++attempt)
    {
        // 0, +1, -1, +2, -2, ... steps from the heading.
        const int32_t steps = (attempt + 1) / 2 * (attempt % 2 == 1 ? 1 : -1);
        const float angle = heading + static_cast<float>(steps) * kPlaceNextToStep;
        // The angle is negated because headings turn clockwise here: with heading 90 degrees and
        // radius 2 the point lies at centre.y - 2.
        const float x = centre.x + radius * std::cos(-angle);
        const float y = centre.y + radius * std::sin(-angle);
        const cPosition position = collision.PositionForPointF(x, y);
        if (!collision.IsPlaceFree(kind, position, full))
        {
            continue;
        }
        GameObjectPtr created =
            AppGameObject::CreateObject(placed, object->folderName, NiPoint3(x, y, centre.z),
                                        AppGameObject::kDefaultRotation, true, 0, 0, 0);
        // A failed creation does not end the search; the next direction is tried.
        if (created)
        {
            return created;
        }
    }
    return {};
}

bool ObjectAction::UpdateCellsAtOffset(GameObjectPtr object, const NiPoint3& extents,
                                       const NiPoint3& offset, std::set<int32_t>& out, bool actors,
                                       bool obstacles)
{
    return CollectObjectsInBox(std::move(object), extents, offset, out, actors, obstacles);
}

GameObjectPtr ObjectAction::FindStaffForJob(GameObjectPtr object, int32_t job)
{
    // The leading :: is needed, as the plain name would find this member and hide the free
    // function; the same holds for the two methods below.
    return ::FindStaffForJob(std::move(object), static_cast<AnimCode>(job));
}

bool ObjectAction::NotifyController(GameObjectPtr object, int32_t event)
{
    return ::NotifyController(std::move(object), event);
}

bool ObjectAction::TestActorReach(GameObjectPtr object, GameObjectPtr actor, int32_t action)
{
    return ::TestActorReach(std::move(object), std::move(actor), static_cast<AnimCode>(action));
}
