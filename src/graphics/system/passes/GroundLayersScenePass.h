#pragma once
// What lies on the ground: the focus system's influence borders, its layers
// and the indications outside the shadow and depth passes, and with the debug
// view the graphics' overlays and the scene root.

#include "graphics/system/passes/ScenePass.h"

class GroundLayersScenePass : public ScenePass
{
public:
    GroundLayersScenePass() : ScenePass(Modes::All) {}
    void Draw(SceneDrawContext& context) override;
};
