/*
 * Builds the common frame of the developer windows and refills its list from pools of buttons and
 * captions. A derived window calls BuildFrame once its size is known, then fills the list with
 * BeginRows, AddRow for each row, and EndRows, or calls ResetList and fills the table itself.
 * Sizes are computed as fractions of the screen, and Attach then ties the finished widgets to the
 * window. The resize button's handlers share m_resizing: press sets it, moves change the size, and
 * release clears it and rebuilds the list.
 */
#include "devtools/DeveloperWindow.h"

#include "app/events/EventSystem.h"
#include "graphics/gui/GuiRenderer.h"
#include "gui/CursorIds.h"
#include "gui/GuiKinds.h"
#include "gui/Manager.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"

#include <algorithm>

namespace gui {

namespace {
// Indexed by caption state without a range check, so a state passed to Paint must lie between 0
// and 3.
const NiColorA kStateColours[] = {
    NiColorA(1.0f, 1.0f, 1.0f, 1.0f), // state 0: white
    NiColorA(0.0f, 1.0f, 0.0f, 1.0f), // state 1: green
    NiColorA(1.0f, 0.0f, 0.0f, 1.0f), // state 2: red
    NiColorA(0.4f, 0.4f, 0.4f, 1.0f), // state 3: grey
};

void Paint(Text& text, int state)
{
    const NiColorA& colour = kStateColours[state];
    text.SetColor(colour.r, colour.g, colour.b, colour.a, true);
}
} // namespace

DeveloperWindow::DeveloperWindow()
{
    // The singleton registry deletes the window, never a parent.
    SetAutoDelete(false);
    SetVisible(false);
}

DeveloperWindow::~DeveloperWindow()
{
    // The pooled rows go with the pools, never with the list.
    if (m_list)
    {
        m_list->RemoveAllItems();
    }
}

std::vector<Button*> DeveloperWindow::GetRows() const
{
    std::vector<Button*> rows;
    if (m_list)
    {
        for (Component* child : m_list->GetChildren())
        {
            // Children that are not buttons are skipped, so a table of texts and edit fields gives
            // no rows here.
            if (auto* row = dynamic_cast<Button*>(child))
            {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

WString DeveloperWindow::RowCaption(const Button& row)
{
    const Text* caption = row.GetStateCaption(0);
    return caption ? caption->GetText() : WString();
}

bool DeveloperWindow::IsMarked(const Button& row)
{
    const Text* caption = row.GetStateCaption(0);
    // Red is the one colour in the table with no green at all; white and green have 1.0 and grey
    // has 0.4. A new colour with zero green would be taken for a mark.
    return caption && caption->GetColor().g == 0.0f;
}

void DeveloperWindow::OnMouseDrag()
{
    if (!m_built || !m_resizing)
    {
        return;
    }
    Manager::SelectCursor(kCursorPressed, false);
    const EventSystem& events = EVENTSYSTEM();
    // The new size is the distance from the window's top-left corner to the pointer. With the
    // window at x 400 and the pointer at 430 the width would be 30, so it becomes 50; a pointer
    // left of the window gives a negative distance and also ends at 50.
    SetPixelSize(std::max(events.GetMouseX() - GetPixelX(), kMinimumSize),
                 std::max(events.GetMouseY() - GetPixelY(), kMinimumSize), true);
    RefreshLayout();
}

void DeveloperWindow::OnMouseRelease()
{
    if (!m_built || !m_resizing)
    {
        return;
    }
    m_resizing = false;
    // The list's pixel height has changed with the drag, and ResetList derives the row step from
    // it, so the rows are laid out anew.
    RebuildList();
}

Text* DeveloperWindow::MakeLine(std::u16string_view text, float x, float y)
{
    // The line has no parent yet; the caller must attach it or hand it to a button.
    auto* line = new Text();
    line->SetText(text, false);
    line->SetRelativeRect(x, y, 0.3f, 0.2f, true);
    line->FitToText();
    Paint(*line, 0);
    return line;
}

float DeveloperWindow::LineHeight()
{
    Text probe;
    // A capital and a letter with a descender are measured together, so the height covers both.
    probe.SetText(u"Ag", false);
    probe.SetRelativeRect(0.0f, 0.0f, 0.3f, 0.2f, true);
    probe.FitToText();
    return probe.GetRelativeHeight();
}

float DeveloperWindow::TextWidth(std::u16string_view text)
{
    Text probe;
    probe.SetText(text, false);
    probe.SetRelativeRect(0.0f, 0.0f, 0.3f, 0.2f, true);
    probe.FitToText();
    return probe.GetRelativeWidth();
}

void DeveloperWindow::Attach(Component* child)
{
    // The child keeps its place on the screen and scales with the window from now on.
    child->SetParent(this, true, true, true, true);
}

Button* DeveloperWindow::MakeButton(std::u16string_view caption, float x, float y, float width,
                                    float height, int states)
{
    Button* button = NewButton(caption, x, y, width, height, states);
    Attach(button);
    return button;
}

Button* DeveloperWindow::NewButton(std::u16string_view caption, float x, float y, float width,
                                   float height, int states)
{
    auto* button = new Button();
    button->SetRelativeRect(x, y, width, height, true);
    Text* first = MakeLine(caption, x, y);
    first->CopyRect(button, true);
    button->SetCaptionText(first);
    // State 0 already has its caption from SetCaptionText. The others are clones that take over
    // its text and rectangle and differ in colour alone.
    for (int state = 1; state < states; ++state)
    {
        Text* other = first->Clone();
        Paint(*other, state);
        button->SetStateCaption(state, other);
    }
    return button;
}

Button* DeveloperWindow::BuildFrame(std::u16string_view title, float width, float height,
                                    float listTop, float listHeight, int columns)
{
    DeleteChildren();
    const float line = LineHeight();

    auto* background = new Picture();
    const Manager* manager = Manager::Find();
    background->SetTexture(manager ? manager->GetFillTexture() : nullptr, 1.0f, 1.0f);
    background->SetRelativeRect(0.0f, 0.0f, width, height, true);
    background->SetColor(0.0f, 0.0f, 0.0f, 0.7f, true);
    Attach(background);
    SetDragHandle(background);

    m_title = MakeButton(title, 0.0f, 0.0f, width, line);
    SetSecondDragHandle(m_title);

    const float closeWidth = 2.0f * TextWidth(u"x");
    SetCloseButton(MakeButton(u"x", width - closeWidth, 0.0f, closeWidth, line));

    const float resizeWidth = TextWidth(u"resize");
    Button* resize = MakeButton(u"resize", width - resizeWidth, height - line, resizeWidth, line);
    resize->AddHandler(EventOf(GuiEvent::Press), [this] { StartResize(); });
    resize->AddHandler(EventOf(GuiEvent::MousePressedMove), [this] { OnMouseDrag(); });
    resize->AddHandler(EventOf(GuiEvent::Release), [this] { OnMouseRelease(); });

    // ResetList below reads m_columns and the list's pixel height, so the count is stored and the
    // list is placed and attached before that call.
    m_columns = columns;
    m_list = new ScrollableContainer();
    m_list->SetRelativeRect(0.0f, listTop, width, listHeight, true);
    Attach(m_list);
    AttachScrollColumn(width, listTop, listHeight);
    ResetList();

    Component::AttachShowHideControllers(this, 1.0f, 20, 20);
    Component::AttachHoverAlphaControllers(this, 1.0f);
    // Returned so that a derived window can move it, as one with its own row of bottom buttons
    // does.
    return resize;
}

void DeveloperWindow::AttachScrollColumn(float width, float top, float height)
{
    // The column lies over the list's right edge: "^" at its top, "v" at its
    // bottom and the slider with its "o" knob between them.
    const float line = LineHeight();
    const float upWidth = 2.0f * TextWidth(u"^");
    const float downWidth = 2.0f * TextWidth(u"v");
    Button* up = NewButton(u"^", width - upWidth, top, upWidth, line, kScrollButtonStates);
    Button* down = NewButton(u"v", width - downWidth, top + height - line, downWidth, line,
                             kScrollButtonStates);
    Button* knob = NewButton(u"o", width - upWidth, top, upWidth, line, kScrollButtonStates);
    Picture column;
    column.SetRelativeRect(width - upWidth, top, upWidth, height, true);
    m_list->SetVerticalScrollBar(
        ScrollBar::BuildVertical(nullptr, column, up, down, knob, nullptr));
}

float DeveloperWindow::GetScroll() const
{
    return m_list ? m_list->GetScrollPosition() : 0.0f;
}

void DeveloperWindow::ResetList()
{
    const int32_t listHeight = m_list->GetPixelHeight();
    const Manager* manager = Manager::Find();
    // A list without height would mean a division by zero, so the row step then keeps its former
    // value.
    if (listHeight > 0 && manager)
    {
        // LineHeight is a fraction of the screen, while the list wants a fraction of its own
        // height. A line of 0.02 on a screen 1000 pixels high is 20 pixels; in a list 500 pixels
        // high that makes 0.04.
        m_list->SetRowHeight(LineHeight() * static_cast<float>(manager->GetScreenHeight()) /
                             static_cast<float>(listHeight));
    }
    m_list->RemoveAllItems();
    m_list->ResetTable();
    m_list->SetNrColls(m_columns);
    for (int column = 0; column < m_columns; ++column)
    {
        m_list->SetColumnWidth(column, 1.0f / static_cast<float>(m_columns));
    }
}

void DeveloperWindow::BeginRows()
{
    // The position is read before ResetList takes the items out, since EndRows needs the place the
    // user had scrolled to.
    m_keptScroll = GetScroll();
    ResetList();
    // Rewinding lets the pools hand out the same widgets again, so it follows ResetList, which has
    // taken the old rows out of the list.
    m_rowPool.Rewind();
    m_captionPool.Rewind();
}

Button* DeveloperWindow::AddRow(std::u16string_view name, std::u16string_view caption,
                                std::function<void(Button*)> pressed)
{
    Button* row = m_rowPool.Acquire();
    row->SetAutoDelete(false);
    // A reused row keeps the handler it was given the first time.
    if (row->CountHandlers() < 2)
    {
        row->AddHandler1Param(EventOf(GuiEvent::Press),
                              [pressed = std::move(pressed)](Component* widget) {
                                  pressed(static_cast<Button*>(widget));
                              });
    }
    row->DeleteChildren();
    m_list->AddComponentInTable(row, false, false);
    row->SetName(name);
    // The captions copy the row's rectangle, so they are made after the row has joined the table.
    SetRowCaptions(*row, caption);
    return row;
}

void DeveloperWindow::SetTitle(std::u16string_view text)
{
    if (Button* title = GetTitle())
    {
        for (int state = 0; state < 3; ++state)
        {
            if (Text* caption = title->GetStateCaption(state))
            {
                caption->SetText(text, true);
            }
        }
    }
}

WString DeveloperWindow::GetTitleText() const
{
    const Button* title = GetTitle();
    return title ? RowCaption(*title) : WString();
}

void DeveloperWindow::SetRowCaptions(Button& row, std::u16string_view caption)
{
    // Each row uses three captions from the pool, one per state, so 40 rows take 120.
    for (int state = 0; state < 3; ++state)
    {
        Text* text = m_captionPool.Acquire();
        text->SetAutoDelete(false);
        text->SetText(caption, false);
        text->CopyRect(&row, true);
        Paint(*text, state);
        row.SetStateCaption(state, text);
        text->SetAlignment(kAlignLeft | kAlignVCenter);
    }
}

void DeveloperWindow::EndRows()
{
    m_list->ContentChanged();
    // The scroll position is a fraction from 0 to 1 and is restored after the content has been
    // laid out with its new rows.
    m_list->SetScrollPosition(std::clamp(m_keptScroll, 0.0f, 1.0f));
}

void DeveloperWindow::MarkRow(Button* row, bool selected)
{
    // A null row is accepted and ignored. Only the state-0 caption is repainted, the same one that
    // IsMarked reads.
    if (Text* caption = row ? row->GetStateCaption(0) : nullptr)
    {
        Paint(*caption, selected ? 2 : 0);
    }
}

} // namespace gui
