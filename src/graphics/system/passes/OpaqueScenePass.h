#pragma once
// The opaque part of the scene: the batch groups, the draw list's graphics
// from near to far, the plants, the terrain object, the ground and the
// exterior area's element nodes.

#include "graphics/system/passes/ScenePass.h"

class OpaqueScenePass : public ScenePass
{
public:
    OpaqueScenePass() : ScenePass(Modes::All) {}
    void Draw(SceneDrawContext& context) override;
};
