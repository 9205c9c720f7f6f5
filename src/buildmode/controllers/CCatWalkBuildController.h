#pragma once
// Builds a catwalk: one level span at the height where the stroke began. A
// committed span ends the stroke, gives its first post the default inventory
// and fee and sets a default fence piece at the catwalk's far jamb.

#include "buildmode/controllers/CFenceBuildController.h"

class CCatWalkBuildController : public CFenceBuildController
{
public:
    bool BeginStroke(const GameObjectPtr& buildObject) override;
    bool CommitPreview(const GameObjectPtr& buildObject) override;
    bool ComputePostPoints(const GameObjectPtr& buildObject, std::vector<NiPoint3>& points,
                           const std::vector<NiPoint3>* given) override;

    // Sets the post's DEFAULTFENCE piece at the first jamb of its catwalk that is no building.
    static void AttachDefaultFence(uint32_t postId);

private:
    // A post without inventory gets its default inventory, open flags and fee.
    static void EquipFirstPost(GameObject& post);

    float m_startHeight = 0.0f;
};
