#pragma once
// Build mode as the park, the player's input, the build menu, the panels and
// the editors reach it: the object the build tool holds and its placement, the
// links of jambs, fences and rails, the layout of fence sections, removing and
// carrying objects, the editor's fine placement and the build settings.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <optional>

class BuildSystemLink
{
public:
    virtual ~BuildSystemLink() = default;

    // ---- What park objects ask of build mode ----------------------------------
    // The object the build tool currently holds, 0 when none.
    virtual uint32_t GetCurrentObjectId() const = 0;
    // The test of an object's links; true for an object that is neither a
    // FENCE, a JAMBLESSRAIL nor a BUILDING.
    virtual bool HasFreeLink(const GameObject& object) const = 0;
    // Collects and unlinks the objects linked with a jambless rail that goes away.
    virtual void DetachRailSegment(GameObject& rail) = 0;
    // Lays a FENCE or JAMBLESSRAIL section out between its FRONTTRANSLATION
    // and BACKTRANSLATION.
    virtual void PlaceWall(GameObject& fence) = 0;
    // Whether the object may stand at its current position, with no colliders let pass.
    virtual bool CheckPlacement(GameObject& object) = 0;
    // Cancels the current build action (a level is created or loaded); false when it could
    // not end (a carried actor that cannot be dropped).
    virtual bool Reset() = 0;
    // True while the build tool shows the influence area of the object.
    virtual bool HasInfluenceArea(const GameObject& object) const = 0;

    // ---- The object in hand -------------------------------------------------
    virtual void SetBuildFolder(const WString& folder) = 0;
    virtual const WString& GetBuildFolder() const = 0;
    virtual const WString& GetToolName() const = 0;
    // Takes a new object of the record of the build folder in hand; wayParent is the way a
    // waypoint joins.
    virtual bool StartPlacing(const WString& record, uint32_t wayParent) = 0;
    virtual bool MoveInHand(const NiPoint3& groundPoint) = 0;
    virtual void RotateInHand(float angle) = 0;
    virtual void ShowPlacementState(bool free, const GameObjectPtr& object) = 0;
    virtual bool Place(const GameObjectPtr& target) = 0;
    // Goes on with a rail from the anchor (the pie menu's add-rail order). Adding a rail places
    // again, so during a placement the request waits until the placement has returned.
    virtual void AddRailAfterPlace(uint32_t anchorId) = 0;
    virtual bool FinishAction() = 0;
    // One step of a rail or bridge-way height drag. Always false.
    virtual bool DragPathStep() = 0;
    virtual void DiscardSubordinates(uint32_t id) = 0;

    // ---- Object trees and placement rules ---------------------------------------
    virtual uint32_t CreateObjectTree(const WString& record, const WString& folder,
                                      const NiPoint3& position, float heading,
                                      int64_t lifeCount) = 0;
    virtual bool CreateDefaultAttachments(const GameObjectPtr& object) = 0;
    virtual bool CanAffordObjects() const = 0;
    // Focuses the object (a rail its whole run) with the editor, obstacle and free
    // highlights asked for, and fits the ground footprint to a new focus.
    virtual void HighlightObject(const GameObjectPtr& object, bool editorHighlight,
                                 bool obstacleHighlight, bool freeHighlight) = 0;
    // Shows the object's influence on the ground and, unless it is an animal or a visitor,
    // draws its area.
    virtual void ShowInfluence(const GameObjectPtr& object) = 0;

    // ---- Removing and carrying ------------------------------------------------
    virtual void DeleteFocused() = 0;
    virtual bool DeleteMultiSelection() = 0;
    virtual bool CanRemove(const GameObject& object) const = 0;
    virtual bool PickUpActor(uint32_t id) = 0;
    virtual bool DropCarried(bool released) = 0;
    // The carried actor, 0 when none.
    virtual uint32_t GetCarriedActor() const = 0;
    virtual bool TakeIntoHand(uint32_t id) = 0;
    // Building from an existing object: stamping chooses its record in the build menu;
    // adding a rail places the first piece at the object's front.
    virtual bool StampObject(const GameObjectPtr& object) = 0;
    virtual bool AddRailFromObject(const GameObjectPtr& object) = 0;

    // ---- The level editor's fine placement and the presses on the ground ---------
    // Turns the first focused object; a turn into a refused place is taken back.
    virtual void RotateFocused(float angle) = 0;
    // Moves the multi-selected objects in the camera's frame, or one object in its own.
    virtual void NudgeSelection(const NiPoint3& offset) = 0;
    virtual void NudgeObject(uint32_t id, const NiPoint3& offset, bool relativeToObject) = 0;
    // Highlights the ground cell under the world point when it lies on the terrain.
    virtual void SelectGroundCell(float x, float y) = 0;
    virtual void ClearGroundSelection() = 0;
    // The left press of a terrain tool: opens the stroke's undo step; the bulldozer starts.
    virtual void BeginGroundStroke() = 0;

    // ---- Build settings and the pointer ---------------------------------------
    virtual bool IsGridSnapDefault() const = 0;
    virtual void SetGridSnapDefault(bool on) = 0;
    virtual float GetGridSnapInterval() const = 0;
    virtual float GetHeightOffset() const = 0;
    virtual void SetHeightOffset(float offset) = 0;
    virtual int32_t GetPointerMode() const = 0;
    virtual void SetPointerMode(int32_t mode) = 0;
    virtual uint32_t GetMoveThreshold() const = 0;
    virtual uint32_t GetMoveSpecialDelay() const = 0;
    // The cursor point forced by the pie menu's add-rail command; read by the build tools
    // in place of the pointer's ground point while it is set.
    virtual const std::optional<NiPoint3>& GetOverridePosition() const = 0;
    virtual void SetOverridePosition(const std::optional<NiPoint3>& point) = 0;
};
