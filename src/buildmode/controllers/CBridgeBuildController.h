#pragma once
// Builds a bridge: one level span from the post the stroke starts on to the
// cursor, at the height of the highest ground along the way. While the preview
// follows the cursor the start post is lifted to the bridge; a commit keeps it
// there and flattens the ground under the new posts, a cancel lowers it again.

#include "buildmode/controllers/CFenceBuildController.h"

class CBridgeBuildController : public CFenceBuildController
{
public:
    // Ground samples of one span at most, so that a tiny step cannot stall the frame.
    static constexpr int32_t kMaxWalkSamples = 20000;
    // How far the flattened ground reaches beyond a post's half extents.
    static constexpr float kFlattenMargin = 100.0f;

    bool BeginStroke(const GameObjectPtr& buildObject) override;
    bool CancelStroke() override;
    bool ComputePostPoints(const GameObjectPtr& buildObject, std::vector<NiPoint3>& points,
                           const std::vector<NiPoint3>* given) override;
    void FinishPart(const GameObjectPtr& part) override;

    bool IsStartHeightSaved() const { return m_startHeightSaved; }

private:
    // The highest ground under the build object's walk along its path; reached tells
    // whether the walk stopped at the cursor jamb, walkEnd where it stopped.
    bool SampleSpan(const GameObjectPtr& buildObject, float step, const NiPoint3& end, float& top,
                    NiPoint3& walkEnd, bool& reached) const;
    // The cursor jamb's end drawn back from a fence piece it touches.
    void PullBackFromFence(const GameObject& buildObject, const NiPoint3& direction,
                           NiPoint3& walkEnd) const;
    // Lifts the start post to the bridge's height, never below where it stood.
    void RaiseStart(float top);

    bool m_startHeightSaved = false;
    float m_savedStartHeight = 0.0f;
};
