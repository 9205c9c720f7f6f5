#pragma once
// A slider between two arrow buttons. The arrows step the value while held
// over them, the wheel steps it several times, and each arrow is disabled
// while the value sits at its end. Every value the slider stores while the
// scroll bar is enabled fires event 0 on the scroll bar at once, which is
// what lists follow.

#include "gui/Container.h"

namespace gui {

class Button;
class Slider;

class ScrollBar : public Container
{
public:
    explicit ScrollBar(Container* parent = nullptr);

    // A vertical bar over the rectangle of the placeholder, assembled in the order its
    // parts need: slider, arrows (with the default look), then the thumb (with the fixed
    // button look) and the track.
    static ScrollBar* BuildVertical(Container* parent, const Component& placeholder, Button* top,
                                    Button* bottom, Button* thumb, Component* track);

    void SetTopButton(Button* button);
    void SetBottomButton(Button* button);
    void SetSlider(Slider* slider);
    // Hands orientation, written by the caller, on to the slider.
    void ApplyOrientation();
    void LayoutParts();
    void SetMinimum(float value);
    void SetMaximum(float value);
    void ScrollTo(float value);
    // The wheel's steps, wherever the wheel was turned: a delta below 1 moves forward.
    void WheelStep(int32_t delta);
    // A parentless copy of the geometry and parts; step, wheel steps and the
    // slider's range and value start afresh.
    virtual ScrollBar* Clone() const;

    bool OnMouseWheel(int32_t delta, bool covered) override;
    void Update() override;

    Button* GetTopButton() const { return m_topButton; }
    Button* GetBottomButton() const { return m_bottomButton; }
    Slider* GetSlider() const { return m_slider; }

    float step = 0.01f;
    int32_t wheelSteps = 5;
    int32_t orientation = 0;

protected:
    void ChildRemoved(const Component* child) override;

private:
    void AttachArrow(Button*& slot, Button* button, bool top);
    void StepBack();
    void StepForward();
    void Step(float delta);
    void UpdateArrows();
    void UpdateArrowStates();

    Button* m_topButton = nullptr;
    Button* m_bottomButton = nullptr;
    Slider* m_slider = nullptr;
    bool m_bottomHeld = false;
    bool m_topHeld = false;
};

} // namespace gui
