#pragma once
// The shared state and stroke of every path-like build tool (ways, fences,
// bridges, catwalks, rails). The player clicks to start a stroke, moves the
// cursor while the controller finds a walkable path from the start to the
// cursor and lays out a preview along it, and clicks again to commit that
// segment; the next segment starts where the committed one ended. Derived
// controllers lay out, commit and cancel their own previews.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <cstdint>
#include <string>

class CPathBuildController
{
public:
    // Where the collision type name of the path query comes from.
    static constexpr int32_t kCollisionTypeFromObject = 1;
    static constexpr int32_t kOwnCollisionType = 2;
    static constexpr float kDefaultMaxLength = 7000.0f;
    static constexpr int32_t kDefaultQueryEffort = 5;
    // How far a blocked target may move to a free position.
    static constexpr float kFreePositionRadius = 500.0f;
    // Turning circles at least this wide need no correction of the target.
    static constexpr float kMaxTurnRadius = 1500.0f;
    // The longest smoothing length a record may ask for.
    static constexpr float kMaxSmoothingLength = 100000.0f;

    virtual ~CPathBuildController() = default;
    CPathBuildController() = default;
    CPathBuildController(const CPathBuildController&) = delete;
    CPathBuildController& operator=(const CPathBuildController&) = delete;

    // ---- Operations derived controllers replace ------------------------------
    virtual bool HasPendingChange() const { return false; }
    virtual void ClearPendingChange() {}
    virtual bool CanStartDrag(const GameObjectPtr& /*buildObject*/) { return false; }
    virtual bool BeginStroke(const GameObjectPtr& /*buildObject*/) { return false; }
    virtual bool LayoutPreview(const GameObjectPtr& buildObject) = 0;
    virtual bool CommitPreview(const GameObjectPtr& /*buildObject*/) { return false; }
    virtual bool CancelStroke() = 0;
    // The next segment begins at the last point of the build object's path.
    virtual void AdvanceStart(const GameObjectPtr& buildObject);
    virtual bool IsPlacementFree(const GameObjectPtr& /*buildObject*/) { return true; }
    // The ground point under the mouse cursor; false when the pick missed the ground.
    virtual bool GetCursorPoint(const GameObjectPtr& buildObject, NiPoint3& point);
    virtual void ShowBlocked(const GameObjectPtr& buildObject);
    virtual void ShowFree(const GameObjectPtr& buildObject);
    // Grid snap of the build system, when the object or the build system asks for it.
    virtual void SnapPoint(const GameObjectPtr& buildObject, NiPoint3& point);

    // ---- The stroke ----------------------------------------------------------
    // Starts a stroke at the build object's POSITION; false only when one is running.
    bool StartStroke(const GameObjectPtr& buildObject);
    // Follows the cursor and shows whether the preview is placeable; false when idle.
    bool MoveStroke(const GameObjectPtr& buildObject);
    bool TrackCursor(const GameObjectPtr& buildObject);
    // Commits the segment when the preview is valid; the start moves on with it.
    bool ClickStroke(const GameObjectPtr& buildObject);
    bool RefreshHighlight(const GameObjectPtr& buildObject);
    // Cancels a running stroke and leaves the controller idle.
    void EndStroke();

    bool IsActive() const { return m_active; }
    bool HasPath() const { return m_hasPath; }
    bool IsValid() const { return m_valid; }
    const cPosition& GetStartPosition() const { return m_startPosition; }
    float GetMaxLength() const { return m_maxLength; }
    void SetMaxLength(float length) { m_maxLength = length; }
    float GetLastCursorX() const { return m_lastCursorX; }
    float GetLastCursorY() const { return m_lastCursorY; }

protected:
    // The collision type name of path queries for the build object.
    std::string CollisionTypeOf(const GameObject& buildObject) const;
    void SetCollisionTypeSource(int32_t source) { m_collisionTypeSource = source; }
    void SetCollisionTypeName(std::string name) { m_collisionTypeName = std::move(name); }
    void SetStartPosition(const cPosition& position) { m_startPosition = position; }
    void SetValid(bool valid) { m_valid = valid; }
    void SetActive(bool active) { m_active = active; }
    // The target moved so that a smoothed path can reach it from the start's heading.
    cPosition LimitTurn(const GameObject& buildObject, const cPosition& target) const;

private:
    // Turn limits of a smoothed path, in radians, and the length they apply over.
    struct TurnLimits
    {
        float length = 400.0f;
        float first = 0.0f;
        float second = 0.0f;
    };
    static TurnLimits ReadTurnLimits(const GameObject& buildObject);
    cPosition ClampLength(const GameObjectPtr& buildObject, cPosition target) const;
    // Finds and keeps the build object's path to the target; false when there is none.
    bool FindPathTo(const GameObjectPtr& buildObject, cPosition target) const;

    cPosition m_startPosition{0, 0, -1};
    float m_maxLength = kDefaultMaxLength;
    int32_t m_queryEffort = kDefaultQueryEffort;
    float m_lastCursorX = 0.0f;
    float m_lastCursorY = 0.0f;
    bool m_active = false;
    bool m_hasPath = false;
    bool m_valid = false;
    int32_t m_collisionTypeSource = kCollisionTypeFromObject;
    std::string m_collisionTypeName;
};
