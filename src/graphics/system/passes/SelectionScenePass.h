#pragma once
// Over the scene: the focus arrow and the selection highlights with the
// deep-sea bubbles (not in the mirror), then the icons of draw group 1.

#include "graphics/system/passes/ScenePass.h"

class SelectionScenePass : public ScenePass
{
public:
    SelectionScenePass() : ScenePass(Modes::Ordinary) {}
    void Draw(SceneDrawContext& context) override;
};
