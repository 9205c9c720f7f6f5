#include "gui/widgets/ScrollableContainer.h"

#include "app/events/EventSystem.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRenderer.h"
#include "gui/ForgetChild.h"
#include "gui/GuiKinds.h"
#include "gui/Manager.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/Slider.h"

#include <algorithm>

namespace gui {
namespace {

float ClampUnit(float value)
{
    return value < 0.0f ? 0.0f : (value >= 1.0f ? 1.0f : value);
}

float BarValue(const ScrollBar* bar)
{
    return bar && bar->GetSlider() ? bar->GetSlider()->GetValue() : 0.0f;
}

// The offset a bar asks for over a surplus of content; none without surplus.
int32_t ScrollOffset(const ScrollBar* bar, int32_t content, int32_t size)
{
    if (!bar || content <= size)
    {
        return 0;
    }
    return static_cast<int32_t>(static_cast<float>(content - size) * BarValue(bar));
}

void ScrollBarTo(ScrollBar* bar, float value)
{
    if (bar)
    {
        bar->ScrollTo(value);
    }
}

} // namespace

ScrollableContainer::ScrollableContainer(Container* parent, int32_t kind) : Container(kind, parent)
{
}

ScrollableContainer::ScrollableContainer(Container* parent)
    : ScrollableContainer(parent, KindOf(WidgetKind::ScrollableContainer))
{
}

bool ScrollableContainer::IsBar(const Component* child) const
{
    return child == m_verticalBar || child == m_horizontalBar;
}

template <typename Call> void ScrollableContainer::ForEachContentChild(Call call) const
{
    for (Component* child : GetChildren())
    {
        if (child->IsMovable() && !IsBar(child))
        {
            call(child);
        }
    }
}

void ScrollableContainer::SetVerticalScrollBar(ScrollBar* bar)
{
    if (!bar)
    {
        return;
    }
    m_verticalBar = bar;
    bar->SetParent(this, true, false, true, true);
    AddComponent(bar, false, false);
    bar->orientation = 1;
    bar->ApplyOrientation();
    bar->AddHandler(EventOf(GuiEvent::ShowBegins), [this] { UpdateScroll(); });
    if (Slider* slider = bar->GetSlider())
    {
        slider->AddHandler(EventOf(GuiEvent::PageBack), [this] { PageBack(m_pixelHeight); });
        slider->AddHandler(EventOf(GuiEvent::PageForward), [this] { PageForward(m_pixelHeight); });
        if (slider->IsEnabled())
        {
            slider->minimum = 0.0f;
            slider->UpdateThumb();
            slider->maximum = 1.0f;
            slider->UpdateThumb();
        }
        slider->pageClick = true;
    }
    bar->SetVisible(true);
    bar->SetEnabled(false);
    RefreshLayout();
}

void ScrollableContainer::SetScrollPosition(float position)
{
    ScrollBarTo(m_verticalBar, ClampUnit(position));
}

float ScrollableContainer::GetScrollPosition() const
{
    return BarValue(m_verticalBar);
}

void ScrollableContainer::ScrollToTop()
{
    ScrollBarTo(m_verticalBar, 0.0f);
}

void ScrollableContainer::Page(float pixels)
{
    if (!m_verticalBar || m_contentHeight <= m_pixelHeight)
    {
        return;
    }
    const float surplus = static_cast<float>(m_contentHeight - m_pixelHeight);
    m_verticalBar->ScrollTo(ClampUnit(GetScrollPosition() + pixels / surplus));
}

void ScrollableContainer::PageBack(int32_t pixels)
{
    Page(-static_cast<float>(pixels));
}

void ScrollableContainer::PageForward(int32_t pixels)
{
    Page(static_cast<float>(pixels));
}

void ScrollableContainer::RemoveAllItems()
{
    std::vector<Component*> children = GetChildren();
    for (Component* child : children)
    {
        if (!IsBar(child))
        {
            // Dropping the parent first keeps the child's destructor out of this list.
            RemoveComponent(child);
            child->ClearParent();
            if (child->GetAutoDelete())
            {
                delete child;
            }
        }
    }
    for (ScrollBar* bar : {m_horizontalBar, m_verticalBar})
    {
        if (bar)
        {
            bar->SetParent(this, false, false, true, true);
            BringToFront(bar);
        }
    }
    m_scrollX = m_scrollY = 0;
    ScrollBarTo(m_horizontalBar, 0.0f);
    ScrollBarTo(m_verticalBar, 0.0f);
}

void ScrollableContainer::UpdateScroll()
{
    m_scrollX = ScrollOffset(m_horizontalBar, m_contentWidth, m_pixelWidth);
    m_scrollY = ScrollOffset(m_verticalBar, m_contentHeight, m_pixelHeight);
    // The children place themselves against the shifted origin.
    const int32_t x = m_pixelX;
    const int32_t y = m_pixelY;
    m_pixelX -= m_scrollX;
    m_pixelY -= m_scrollY;
    ForEachContentChild([](Component* child) { child->UpdatePixelRect(true); });
    m_pixelX = x;
    m_pixelY = y;
}

Component* ScrollableContainer::HitTest(int32_t x, int32_t y)
{
    if (!IsVisible())
    {
        return nullptr;
    }
    for (ScrollBar* bar : {m_horizontalBar, m_verticalBar})
    {
        if (Component* hit = bar ? bar->HitTest(x, y) : nullptr)
        {
            return hit;
        }
    }
    if (x < m_pixelX || x > m_pixelX + m_pixelWidth || y < m_pixelY || y > m_pixelY + m_pixelHeight)
    {
        return nullptr;
    }
    return m_hitAsWhole ? this : Container::HitTest(x, y);
}

void ScrollableContainer::RefreshLayout()
{
    Container::RefreshLayout();
    UpdateScroll();
}

bool ScrollableContainer::OnMouseWheel(int32_t delta, bool covered)
{
    if (!IsEnabled() || !IsVisible() || covered)
    {
        return false;
    }
    const EventSystem& events = EVENTSYSTEM();
    if (!HitTest(events.GetMouseX(), events.GetMouseY()))
    {
        return false;
    }
    if (m_verticalBar)
    {
        m_verticalBar->WheelStep(delta);
    }
    return true;
}

void ScrollableContainer::Draw()
{
    if (!IsVisible())
    {
        return;
    }
    const int32_t x0 = std::max(m_pixelX, 0);
    const int32_t y0 = std::max(m_pixelY, 0);
    int32_t width = m_pixelWidth;
    int32_t height = m_pixelHeight;
    if (const Manager* manager = Manager::Find())
    {
        width = std::min(width, manager->GetScreenWidth() - x0);
        height = std::min(height, manager->GetScreenHeight() - y0);
    }
    GuiRenderer* renderer = GUIGRAPHICS().renderer;
    const bool clipped = m_clip && renderer && width > 0 && height > 0;
    if (clipped)
    {
        renderer->SetClipRect(x0, y0, width, height);
    }
    const std::vector<Component*>& children = GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        if (!IsBar(*it) && (*it)->IntersectsRect(x0, y0, x0 + width, y0 + height))
        {
            (*it)->Draw();
        }
    }
    if (clipped)
    {
        renderer->ResetClipRect();
    }
    for (ScrollBar* bar : {m_horizontalBar, m_verticalBar})
    {
        if (bar)
        {
            bar->Draw();
        }
    }
}

