#pragma once
// A container whose content may be larger than itself: it clips its children
// to its rectangle and shifts them by the offset that its scroll bars give.
// The bars are its children; the vertical one drives the content at once.

#include "gui/Container.h"

namespace gui {

class ScrollBar;

class ScrollableContainer : public Container
{
public:
    ScrollableContainer(Container* parent, int32_t kind);
    explicit ScrollableContainer(Container* parent = nullptr);

    void SetVerticalScrollBar(ScrollBar* bar);
    void SetScrollPosition(float position);
    float GetScrollPosition() const;
    void ScrollToTop();
    void PageBack(int32_t pixels);
    void PageForward(int32_t pixels);
    // Deletes the children (those with auto delete) but keeps the bars, scrolled to the start.
    void RemoveAllItems();
    void UpdateScroll();

    Component* HitTest(int32_t x, int32_t y) override;
    void GetContentOffset(int32_t& dx, int32_t& dy) override { GetOwnScreenCorrection(dx, dy); }
    void RefreshLayout() override;
    bool OnMouseWheel(int32_t delta, bool covered) override;
    void Draw() override;
    void ContentChanged() override;
    void GetContentExtent(int32_t margin, int32_t& width, int32_t& height) const override;

    ScrollBar* GetVerticalScrollBar() const { return m_verticalBar; }
    ScrollBar* GetHorizontalScrollBar() const { return m_horizontalBar; }
    int32_t GetScrollX() const { return m_scrollX; }
    int32_t GetScrollY() const { return m_scrollY; }
    int32_t GetContentWidth() const { return m_contentWidth; }
    int32_t GetContentHeight() const { return m_contentHeight; }
    void SetHitAsWhole(bool on) { m_hitAsWhole = on; }
    void SetClip(bool on) { m_clip = on; }
    bool IsClipping() const { return m_clip; }

    int32_t scrollStep = 10;

protected:
    void ChildRemoved(const Component* child) override;

private:
    bool IsBar(const Component* child) const;
    // The children that scroll: movable ones other than the bars.
    template <typename Call> void ForEachContentChild(Call call) const;
    void Page(float pixels);

    ScrollBar* m_horizontalBar = nullptr;
    ScrollBar* m_verticalBar = nullptr;
    bool m_clip = true;
    int32_t m_contentWidth = 200;
    int32_t m_contentHeight = 200;
    int32_t m_scrollX = 0;
    int32_t m_scrollY = 0;
    bool m_hitAsWhole = false;
};

} // namespace gui
