#pragma once
// A value between a minimum and a maximum, shown by the position of a thumb
// along the slider. A press moves the thumb under the mouse and a drag keeps
// it there; with page clicks, a press beside the thumb asks the owner to page
// instead, repeating while held. Every stored value fires the value-changed
// event at once on the slider.

#include "gui/Container.h"

namespace gui {

class Slider : public Container
{
public:
    explicit Slider(Container* parent = nullptr);

    void SetThumb(Component* thumb);
    void SetTrack(Component* track);
    // Each stores the value clamped to the range and fires the value-changed event.
    void SetValue(float value);
    void Increase(float delta) { SetValue(m_value + delta); }
    void Decrease(float delta) { SetValue(m_value - delta); }
    void SetValueFromPoint(int32_t x, int32_t y);
    // Clamps the value into the range (firing nothing) and moves the thumb to it.
    void UpdateThumb();

    Component* HitTest(int32_t x, int32_t y) override;
    bool OnMouseMove(int32_t x, int32_t y, bool covered) override;
    bool OnMouseLeftPress(int32_t x, int32_t y, bool covered) override;
    bool OnMouseLeftRelease(int32_t x, int32_t y, bool covered) override;
    void MouseEnter() override;
    void MouseEnterDone() override;
    void MouseLeave() override;
    void MouseLeaveDone() override;
    void MouseOver() override;
    void MousePressedMove() override;
    void Press() override;
    void Release() override;
    void RefreshLayout() override;
    void Update() override;

    Component* GetThumb() const { return m_thumb; }
    Component* GetTrack() const { return m_track; }
    float GetValue() const { return m_value; }
    float minimum = 0.0f;
    float maximum = 1.0f;
    bool pageClick = false;
    bool vertical = false;

protected:
    void ChildRemoved(const Component* child) override;

private:
    void ShowThumbTooltips(int32_t x, int32_t y);
    void FirePage();
    // Passes a pointer step on to the thumb, when there is one.
    void ForwardToThumb(void (Component::*step)());

    Component* m_thumb = nullptr;
    Component* m_track = nullptr;
    float m_value = 0.0f;
    bool m_paging = false;
    bool m_pageForward = false;
    int32_t m_repeatCounter = 0;
};

} // namespace gui
