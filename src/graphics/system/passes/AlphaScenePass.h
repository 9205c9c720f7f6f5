#pragma once
// The blended part of the draw list's graphics, far to near after the batch
// groups' blended items: fur draws its shells, other graphics only their
// blended geometries.

#include "graphics/system/passes/ScenePass.h"

class AlphaScenePass : public ScenePass
{
public:
    AlphaScenePass() : ScenePass(Modes::Ordinary) {}
    void Draw(SceneDrawContext& context) override;
};
