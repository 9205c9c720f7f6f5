#pragma once
// What happens when the player acts on a game object: what may be selected,
// selecting and deselecting it, and using a portal to change location.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <functional>
#include <set>

class GameObject;

class ObjectAction
{
public:
    // What the selection rules need to know of the running game.
    struct SelectionContext
    {
        bool editorDialogOpen = false;
        bool inLocationState = false;
        String stateName;
        uint32_t avatarId = 0;
        // Bit 0 of the application flag word.
        bool applicationFlag = true;
        // The game runs with the developer tools.
        bool developerMode = false;
    };
    using ContextSource = std::function<SelectionContext()>;
    // A location change: location, state name and the portal's id.
    using LocationChange =
        std::function<void(const WString& location, const String& state, uint32_t portalId)>;
    // What the screens do when an object became the selected one, when the selection was
    // cleared (quiet when a new selection follows at once), when a ground cell was
    // clicked (its terrain cell index, -1 outside the terrain), and before an object is
    // selected.
    struct SelectionHooks
    {
        std::function<void(uint32_t id)> selected;
        std::function<void(bool quiet)> cleared;
        std::function<void(int32_t cell)> cellSelected;
        std::function<void()> selecting;
    };

    ObjectAction() = delete;

    // The game installs these; without a source nothing is selectable and
    // portals lead nowhere.
    static void SetContextSource(ContextSource source);
    static void SetLocationChange(LocationChange change);
    static void SetSelectionHooks(SelectionHooks hooks);

    // Whether a level-editor dialog is open; false without a source.
    static bool IsEditorDialogOpen();

    static bool IsSelectable(const GameObject* object, const SelectionContext& context);
    static bool IsSelectable(GameObjectPtr object);
    // Cancels the build action, clears the selection, its highlight and the developer
    // browser's and the radar map's hold on it, then runs the cleared hook; unless quiet, a camera
    // that follows anything but the avatar stops. False, with nothing changed, in the dressing
    // room and while a carried actor cannot be set down where it is; false, swallowing this
    // one deselection, while the build system moves the focused object.
    static bool Deselect(bool quiet);
    // Runs the selecting hook, then makes the selectable object the focused, highlighted one
    // after a quiet deselect; unless quiet, the developer tools in developer mode show it. Then
    // the selected hook runs, a camera that follows anything but the avatar stops and the radar
    // map marks the object. False when no object has the id or it may not be selected; a
    // deselect that is refused does not hold the selection back.
    static bool SelectObject(uint32_t id, bool quiet);
    // The same for an object the player did not pick by pointer, which the
    // picking rules need not admit: the customise screen steps into an
    // attachment and back to its owner this way.
    static bool FocusObject(uint32_t id);
    // Hands the terrain cell under the world point to the cell hook; false outside the terrain.
    static bool SelectCell(float x, float y);
    // Switches to the portal's target location and state.
    static bool UsePortal(GameObjectPtr object);
    // Creates an object of the record (the object's own record when empty) at the radius from
    // the object, trying directions from its heading alternately forwards and backwards in steps
    // of 10 degrees, at most tries of them; the first place the collision kind (the record
    // name, or the object's COLLISIONTYPE when the name is empty) leaves free takes it. full
    // counts the obstacles that are not ground-fixed. Empty when no try succeeds.
    static GameObjectPtr PlaceNextTo(GameObjectPtr object, const WString& record, float radius,
                                     int32_t tries, bool full);
    // Adds to out the ids the cell partition lists (its actors when actors, its obstacles when
    // obstacles) in the cells under a box of the full size extents centred on TRANSLATION plus
    // the offset and turned by the object's heading; false without object or cells.
    static bool UpdateCellsAtOffset(GameObjectPtr object, const NiPoint3& extents,
                                    const NiPoint3& offset, std::set<int32_t>& out, bool actors,
                                    bool obstacles);
    // The staff member the staff controllers would send to the object for the job; empty when
    // none can do it.
    static GameObjectPtr FindStaffForJob(GameObjectPtr object, int32_t job);
    // Tells the object's own controller of the event; false when it has none.
    static bool NotifyController(GameObjectPtr object, int32_t event);
    // Whether the acting actor can reach the object for the action, its queries limited to the
    // object's influence.
    static bool TestActorReach(GameObjectPtr object, GameObjectPtr actor, int32_t action);

private:
    // Deselects quietly and makes the object the build system's focused object, marked as
    // selected.
    static void Focus(const GameObjectPtr& object);
    // The object browser shows the object; the way editor a waypoint.
    static void ShowInDeveloperTools(const GameObjectPtr& object);
    // A camera chasing anything but the player's avatar lets go of it.
    static void StopFollowingOthers();
    // The radar map's marker; 0 marks nothing.
    static void MarkOnRadarMap(uint32_t id);
};
