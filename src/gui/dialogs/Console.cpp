/*
 * Collects numbered log lines and joins them into one text widget inside a scrolling container.
 * AddLine appends to the line under construction, EndLine moves it into the kept lines, and
 * StartLine begins the next with its number. The text is rebuilt at once while the console is
 * visible; otherwise m_dirty holds the work until Show.
 */
#include "gui/dialogs/Console.h"

#include "core/StringConvert.h"
#include "graphics/gui/GuiRenderer.h"
#include "gui/ForgetChild.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/Text.h"

namespace gui {

Console::Console() : ScrollableContainer(nullptr, KindOf(WidgetKind::Console))
{
    SetAddToRootWhenShown(false);
    // The singleton registry owns the console, never a parent.
    SetAutoDelete(false);
    StartLine();
}

void Console::SetUpText()
{
    m_text = new Text(this);
    m_text->SetAlignment(kAlignLeft | kAlignTop | kAlignFit);
    m_text->RefreshLayout();
    m_text->SetText(u"", false);
    m_text->SetRelativePos(0.0f, 0.0f, true);
    m_text->SetRelativeSize(1.0f, 1.0f, true);
    m_text->SetColor(1.0f, 1.0f, 1.0f, 1.0f, true);
    ContentChanged();
}

void Console::SetBackground(Picture* picture)
{
    if (!picture)
    {
        return;
    }
    m_background = picture;
    picture->SetParent(this, true, true, true, true);
    picture->SetAlphaHitTest(false);
    picture->SetMovable(false);
    ContentChanged();
    RemoveComponent(picture);
    AddComponent(picture, false, false);
}

void Console::EndLine()
{
    if (static_cast<int32_t>(m_lines.size()) >= maxLines && !m_lines.empty())
    {
        m_lines.pop_front();
    }
    m_lines.push_back(m_currentLine);
    ++m_lineNumber;
    m_dirty = true;
    if (IsVisible())
    {
        RebuildText();
    }
}

void Console::StartLine()
{
    // Uses the number EndLine has just raised, so StartLine has to follow it; the first prefix is
    // "1: ".
    m_currentLine = ToWString(m_lineNumber) + u": ";
}

void Console::RebuildText()
{
    // Without a text widget m_dirty stays set, so lines logged before SetUpText appear at a later
    // Show.
    if (!m_text || !m_dirty)
    {
        return;
    }
    WString joined;
    for (const WString& line : m_lines)
    {
        if (!joined.empty())
        {
            joined += u'\n';
        }
        joined += line;
    }
    m_text->SetText(joined, true);
    m_text->SetRelativePos(0.0f, 0.0f, true);
    m_text->SetRelativeSize(1.0f, 1.0f, true);
    m_text->FitToText();
    // Fitting may change both dimensions, so the full width is restored afterwards and only the
    // height follows the text.
    m_text->SetRelativeWidth(1.0f, true);
    ContentChanged();
    if (ScrollBar* bar = GetVerticalScrollBar())
    {
        bar->ScrollTo(1.0f);
    }
}

void Console::Show()
{
    if (m_text && m_dirty)
    {
        RebuildText();
        m_dirty = false;
    }
    ScrollableContainer::Show();
}

void Console::ToggleShown()
{
    if (IsShown())
    {
        Hide();
    }
    else
    {
        Show();
    }
}

void Console::AddLine(const WString& text)
{
    Append(text);
    EndLine();
    StartLine();
}

void Console::ChildRemoved(const Component* child)
{
    ScrollableContainer::ChildRemoved(child);
    ForgetChild(child, m_text, m_background);
}

} // namespace gui
