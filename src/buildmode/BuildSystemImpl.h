#pragma once
// The build-mode state of the game: the object in hand that follows the
// pointer, the carried actor, the chosen build folder and tool, the build
// settings and the pointer mode; it turns the player's pointer actions into
// placed, paid and undoable park objects, checks where objects may stand, and
// removes, carries and nudges them.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"
#include "park/world/BuildSystemLink.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

class BuildSystemImpl : public BuildSystemLink
{
public:
    // Refusal codes of a placement, shown by the trade-shop info screen.
    enum Refusal : int32_t
    {
        kAllowed = 0,
        kBuildOnGround = 1,
        kBuildInsidePark = 2,
        kBuildOnFlatGround = 3,
        kBuildLessMoney = 4,
        kBuildNotEnoughSpace = 5,
        kBuildCollider = 6,
        kWaterTooDeep = 11,
    };
    // One-shot sounds.
    static constexpr int32_t kFailedSound = 2;
    static constexpr int32_t kBuildObjectSound = 5;
    static constexpr int32_t kBuildPlantSound = 6;
    static constexpr float kSoundVolume = 0.65f;
    // The cursor shown while the end of a track is dragged up or down.
    static constexpr int kDragCursor = 16;
    // Pointer modes.
    static constexpr int32_t kFollowMode = 0;
    static constexpr int32_t kRotateMode = 1;
    static constexpr int32_t kPathDragMode = 3;

    // Reads the "buildsystem" record of the folder "."; always true.
    bool Initialize();

    // ---- Object in hand ----------------------------------------------------
    void SetBuildFolder(const WString& folder) override;
    bool StartPlacing(const WString& record, uint32_t wayParent) override;
    bool MoveInHand(const NiPoint3& groundPoint) override;
    bool UpdateInHand(const GameObjectPtr& object, NiPoint3 point);
    // Snaps the point in place to the grid of the interval; halfExtents centres
    // objects of an odd number of cells on a cell and even ones on a grid line.
    static void SnapToGrid(float interval, bool forceAligned,
                           const std::optional<NiPoint3>& halfExtents, NiPoint3& point);
    void RotateInHand(float angle) override;
    void ShowPlacementState(bool free, const GameObjectPtr& object) override;
    bool Place(const GameObjectPtr& target) override;
    // Goes on with a rail from the anchor (the pie menu's add-rail order). Adding a rail places
    // again, so during a placement the request waits until the placement has returned.
    void AddRailAfterPlace(uint32_t anchorId) override;
    // True in the client role of the online services: the location service makes every
    // placement there, and build mode only sends it the requests.
    static bool IsOnlineClient();
    // Asks the location service for a copy of the object: its record, then its place, heading
    // and name (with an animal's or plant's age); false when there is no location service.
    static bool SendPlacement(const GameObject& object);
    // Whether placements can go to the location service at all; without it a stroke is kept.
    static bool CanSendPlacement();
    void DiscardInHand(uint32_t id);
    bool FinishAction() override;
    // Ends the current build action; false while a carried actor cannot be dropped.
    bool Reset() override;

    // ---- Object trees and placement rules -----------------------------------
    uint32_t CreateObjectTree(const WString& record, const WString& folder,
                              const NiPoint3& position, float heading, int64_t lifeCount) override;
    bool CreateDefaultAttachments(const GameObjectPtr& object) override;
    bool ActivateObjectTree(uint32_t id);
    bool DeactivateObjectTree(uint32_t id);
    static bool IsObjectFixed(const GameObject& object);
    // The refusal code goes to the trade-shop info screen; the real colliders
    // that did not block are added to passable when it is given.
    bool CheckPlacement(const GameObjectPtr& object, std::set<uint32_t>* passable);
    static bool BlocksPlacement(const GameObject& object, const GameObject& collider);
    static bool OverlapsVertically(const GameObject& object, const GameObject& collider);
    // The kind of a collider id: 0 for a real object, 1 to 7 for the pseudo ids
    // of the world's blocked areas.
    static int32_t GetColliderKind(int32_t id);
    bool CanAffordObjects() const override;
    // Focuses the object (a rail its whole run) with the editor, obstacle and free
    // highlights asked for, and fits the ground footprint to a new focus.
    void HighlightObject(const GameObjectPtr& object, bool editorHighlight, bool obstacleHighlight,
                         bool freeHighlight) override;
    void RemoveLitter(uint32_t colliderId);
    // Shows the object's influence on the ground and, unless it is an animal or a visitor,
    // draws its area; the object in hand shows a preview that counts in no sum.
    void ShowInfluence(const GameObjectPtr& object) override;

    // ---- Removing and carrying ---------------------------------------------
    void DeleteFocused() override;
    bool DeleteMultiSelection() override;
    bool CanRemove(const GameObject& object) const override;
    bool PickUpActor(uint32_t id) override;
    bool DropCarried(bool released) override;
    bool TakeIntoHand(uint32_t id) override;
    std::vector<uint32_t> CollectRail(const GameObjectPtr& object) const;
    // One step of a rail or bridge-way height drag: the stroke's end follows the pointer and
    // the preview shows whether it may be built there. Always false.
    bool DragPathStep() override;
    void DiscardSubordinates(uint32_t id) override;
    // The member a staff object's emitter made goes with the discarded object.
    void RemoveEmittedObject(uint32_t id);
    // Building from an existing object: stamping chooses its record in the build menu (a
    // fence or rail piece that of its tool) and so starts building it; adding a rail then
    // places the first piece at the object's front, and cancels the build when that fails.
    bool StampObject(const GameObjectPtr& object) override;
    bool AddRailFromObject(const GameObjectPtr& object) override;

