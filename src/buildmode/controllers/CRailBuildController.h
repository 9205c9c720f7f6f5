#pragma once
// Lays tracks: the rails of rides and bridge ways. Every cursor move lays a
// preview of the whole new track, a row of jambless rail segments along the
// ground path whose height profile climbs and descends smoothly from the start
// height to the end height, with end pieces and pillars at its open ends and
// decorations along it, and checks it for turns, steepness, water, length and
// collisions. A click keeps the preview and goes on from its end; dragging with
// the button held lifts or lowers the end of the track.

#include "buildmode/controllers/CFenceBuildController.h"
#include "buildmode/rails/RailDecorations.h"

#include <cstdint>
#include <vector>

class CRailBuildController : public CFenceBuildController
{
public:
    // An end point this close to the snapped point takes the snapped point.
    static constexpr float kSnapReachSquared = 10000.0f;

    ~CRailBuildController() override;

    bool HasPendingChange() const override { return m_heightMode; }
    void ClearPendingChange() override { m_heightMode = false; }
    bool CanStartDrag(const GameObjectPtr& buildObject) override;
    bool BeginStroke(const GameObjectPtr& buildObject) override;
    bool LayoutPreview(const GameObjectPtr& buildObject) override;
    bool CommitPreview(const GameObjectPtr& buildObject) override;
    bool CancelStroke() override;
    void AdvanceStart(const GameObjectPtr& buildObject) override;
    // The height-drag step: the first call grips the track's end, later ones lift it.
    bool IsPlacementFree(const GameObjectPtr& buildObject) override;
    // The cursor on the plane at the working height, or on the ground where that is higher.
    bool GetCursorPoint(const GameObjectPtr& buildObject, NiPoint3& point) override;
    void ShowBlocked(const GameObjectPtr& buildObject) override;
    void ShowFree(const GameObjectPtr& buildObject) override;
    void SnapPoint(const GameObjectPtr& buildObject, NiPoint3& point) override;
    void LinkParts() override;

    // The preview's length plus the existing tracks it starts from and ends on.
    float GetTotalTrackLength() const;
    // Removes the decorations of the preview and shows the joined segment's back pieces.
    void ClearDecorations();

    float GetStartHeight() const { return m_startHeight; }
    float GetWorkingHeight() const { return m_workingHeight; }
    float GetEndHeight() const { return m_endHeight; }
    float GetTrackLength() const { return m_trackLength; }
    uint32_t GetJoinedSegment() const { return m_joinedSegment; }
    const std::vector<std::vector<RailDecoration>>& GetDecorations() const { return m_decorations; }

private:
    // The plane of a height drag: normal and constant, points p with normal · p + constant = 0.
    struct DragPlane
    {
        NiPoint3 normal{0.0f, 0.0f, 1.0f};
        float constant = 0.0f;
    };

    static void Refuse(int32_t code, uint32_t objectId = 0);
    // The ground path from the start to the cursor as track points along the height profile;
    // false when a check refuses the layout (the code is shown).
    bool ShapeTrack(const GameObjectPtr& buildObject, std::vector<NiPoint3>& points);
    void ComputeJoins() const;
    // The end pieces between the preview's end and the segment it ends on.
    void JoinEndPieces();
    void PlaceDecorations(const GameObject& buildObject, const std::vector<NiPoint3>& points);
    void LinkDecorations() const;
    void CommitDecorations() const;
    void ColourParts(bool blocked) const;

    float m_startHeight = 0.0f;
    float m_workingHeight = 0.0f;
    float m_endHeight = 0.0f;
    float m_trackLength = 0.0f;
    bool m_heightMode = false;
    DragPlane m_dragPlane;
    NiPoint3 m_dragHandle{0.0f, 0.0f, 0.0f};
    std::vector<std::vector<RailDecoration>> m_decorations;
    uint32_t m_joinedSegment = 0;
};
