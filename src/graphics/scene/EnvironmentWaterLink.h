#pragma once
// The environment water, created when the device supports it.

#include "graphics/system/WaterPlaneDescription.h"

class GraphicObject;
class NiCamera;

class EnvironmentWaterLink
{
public:
    virtual ~EnvironmentWaterLink() = default;
    virtual bool Initialize() = 0;
    virtual void Destroy() = 0;
    // The graphic of the mirror object; null returns to the default node.
    virtual void SetMirrorNode(GraphicObject* graphic) = 0;
    virtual bool ReapplyShaders() = 0;
    // The water sets its own shader constants and textures from the plane.
    virtual void Draw(const WaterPlaneDescription& plane, NiCamera& camera, bool underWater) = 0;
    virtual void DrawDepth(const WaterPlaneDescription& plane, NiCamera& camera,
                           bool underWater) = 0;
};
