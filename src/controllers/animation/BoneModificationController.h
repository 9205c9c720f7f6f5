#pragma once
// The controller kind "bonemodification": the spine of a walking actor bends
// into the curve it walks, and its head turns toward its target. Only the
// angles are computed (BENDSPINEROTATION, BENDHEADROTATION); the animation
// applies them to the bones that BENDSPINE and BENDHEAD name.

#include "ai/controllers/AIController.h"

class BoneModificationController : public AIController
{
public:
    // Actors only; adds the written variables an actor lacks.
    bool AddObject(GameObjectPtr actor) override;
    void Update(GameObjectPtr actor) override;

private:
    void BendSpine(GameObjectPtr actor, float dt) const;
    void TurnHead(GameObject& actor, float dt) const;
};