    // ---- The level editor's fine placement and the presses on the ground -------
    // Turns the first focused object; a turn into a refused place is taken back.
    void RotateFocused(float angle) override;
    // Move the first focused object in its own frame, or each multi-selected object in the
    // camera's, by the key offset (x right, y back, z up); a move into a refused place is
    // taken back.
    void NudgeFocused(const NiPoint3& offset);
    void NudgeSelection(const NiPoint3& offset) override;
    void NudgeObject(uint32_t id, const NiPoint3& offset, bool relativeToObject) override;
    static float GetHeading(const GameObject& object);
    // Highlights the ground cell under the world point when it lies on the terrain.
    void SelectGroundCell(float x, float y) override;
    void ClearGroundSelection() override;
    // The left press of a terrain tool: opens the stroke's undo step; the bulldozer starts.
    void BeginGroundStroke() override;

    // ---- What park objects ask of build mode -----------------------------
    uint32_t GetCurrentObjectId() const override { return m_objectInHand; }
    bool HasFreeLink(const GameObject& object) const override;
    void DetachRailSegment(GameObject& rail) override;
    void PlaceWall(GameObject& fence) override;
    bool CheckPlacement(GameObject& object) override;
    bool HasInfluenceArea(const GameObject& object) const override;

    // ---- Build settings and the pointer ---------------------------------------
    uint32_t GetCarriedActor() const override { return m_carriedActor; }
    const WString& GetBuildFolder() const override { return m_buildFolder; }
    const WString& GetToolName() const override { return m_toolName; }
    bool IsInHandFromInventory() const { return m_inHandFromInventory; }
    float GetHandHeading() const { return m_handHeading; }
    bool IsGridSnapDefault() const override { return m_gridSnapDefault; }
    void SetGridSnapDefault(bool on) override { m_gridSnapDefault = on; }
    float GetGridSnapInterval() const override { return m_gridSnapInterval; }
    float GetHeightOffset() const override { return m_heightOffset; }
    void SetHeightOffset(float offset) override { m_heightOffset = offset; }
    int32_t GetPointerMode() const override { return m_pointerMode; }
    void SetPointerMode(int32_t mode) override { m_pointerMode = mode; }
    uint32_t GetMoveThreshold() const override { return m_moveThreshold; }
    uint32_t GetMoveSpecialDelay() const override { return m_moveSpecialDelay; }
    const std::optional<NiPoint3>& GetOverridePosition() const override
    {
        return m_overridePosition;
    }
    void SetOverridePosition(const std::optional<NiPoint3>& point) override
    {
        m_overridePosition = point;
    }

private:
    uint32_t CreateObjectTree(const WString& record, const WString& folder,
                              const NiPoint3& position, float heading, int64_t lifeCount,
                              std::set<WString>& building);
    bool CreateDefaultAttachments(const GameObjectPtr& object, std::set<WString>& building);
    bool AttachDefault(GameObject& owner, const GameObjectPtr& attachment);
    bool ChangeObjectTree(uint32_t id, bool activate, std::set<uint32_t>& visited);
    bool IsGridSnapped(const GameObject& object) const;
    // A fresh object in hand: an actor hangs, a random variant is drawn, a staff post brings
    // its member, a feeder's DECAY and TIME are 1.
    static void DressInHand(const GameObjectPtr& object);
    bool PlaceInHand(const GameObjectPtr& target);
    void AddRailFrom(uint32_t anchorId) const;
    bool PlaceCopy(const GameObjectPtr& inHand);
    // What makes a placed copy part of the park: the litter under an obstacle goes, a water
    // source's cell is reported, an actor stands, a building gets its doors, a staff post its
    // member and a feeder is full; the copy is recorded in the open undo step on the way.
    void BringCopyToLife(const GameObjectPtr& copy);
    // An actor put into the park stands on the ground, stopped.
    static void StandActor(GameObject& actor);
    // Tells the ground and the plants that the water at a new water source's cell changed.
    static void ReportWaterSource(const GameObject& source);
    bool PlaceFromInventory(const GameObjectPtr& inHand);
    // Takes an inventory item in hand and its subordinates out of the collision and graphic
    // systems, as they were before it was taken into hand.
    static void WithdrawTree(uint32_t id);
    void FinishPlace(const GameObjectPtr& inHand, const std::set<uint32_t>& colliders);
    void Delete(const std::vector<uint32_t>& ids, bool followUp);
    void SetRefusal(int32_t code, uint32_t id) const;
    // How far an item of the animal folder hangs above the ground while in hand: 100 above
    // the water's surface at the point, so that it is not drawn under water. An obstacle's
    // water is measured from the ground that obstacles stand on.
    float AnimalLift(const NiPoint3& point, bool obstacle) const;
    void CancelPathStroke() const;
    void PlaySound(int32_t index) const;
    void CommitUndo() const;
    // The ground viewer's layer, and the end of the drawn influence areas.
    static void ShowGroundLayer(int32_t layer);
    static void StopAreaVisualisation();

    WString m_toolName;
    WString m_buildFolder;
    bool m_inHandFromInventory = false;
    uint32_t m_objectInHand = 0;
    bool m_placing = false;
    uint32_t m_railAnchorAfterPlace = 0;
    uint32_t m_carriedActor = 0;
    float m_handHeading = 0.0f;
    bool m_gridSnapDefault = false;
    float m_gridSnapInterval = 50.0f;
    float m_heightOffset = 0.0f;
    int32_t m_pointerMode = kFollowMode;
    uint32_t m_moveThreshold = 20;
    uint32_t m_moveSpecialDelay = 3;
    std::optional<NiPoint3> m_overridePosition;
};
