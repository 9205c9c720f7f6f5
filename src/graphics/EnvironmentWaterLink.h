#pragma once
// The environment water, created when the device supports it.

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
    virtual void Draw(NiCamera& camera, bool underWater) = 0;
    virtual void DrawDepth(NiCamera& camera, bool underWater) = 0;
};
