#pragma once
// The graphics drawn last (particles) without fog, then the weather's
// particles when no clip plane is set.

#include "graphics/system/passes/ScenePass.h"

class DrawLastScenePass : public ScenePass
{
public:
    DrawLastScenePass() : ScenePass(Modes::Ordinary) {}
    void Draw(SceneDrawContext& context) override;
};
