#include "gui/widgets/Slider.h"

#include "app/events/EventSystem.h"
#include "gui/CursorIds.h"
#include "gui/ForgetChild.h"
#include "gui/GuiKinds.h"
#include "gui/Manager.h"
#include "gui/widgets/ButtonBase.h"

#include <algorithm>

namespace gui {
namespace {

constexpr float kFirstRepeatSeconds = 0.8f;
constexpr float kRepeatSeconds = 0.3f;

// GUI updates in the time, one per timer tick, kept to 16 bits.
int32_t FramesIn(float seconds)
{
    return static_cast<int16_t>(static_cast<int32_t>(seconds / EVENTSYSTEM().GetTimerInterval()));
}

} // namespace

Slider::Slider(Container* parent) : Container(KindOf(WidgetKind::Slider), parent) {}

void Slider::SetThumb(Component* thumb)
{
    if (!thumb)
    {
        return;
    }
    AdoptChild(thumb, true);
    m_thumb = thumb;
    UpdateThumb();
}

void Slider::SetTrack(Component* track)
{
    if (!track)
    {
        return;
    }
    AdoptChild(track, false);
    m_track = track;
}

void Slider::SetValue(float value)
{
    if (!IsEnabled())
    {
        return;
    }
    m_value = std::min(std::max(value, minimum), maximum);
    UpdateThumb();
    FireEvent(EventOf(GuiEvent::SliderChanged));
}

void Slider::UpdateThumb()
{
    if (!m_thumb || !IsVisible())
    {
        return;
    }
    m_value = std::min(std::max(m_value, minimum), maximum);
    // An empty range has nowhere to go: the thumb stays at the start.
    const float range = maximum - minimum;
    const float t = range > 0.0f ? (m_value - minimum) / range : 0.0f;
    if (vertical)
    {
        m_thumb->SetRelativePos(0.0f, (1.0f - m_thumb->GetRelativeHeight()) * t, true);
    }
    else
    {
        m_thumb->SetRelativePos((1.0f - m_thumb->GetRelativeWidth()) * t, 0.0f, true);
    }
    if (m_track)
    {
        m_track->RefreshLayout();
    }
}

void Slider::SetValueFromPoint(int32_t x, int32_t y)
{
    if (!IsEnabled() || !m_thumb)
    {
        return;
    }
    const auto p = static_cast<float>(vertical ? y : x);
    const auto start = static_cast<float>(vertical ? m_pixelY : m_pixelX);
    const auto length = static_cast<float>(vertical ? m_pixelHeight : m_pixelWidth);
    const auto thumbLength =
        static_cast<float>(vertical ? m_thumb->GetPixelHeight() : m_thumb->GetPixelWidth());
    const float thumbRelative =
        vertical ? m_thumb->GetRelativeHeight() : m_thumb->GetRelativeWidth();
    const float range = maximum - minimum;
    if (p < start + thumbLength * 0.5f)
    {
        SetValue(minimum);
    }
    else if (p > start + length - thumbLength * 0.5f)
    {
        SetValue(maximum);
    }
    else
    {
        SetValue((p - start) / (length - thumbLength) * range + minimum -
                 thumbRelative * range * 0.5f);
    }
}

Component* Slider::HitTest(int32_t x, int32_t y)
{
    if (m_thumb)
    {
        if (Component* hit = m_thumb->HitTest(x, y))
        {
            return hit;
        }
    }
    if (m_track)
    {
        if (Component* hit = m_track->HitTest(x, y))
        {
            return hit;
        }
    }
    if (IsVisible() && x >= m_pixelX && x <= m_pixelX + m_pixelWidth && y >= m_pixelY &&
        y <= m_pixelY + m_pixelHeight)
    {
        return this;
    }
    return nullptr;
}

void Slider::ShowThumbTooltips(int32_t x, int32_t y)
{
    if (m_thumb && m_thumb->HitTest(x, y))
    {
        m_thumb->ShowTooltip(x, y);
        if (const auto* button = dynamic_cast<const ButtonBase*>(m_thumb))
        {
            if (Component* picture = button->GetStatePicture(0))
            {
                picture->ShowTooltip(x, y);
            }
        }
        return;
    }
    if (m_track)
    {
        m_track->ShowTooltip(x, y);
    }
}

bool Slider::OnMouseMove(int32_t x, int32_t y, bool covered)
{
    if (!IsVisible())
    {
        return false;
    }
    if (IsEnabled())
    {
        return Component::OnMouseMove(x, y, covered);
    }
    // A disabled slider still explains itself.
    if (!covered && HitTest(x, y))
    {
        ShowThumbTooltips(x, y);
    }
    return false;
}

bool Slider::OnMouseLeftPress(int32_t x, int32_t y, bool covered)
{
    if (!IsVisible() || !IsEnabled())
    {
        return false;
    }
    if (pageClick && !covered && HitTest(x, y) && m_thumb && !m_thumb->HitTest(x, y))
    {
        // The vertical coordinate decides the side in both orientations.
        m_pageForward = y > m_thumb->GetPixelY();
        FirePage();
        m_paging = true;
        m_repeatCounter = -FramesIn(kFirstRepeatSeconds);
        return true;
    }
    return Component::OnMouseLeftPress(x, y, covered);
}

bool Slider::OnMouseLeftRelease(int32_t x, int32_t y, bool covered)
{
    if (IsVisible() && IsEnabled())
    {
        m_paging = false;
    }
    return Component::OnMouseLeftRelease(x, y, covered);
}

void Slider::FirePage()
{
    FireEvent(EventOf(m_pageForward ? GuiEvent::PageForward : GuiEvent::PageBack));
}

void Slider::MouseEnter()
{
    Component::MouseEnter();
    ForwardToThumb(&Component::MouseEnter);
}

void Slider::MouseEnterDone()
{
    Component::MouseEnterDone();
    ForwardToThumb(&Component::MouseEnterDone);
}

void Slider::MouseLeave()
{
    Component::MouseLeave();
    ForwardToThumb(&Component::MouseLeave);
}

void Slider::MouseLeaveDone()
{
    Component::MouseLeaveDone();
    ForwardToThumb(&Component::MouseLeaveDone);
}

void Slider::MouseOver()
{
    Manager::SelectCursor(kCursorOver, false);
    const EventSystem& events = EVENTSYSTEM();
    ShowThumbTooltips(events.GetMouseX(), events.GetMouseY());
    if (m_thumb && m_thumb->HitTest(events.GetMouseX(), events.GetMouseY()))
    {
        m_thumb->MouseOver();
    }
}

void Slider::MousePressedMove()
{
    Manager::SelectCursor(kCursorPressed, false);
    QueueEvent(EventOf(GuiEvent::MousePressedMove));
    SetValueFromPoint(EVENTSYSTEM().GetMouseX(), EVENTSYSTEM().GetMouseY());
    ForwardToThumb(&Component::Press);
}

void Slider::Press()
{
    Component::Press();
    SetValueFromPoint(EVENTSYSTEM().GetMouseX(), EVENTSYSTEM().GetMouseY());
    ForwardToThumb(&Component::Press);
}

void Slider::Release()
{
    Component::Release();
    ForwardToThumb(&Component::Release);
}

void Slider::ForwardToThumb(void (Component::*step)())
{
    if (m_thumb)
    {
        (m_thumb->*step)();
    }
}

void Slider::RefreshLayout()
{
    UpdatePixelRect(false);
    UpdateThumb();
}

void Slider::Update()
{
    Container::Update();
    if (!m_thumb)
    {
        return;
    }
    if (!m_paging)
    {
        m_repeatCounter = 0;
        return;
    }
    if (++m_repeatCounter <= FramesIn(kRepeatSeconds))
    {
        return;
    }
    const bool below = EVENTSYSTEM().GetMouseY() > m_thumb->GetPixelY();
    if (below == m_pageForward)
    {
        FirePage();
    }
    m_repeatCounter = 0;
}

void Slider::ChildRemoved(const Component* child)
{
    ForgetChild(child, m_thumb, m_track);
}

} // namespace gui
