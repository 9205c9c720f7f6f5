#pragma once
// One of the two deep-sea effects (bubbles or volumes).

class BillboardSystem;
class NiCamera;

class DeepSeaEffectLink
{
public:
    virtual ~DeepSeaEffectLink() = default;
    virtual bool Initialize() = 0;
    // The bubbles' sources or the volumes' list.
    virtual void ClearList() = 0;
    virtual void ResetTimer() = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Update(BillboardSystem* sprites, NiCamera* camera, float time) = 0;
    virtual void Draw(NiCamera& camera) = 0;
};
