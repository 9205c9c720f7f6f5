/*
 * Joins two arrow buttons and a slider into one control. The slider holds the value and its
 * limits; arrows, wheel and ScrollTo all work by changing it. Its change event comes back through
 * UpdateArrows, which tells the bar's listeners and enables or disables the arrows. Pressing an
 * arrow steps once and sets a held flag, and Update repeats the step while that flag lasts.
 */
#include "gui/widgets/ScrollBar.h"

#include "app/events/EventSystem.h"
#include "gui/ForgetChild.h"
#include "gui/GuiKinds.h"
#include "gui/Manager.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Slider.h"

namespace gui {
namespace {

// Without a manager the button counts as released, which ends a held arrow.
bool LeftMouseHeld()
{
    const Manager* manager = Manager::Find();
    return manager && manager->IsLeftHeld();
}

} // namespace

ScrollBar::ScrollBar(Container* parent) : Container(KindOf(WidgetKind::ScrollBar), parent) {}

ScrollBar* ScrollBar::BuildVertical(Container* parent, const Component& placeholder, Button* top,
                                    Button* bottom, Button* thumb, Component* track)
{
    auto* bar = new ScrollBar(parent);
    bar->CopyRect(&placeholder, true);
    // Must precede SetSlider, which copies the orientation into the slider.
    bar->orientation = 1;
    auto* slider = new Slider();
    slider->vertical = true;
    bar->SetSlider(slider);
    bar->SetTopButton(top);
    bar->SetBottomButton(bottom);
    Component::AttachDefaultControllers(top);
    Component::AttachDefaultControllers(bottom);
    // LayoutParts does nothing until both arrows and the slider are attached, so it comes after
    // them.
    bar->LayoutParts();
    Component::AttachFixedButtonControllers(thumb);
    slider->SetThumb(thumb);
    slider->SetTrack(track);
    return bar;
}

void ScrollBar::AttachArrow(Button*& slot, Button* button, bool top)
{
    if (!button)
    {
        return;
    }
    slot = button;
    AdoptChild(button, true);
    // Captures the bar, so the button's handlers must not run after the bar is gone. The same step
    // serves presses and double clicks, so the second of two quick clicks moves the value too.
    const Handler step = [this, top] { top ? StepBack() : StepForward(); };
    button->AddHandler(EventOf(GuiEvent::Press), step);
    button->AddHandler(EventOf(GuiEvent::DoubleClick), step);
    button->AddHandler(EventOf(GuiEvent::Release), [this, top] {
        // A release event that arrives while the left button is still down does not end the
        // repeat.
        if (!LeftMouseHeld())
        {
            (top ? m_topHeld : m_bottomHeld) = false;
        }
    });
}

void ScrollBar::SetTopButton(Button* button)
{
    AttachArrow(m_topButton, button, true);
}

void ScrollBar::SetBottomButton(Button* button)
{
    AttachArrow(m_bottomButton, button, false);
}

void ScrollBar::SetSlider(Slider* slider)
{
    if (!slider)
    {
        return;
    }
    m_slider = slider;
    AdoptChild(slider, false);
    slider->vertical = orientation != 0;
    slider->UpdateThumb();
    slider->UpdateThumb();
    // Connects changes made in the slider itself, such as a moved thumb, to the arrows and the
    // bar's listeners.
    slider->AddHandler(EventOf(GuiEvent::SliderChanged), [this] { UpdateArrows(); });
}

// Needed after orientation is changed on a bar that already has its slider, since the slider keeps
// its own copy.
void ScrollBar::ApplyOrientation()
{
    if (m_slider)
    {
        m_slider->vertical = orientation != 0;
        m_slider->UpdateThumb();
    }
}

// Fits the slider into the gap between the arrows, taking its thickness from the top one. In a
// vertical bar with the top arrow at y 10, 20 high, and the bottom arrow at y 200, the slider
// starts at 30 and is 170 high.
void ScrollBar::LayoutParts()
{
    if (!m_topButton || !m_bottomButton || !m_slider)
    {
        return;
    }
    const Component& top = *m_topButton;
    const Component& bottom = *m_bottomButton;
    if (orientation == 1)
    {
        m_slider->SetPixelPos(top.GetPixelX(), top.GetPixelY() + top.GetPixelHeight(), true);
        m_slider->SetPixelSize(top.GetPixelWidth(),
                               bottom.GetPixelY() - (top.GetPixelY() + top.GetPixelHeight()), true);
    }
    else
    {
        m_slider->SetPixelPos(top.GetPixelX() + top.GetPixelWidth(), top.GetPixelY(), true);
        m_slider->SetPixelSize(bottom.GetPixelX() - top.GetPixelX() - top.GetPixelWidth(),
                               top.GetPixelHeight(), true);
    }
}

// Ignored while the bar or its slider is disabled, so limits have to be set while both are
// enabled.
void ScrollBar::SetMinimum(float value)
{
    if (IsEnabled() && m_slider && m_slider->IsEnabled())
    {
        m_slider->minimum = value;
        m_slider->UpdateThumb();
    }
}

void ScrollBar::SetMaximum(float value)
{
    if (IsEnabled() && m_slider && m_slider->IsEnabled())
    {
        m_slider->maximum = value;
        m_slider->UpdateThumb();
    }
}

void ScrollBar::ScrollTo(float value)
{
    if (!IsEnabled() || !m_slider)
    {
        return;
    }
    if (m_slider->IsEnabled())
    {
        m_slider->SetValue(value);
    }
    // The arrows are brought up to date even when a disabled slider kept its value.
    UpdateArrowStates();
}

// An arrow is enabled only while there is room on its side. With limits 0 and 10, a value of 0
// disables the top arrow and 10 disables the bottom one; equal limits disable both.
void ScrollBar::UpdateArrowStates()
{
    if (!m_slider)
    {
        return;
    }
    if (m_topButton)
    {
        m_topButton->SetEnabled(m_slider->minimum < m_slider->GetValue());
    }
    if (m_bottomButton)
    {
        m_bottomButton->SetEnabled(m_slider->GetValue() < m_slider->maximum);
    }
}

void ScrollBar::UpdateArrows()
{
    if (!IsEnabled())
    {
        return;
    }
    // This is the event by which listeners of the bar learn that the slider changed.
    FireEvent(EventOf(GuiEvent::ShowBegins));
    UpdateArrowStates();
}

void ScrollBar::Step(float delta)
{
    if (m_slider && m_slider->IsEnabled())
    {
        m_slider->Increase(delta);
    }
}

void ScrollBar::StepBack()
{
    if (IsEnabled())
    {
        m_topHeld = true;
        Step(-step);
    }
}

void ScrollBar::StepForward()
{
    if (IsEnabled())
    {
        m_bottomHeld = true;
        Step(step);
    }
}

// Returns true when the pointer is over the bar and nothing covers it, even if the value is
// already at its limit.
bool ScrollBar::OnMouseWheel(int32_t delta, bool covered)
{
    if (!IsEnabled() || covered)
    {
        return false;
    }
    const EventSystem& events = EVENTSYSTEM();
    if (!HitTest(events.GetMouseX(), events.GetMouseY()))
    {
        return false;
    }
    WheelStep(delta);
    return true;
}

void ScrollBar::WheelStep(int32_t delta)
{
    if (IsEnabled())
    {
        // A wheel turned away from the user moves towards the minimum.
        const float notches = static_cast<float>(wheelSteps) * step;
        // With 3 wheel steps and a step of 2, a delta of 1 moves by -6, and a delta of 0 or less
        // by +6.
        Step(delta < 1 ? notches : -notches);
    }
}

// Repeats a held arrow once per call, so the speed follows the update rate. Moving the pointer off
// the arrow pauses the repeat without ending it.
void ScrollBar::Update()
{
    if (m_bottomHeld)
    {
        // The flag is refreshed first but not tested again, so the update that notices the release
        // still makes one last step if the pointer is over the arrow.
        m_bottomHeld = LeftMouseHeld();
        if (m_bottomButton && m_bottomButton->IsMouseOver() && m_slider)
        {
            m_slider->Increase(step);
        }
    }
    if (m_topHeld)
    {
        m_topHeld = LeftMouseHeld();
        if (m_topButton && m_topButton->IsMouseOver() && m_slider)
        {
            m_slider->Decrease(step);
        }
    }
    Component::Update();
    Container::Update();
    if (m_slider)
    {
        m_slider->Update();
    }
}

// Builds the copy through the same setters, so its handlers capture the clone and not this bar.
ScrollBar* ScrollBar::Clone() const
{
    auto* clone = new ScrollBar();
    clone->CopyRect(this, true);
    clone->orientation = orientation;
    if (m_topButton)
    {
        clone->SetTopButton(m_topButton->Clone());
    }
    if (m_bottomButton)
    {
        clone->SetBottomButton(m_bottomButton->Clone());
    }
    if (m_slider)
    {
        auto* slider = new Slider();
        slider->vertical = m_slider->vertical;
        slider->UpdateThumb();
        slider->CopyRect(m_slider, true);
        // The cast also yields null for a missing track or one of another kind, and the clone then
        // goes without; the thumb below is treated alike.
        if (const auto* track = dynamic_cast<const Picture*>(m_slider->GetTrack()))
        {
            slider->SetTrack(Picture::CreateFromRecord(*track));
        }
        clone->SetSlider(slider);
        if (const auto* thumb = dynamic_cast<const Button*>(m_slider->GetThumb()))
        {
            slider->SetThumb(thumb->Clone());
        }
    }
    return clone;
}

void ScrollBar::ChildRemoved(const Component* child)
{
    ForgetChild(child, m_topButton, m_bottomButton, m_slider);
}

} // namespace gui
