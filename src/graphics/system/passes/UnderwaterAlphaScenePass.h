#pragma once
// The blended objects the sorter gathered below the water line, drawn before
// the water (the shadow and depth passes drop both halves); the main view
// then copies the scene as the water's refraction.

#include "graphics/system/passes/ScenePass.h"

class UnderwaterAlphaScenePass : public ScenePass
{
public:
    UnderwaterAlphaScenePass() : ScenePass(Modes::All) {}
    void Draw(SceneDrawContext& context) override;
};
