#pragma once
// The batch renderer's groups of equal graphics.

class GraphicObject;
class NiCamera;

class BatchRendererLink
{
public:
    virtual ~BatchRendererLink() = default;
    // The global batching switch.
    virtual bool IsEnabled() const = 0;
    virtual bool IsBatchable(const GraphicObject& graphic) const = 0;
    virtual bool AddToBatch(GraphicObject& graphic) = 0;
    virtual void RemoveFromBatch(GraphicObject& graphic) = 0;
    // Rebuilds the groups on the global request and clears it.
    virtual void RefreshGroups() = 0;
    virtual void Draw(NiCamera& camera) = 0;
    virtual void DrawAlpha(NiCamera& camera) = 0;
    virtual void Clear() = 0;
    virtual bool ReapplyShaders() = 0;
};
