#pragma once
// The end of the shadow and depth passes: the focus arrow, and in the depth
// pass the water's depth form.

#include "graphics/system/passes/ScenePass.h"

class DepthEndScenePass : public ScenePass
{
public:
    DepthEndScenePass() : ScenePass(Modes::Special) {}
    void Draw(SceneDrawContext& context) override;
};
