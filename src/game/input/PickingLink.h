#pragma once
// What the input actions need of the graphics core: the object under a cursor
// position by colour picking, the ground point under the cursor, the mouse
// cursor, the current camera's rotate mode and the focus highlight.

#include <cstdint>

class NiPoint3;

class PickingLink
{
public:
    // Cursor kinds of the cursor system.
    static constexpr int32_t kCursorStandard = 2;
    static constexpr int32_t kCursorRotate = 12;
    static constexpr int32_t kCursorLevel = 16;
    static constexpr int32_t kCursorGrip = 19;

    virtual ~PickingLink() = default;

    // The id of the object drawn at the screen position; 0 for none.
    virtual uint32_t PickObjectByColor(int32_t x, int32_t y) = 0;
    // The ground point under the cursor that the graphics core picked this
    // frame; false when the cursor is over no ground.
    virtual bool GetGroundPoint(NiPoint3& point) const = 0;
    // Picks the ground under the cursor again, at a height offset.
    virtual bool PickGround(NiPoint3& point, float heightOffset) = 0;
    virtual void SetCursor(int32_t kind) = 0;
    // Whether the current camera's object has ROTATEMODE set.
    virtual bool IsCameraRotating() const = 0;
    // Animates the focus highlight with the event time in seconds.
    virtual void AnimateFocus(float time) = 0;
};