void ScrollableContainer::GetContentExtent(int32_t, int32_t& width, int32_t& height) const
{
    int32_t right = 0;
    int32_t bottom = 0;
    ForEachContentChild([&](const Component* child) {
        right = std::max(right, child->GetPixelX() + child->GetPixelWidth());
        bottom = std::max(bottom, child->GetPixelY() + child->GetPixelHeight());
    });
    width = right - m_pixelX;
    height = bottom - m_pixelY;
}

void ScrollableContainer::ContentChanged()
{
    ForEachContentChild([](Component* child) { child->UpdatePixelPos(false); });
    int32_t width = 0;
    int32_t height = 0;
    GetContentExtent(0, width, height);
    const bool wide = m_pixelWidth < width;
    m_contentWidth = wide ? width : m_pixelWidth;
    if (m_horizontalBar)
    {
        m_horizontalBar->SetEnabled(wide);
    }
    const bool high = m_pixelHeight < height;
    m_contentHeight = high ? height : m_pixelHeight;
    if (m_verticalBar)
    {
        m_verticalBar->SetEnabled(high);
    }
    const int32_t scrollX = m_scrollX;
    const int32_t scrollY = m_scrollY;
    UpdateScroll();
    if (scrollX != 0 && m_contentWidth > m_pixelWidth)
    {
        ScrollBarTo(m_horizontalBar, ClampUnit(static_cast<float>(scrollX) /
                                               static_cast<float>(m_contentWidth - m_pixelWidth)));
    }
    if (scrollY != 0 && m_contentHeight > m_pixelHeight)
    {
        ScrollBarTo(m_verticalBar, ClampUnit(static_cast<float>(scrollY) /
                                             static_cast<float>(m_contentHeight - m_pixelHeight)));
    }
    if (m_verticalBar)
    {
        const int32_t surplus = m_contentHeight - m_pixelHeight;
        m_verticalBar->step =
            surplus != 0 ? static_cast<float>(scrollStep) / static_cast<float>(surplus) : 0.0f;
        m_verticalBar->ScrollTo(BarValue(m_verticalBar));
    }
}

void ScrollableContainer::ChildRemoved(const Component* child)
{
    ForgetChild(child, m_verticalBar, m_horizontalBar);
}

} // namespace gui
