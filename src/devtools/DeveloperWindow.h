#pragma once
// What the developer windows share: a window laid out in fractions of the
// screen, with a title bar, a close and a resize button and a list of rows
// made from pooled buttons and captions that a rebuild reuses. Requests made
// before Create succeeded are ignored by the windows.

#include "gui/ObjectPool.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Text.h"
#include "gui/widgets/Window.h"

#include <string_view>
#include <vector>

namespace gui {

class ScrollableContainer;

class DeveloperWindow : public Window
{
public:
    ~DeveloperWindow() override;

    bool IsBuilt() const { return m_built; }
    ScrollableContainer* GetList() const { return m_list; }
    // The rows of the list in order, and the state-0 caption of one.
    std::vector<Button*> GetRows() const;
    static WString RowCaption(const Button& row);
    // Whether the row's state-0 caption shows it as selected (red).
    static bool IsMarked(const Button& row);
    // The title bar's caption.
    WString GetTitleText() const;

    // Resizing: the resize button starts it, dragging sizes the window to the
    // pointer (at least 50 x 50 pixels), the release rebuilds the list once.
    void StartResize() { m_resizing = true; }
    void OnMouseDrag();
    void OnMouseRelease();

    static constexpr int32_t kMinimumSize = 50;

protected:
    DeveloperWindow();

    // Rebuilds the rows of the list.
    virtual void RebuildList() = 0;

    // One fitted line of text at a place on the screen.
    static Text* MakeLine(std::u16string_view text, float x, float y);
    static float LineHeight();
    static float TextWidth(std::u16string_view text);
    // A button with white, green and red captions (and grey for scroll
    // buttons), placed on the screen and attached to the window.
    Button* MakeButton(std::u16string_view caption, float x, float y, float width, float height,
                       int states = 3);
    // The same button, not yet attached to anything.
    static Button* NewButton(std::u16string_view caption, float x, float y, float width,
                             float height, int states = 3);
    // Background, title, close and resize buttons and the list under them
    // (columns of equal width) with its scroll column, the window's size being
    // width x height; the resize button is left in the bottom-right corner
    // unless placed.
    Button* BuildFrame(std::u16string_view title, float width, float height, float listTop,
                       float listHeight, int columns = 1);
    void Attach(Component* child);

    // A rebuild: remembers the scroll position, empties the list and rewinds
    // the pools; rows are then taken in order; the end lays out and scrolls back.
    void BeginRows();
    // Empties the list and sets its row step for a rebuild that fills it itself.
    void ResetList();
    Button* AddRow(std::u16string_view name, std::u16string_view caption,
                   std::function<void(Button*)> pressed);
    void EndRows();
    float GetScroll() const;

    static void MarkRow(Button* row, bool selected);

    Button* GetTitle() const { return m_title; }
    // The caption of every state of the title bar.
    void SetTitle(std::u16string_view text);

    bool m_built = false;

private:
    // Scroll buttons show white, green, red and, at the list's end, grey.
    static constexpr int kScrollButtonStates = 4;

    void AttachScrollColumn(float width, float top, float height);
    void SetRowCaptions(Button& row, std::u16string_view caption);

    bool m_resizing = false;
    int m_columns = 1;
    float m_keptScroll = 0.0f;
    Button* m_title = nullptr;
    ScrollableContainer* m_list = nullptr;
    ObjectPool<Button> m_rowPool{100};
    ObjectPool<Text> m_captionPool{100};
};

} // namespace gui
