#pragma once
// Builds fences: a row of posts (jambs) joined by walls, laid along the path
// from the stroke's start to the cursor. The preview is made of real game
// objects that follow the cursor; a click finishes, books, links and records
// them for undo, and the stroke goes on from the post where the segment ended.
// Bridges, catwalks and rails reuse the post computation, the part lists, the
// placement and the collision test.

#include "buildmode/controllers/CPathBuildController.h"
#include "core/Strings.h"

#include <cstdint>
#include <set>
#include <vector>

class CFenceBuildController : public CPathBuildController
{
public:
    // The kinds of piece a part list holds.
    enum class PartKind
    {
        kPost,
        kWall,
    };
    static constexpr float kDefaultMaxHeightChange = 50.0f;
    // A stepped wall takes a step's part when its length lies this close to the step size.
    static constexpr float kStepTolerance = 10.0f;
    // A post this close to a fence's line stands on that fence.
    static constexpr float kOnLineTolerance = 0.5f;

    ~CFenceBuildController() override;

    bool BeginStroke(const GameObjectPtr& buildObject) override;
    bool LayoutPreview(const GameObjectPtr& buildObject) override;
    bool CommitPreview(const GameObjectPtr& buildObject) override;
    bool CancelStroke() override;
    void AdvanceStart(const GameObjectPtr& buildObject) override;
    bool GetCursorPoint(const GameObjectPtr& buildObject, NiPoint3& point) override;
    void SnapPoint(const GameObjectPtr& buildObject, NiPoint3& point) override;

    // ---- Operations derived controllers replace ------------------------------
    // The post points of the preview along the build object's path, or through the given
    // points; the list ends before the first point on ground that takes no building.
    virtual bool ComputePostPoints(const GameObjectPtr& buildObject, std::vector<NiPoint3>& points,
                                   const std::vector<NiPoint3>* given);
    // Completes one committed part: activated, recorded for undo and paid.
    virtual void FinishPart(const GameObjectPtr& part);
    // Renews the doors along the linked objects, each object once.
    virtual void RefreshDoors(const GameObjectPtr& object, std::set<uint32_t>& visited);
    virtual bool CanAffordStroke(const GameObjectPtr& buildObject);
    // Links posts, walls and the snapped objects in track order.
    virtual void LinkParts();

    // ---- Helpers of the fence-like tools -------------------------------------
    // Grows or shrinks the list to n pieces of the record base's posts or walls.
    static void ResizePartList(std::vector<uint32_t>& ids, size_t n, const WString& base,
                               PartKind kind, bool useEndPost);
    // Walls of the build object's FENCEPARTLIST whose lengths fit its FENCESTEPSIZELIST.
    static bool BuildSteppedWalls(const std::vector<NiPoint3>& points, std::vector<uint32_t>& walls,
                                  const GameObject& buildObject);
    static void PlaceJambs(const std::vector<uint32_t>& jambs, const std::vector<NiPoint3>& points);
    static void PlaceWalls(const std::vector<uint32_t>& walls, const std::vector<uint32_t>& jambs,
                           const std::vector<NiPoint3>& points);
    void CommitParts(const std::vector<uint32_t>& ids);
    static void DestroyParts(std::vector<uint32_t>& ids);
    // False when the preview turns too sharply against the snapped object at that end.
    bool CheckTurnLimit(const GameObjectPtr& buildObject, bool atStart);
    // True when a preview wall is blocked; the refusal goes to the trade-shop info screen.
    bool CheckCollisions(uint32_t cursorJambId, float allowance);
    // Whether the object stands on the part: on a fence's line, or else on the part itself.
    static bool IsPointOnPart(const GameObject& object, const GameObject& part);
    // Turns a's end that meets b so that the two pieces join without a gap: its yaw halves
    // the heading difference, its pitch follows the two pieces' mean slope.
    static void ComputeJoinAngles(const GameObjectPtr& a, const GameObjectPtr& b);

    const std::vector<uint32_t>& GetJambIds() const { return m_jambIds; }
    const std::vector<uint32_t>& GetWallIds() const { return m_wallIds; }
    uint32_t GetCursorJambId() const { return m_cursorJambId; }
    bool IsBlocked() const { return m_blocked; }

protected:
    // Whether the build object's path is a single straight span (two points) whose end
    // lies on ground that takes building.
    static bool IsSingleSpan(const GameObject& buildObject);
    // Whether the ground cell of the point takes building.
    static bool IsBuildableGround(float x, float y);
    static void ReportQuantity(float quantity);
    // The online client's commit: the location service builds the segment, so each preview
    // piece goes to it as a placement request and the preview is removed here; true. Without
    // a location service nothing is sent and the preview stays: false.
    bool SendPreview();
    // Sends a placement request for each of the objects.
    static void SendParts(const std::vector<uint32_t>& ids);
    // Registers the stroke's cursor piece of the record as the cursor jamb and finds the
    // ground point under the mouse for it; null when the record or the point is missing.
    GameObjectPtr RegisterCursorPiece(const WString& record, NiPoint3& point);
    // Moves the cursor jamb's collision cell to the build object's target position.
    void MoveCursorPieceToTarget(const GameObjectPtr& buildObject) const;
    // Closes the segment's undo record and opens the next; ends the stroke first when over.
    void CommitSegment(bool strokeOver);

    std::vector<uint32_t> m_jambIds;
    std::vector<uint32_t> m_wallIds;
    uint32_t m_cursorJambId = 0;
    NiPoint3 m_cursorJambExtents{1.0f, 1.0f, 1.0f};
    bool m_blocked = false;
    // The build object's record name, the base of its parts' record names.
    WString m_baseRecord;

private:
    void BuildParts(const std::vector<NiPoint3>& points, const GameObject& buildObject);
    // Hands the links of the post to the object that replaces it and removes the post.
    static void MergePostInto(uint32_t postId, uint32_t intoId);
    static void RemovePart(uint32_t id);
    // The preview's wall length in hundreds as the stroke's build quantity.
    void ReportWallLength() const;
    // The first object that blocks a preview wall or the last wall's pillar; 0 when none.
    uint32_t FindBlocker(uint32_t cursorJambId, float allowance) const;

    bool m_hasEndJamb = false;
};
