#pragma once
// The input actions' picking over the real graphics core: the object drawn
// under a screen position, the ground point under the pointer, the cursor,
// the camera's turn mode and the motion of the focus arrow.

#include "game/input/PickingLink.h"

class GamePicking : public PickingLink
{
public:
    uint32_t PickObjectByColor(int32_t x, int32_t y) override;
    bool GetGroundPoint(NiPoint3& point) const override;
    bool PickGround(NiPoint3& point, float heightOffset) override;
    void SetCursor(int32_t kind) override;
    bool IsCameraRotating() const override;
    void AnimateFocus(float time) override;
};
