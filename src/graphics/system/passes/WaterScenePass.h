#pragma once
// The water with the blended objects above it, the blended plants and the
// icons of draw group 0, in the order the camera's side of the water needs.

#include "graphics/system/passes/ScenePass.h"

class WaterScenePass : public ScenePass
{
public:
    WaterScenePass() : ScenePass(Modes::Ordinary) {}
    void Draw(SceneDrawContext& context) override;
};
