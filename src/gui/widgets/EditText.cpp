#include "gui/widgets/EditText.h"

#include "app/events/EventSystem.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRenderer.h"
#include "gui/CursorIds.h"
#include "gui/ForgetChild.h"
#include "gui/GuiKinds.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/widgets/Picture.h"

#include <algorithm>

namespace gui {
namespace {

constexpr int32_t kCharBackspace = 8;
constexpr char16_t kLineBreak = u'\n';
// Sideways scrolling gives up after this many characters.
constexpr int32_t kMaxScrollSteps = 1000;

// The rectangle the renderer gives one glyph placed at (x, y).
GuiRect MeasureGlyph(GuiRenderer* renderer, char16_t glyph, int32_t x, int32_t y)
{
    GuiRect rect{x, y, x, y};
    if (renderer)
    {
        renderer->MeasureText(rect, std::u16string_view(&glyph, 1), 0);
    }
    return rect;
}

} // namespace

EditText::EditText(Container* parent) : Container(KindOf(WidgetKind::EditText), parent)
{
    m_baseWidth = m_pixelWidth;
    m_baseHeight = m_pixelHeight;
    const GuiRect rect = MeasureGlyph(GUIGRAPHICS().renderer, u'a', 0, 0);
    m_lineHeight = rect.bottom - rect.top;
}

void EditText::SetText(std::u16string_view text)
{
    m_text = WString(text);
    m_cursor = 0;
    m_firstIndex = 0;
    m_glyphs.assign(m_text.size(), Glyph());
    LayoutText();
    UpdateCaret();
    RefreshLayout();
    if (m_parent)
    {
        m_parent->ContentChanged();
    }
}

void EditText::SetMaxLines(int32_t lines)
{
    m_maxLines = lines;
    LayoutText();
    UpdateCaret();
    if (m_parent)
    {
        m_parent->ContentChanged();
    }
}

void EditText::SetCaret(Component* caret)
{
    m_caret = caret;
    if (caret)
    {
        AdoptChild(caret, true);
    }
    UpdateCaret();
}

void EditText::CreateCaret(GuiTexture* texture)
{
    auto* caret = new Picture();
    caret->SetTexture(texture, 1.0f, 1.0f);
    caret->RefreshLayout();
    SetCaret(caret);
}

void EditText::RecordBaseSize()
{
    m_baseWidth = m_pixelWidth;
    m_baseHeight = m_pixelHeight;
}

void EditText::SetPixelSize(int32_t width, int32_t height, bool refresh)
{
    Component::SetPixelSize(width, height, false);
    RecordBaseSize();
    if (refresh)
    {
        RefreshLayout();
    }
}

void EditText::SetRelativeSize(float width, float height, bool refresh)
{
    Component::SetRelativeSize(width, height, false);
    RecordBaseSize();
    if (refresh)
    {
        RefreshLayout();
    }
}

bool EditText::CutAtLine(int32_t line, size_t index)
{
    if (m_maxLines == -1 || line <= m_maxLines)
    {
        return false;
    }
    m_text.resize(index);
    m_glyphs.resize(index);
    m_cursor = std::min(m_cursor, static_cast<int32_t>(m_text.size()));
    return true;
}

bool EditText::LayoutText()
{
    if (m_text.empty() || !IsVisible())
    {
        return true;
    }
    if (maxLength != -1 && static_cast<int32_t>(m_text.size()) > maxLength)
    {
        m_text.resize(static_cast<size_t>(std::max(maxLength, 0)));
        m_glyphs.resize(m_text.size());
    }
    m_glyphs.resize(m_text.size());
    GuiRenderer* renderer = GUIGRAPHICS().renderer;
    if (renderer)
    {
        renderer->SelectFont(m_font);
    }
    int32_t x = m_pixelX;
    int32_t y = m_pixelY;
    int32_t line = 1;
    int32_t bottomMost = 0;
    m_cursor = std::max(m_cursor, m_firstIndex);
    m_firstIndex = std::min(m_firstIndex, static_cast<int32_t>(m_text.size()));
    const bool wraps = m_maxLines != 1 || !scrollHorizontally;
    for (size_t i = static_cast<size_t>(m_firstIndex); i < m_text.size(); ++i)
    {
        char16_t glyph = password ? u'*' : m_text[i];
        const char16_t measured = glyph == u' ' ? u',' : glyph;
        GuiRect rect = MeasureGlyph(renderer, measured, x, y);
        if (rect.right >= m_pixelX + m_pixelWidth && wraps)
        {
            if (CutAtLine(++line, i))
            {
                return false;
            }
            y += m_lineHeight;
            x = m_pixelX;
            rect = MeasureGlyph(renderer, measured, x, y);
        }
        Glyph& record = m_glyphs[i];
        record = {measured, rect, line};
        x += rect.right - rect.left;
        if (glyph == kLineBreak)
        {
            if (CutAtLine(++line, i))
            {
                return false;
            }
            y += m_lineHeight;
            x = m_pixelX;
            record.rect = {m_pixelX, y, m_pixelX, y + m_lineHeight};
            record.line = line;
        }
        bottomMost = std::max(bottomMost, record.rect.bottom - m_pixelY);
    }
    m_pixelHeight = std::max(bottomMost, m_baseHeight - 2);
    return true;
}

void EditText::GetCaretPoint(int32_t& left, int32_t& top)
{
    const auto length = static_cast<int32_t>(m_text.size());
    m_cursor = std::clamp(m_cursor, 0, length);
    if (m_glyphs.empty())
    {
        left = m_pixelX;
        top = m_pixelY;
        return;
    }
    if (m_cursor == length)
    {
        left = m_glyphs.back().rect.right;
        top = m_glyphs.back().rect.top;
        return;
    }
    const Glyph& glyph = m_glyphs[static_cast<size_t>(m_cursor)];
    if (m_text[static_cast<size_t>(m_cursor)] != kLineBreak)
    {
        left = glyph.rect.left;
        top = glyph.rect.top;
        return;
    }
    if (m_cursor == 0)
    {
        // A leading line break has no glyph before it: the caret starts the first line.
        left = m_pixelX;
        top = m_pixelY;
        return;
    }
    const Glyph& previous = m_glyphs[static_cast<size_t>(m_cursor - 1)];
    left = previous.rect.right;
    top = previous.rect.top;
}

void EditText::UpdateCaret()
{
    if (!m_caret)
    {
        return;
    }
    int32_t left = m_pixelX;
    int32_t top = m_pixelY;
    if (!m_text.empty())
    {
        LayoutText();
        GetCaretPoint(left, top);
        if (m_maxLines == 1 && scrollHorizontally)
        {
            m_firstIndex = 0;
            LayoutText();
            GetCaretPoint(left, top);
            for (int32_t step = 0; left + 2 >= m_pixelX + m_pixelWidth && step < kMaxScrollSteps;
                 ++step)
            {
                ++m_firstIndex;
                LayoutText();
                GetCaretPoint(left, top);
            }
        }
    }
    m_caret->SetPixelPos(m_caretOffsetX + left, m_caretOffsetY + top, true);
    m_caret->SetPixelSize(m_caretWidth, m_caretHeight, true);
}

int32_t EditText::LastLine() const
{
    return m_glyphs.empty() ? 1 : m_glyphs.back().line;
}

int32_t EditText::GetCursorLine() const
{
    if (m_cursor >= static_cast<int32_t>(m_text.size()))
    {
        return LastLine();
    }
    if (m_cursor > 0 && m_text[static_cast<size_t>(m_cursor)] == kLineBreak)
    {
        return m_glyphs[static_cast<size_t>(m_cursor - 1)].line;
    }
    return m_glyphs[static_cast<size_t>(m_cursor)].line;
}

void EditText::MoveCursorToPoint(int32_t y, int32_t x)
{
    int32_t line = 0;
    if (y > m_pixelY + m_pixelHeight)
    {
        line = LastLine();
    }
    else if (y >= m_pixelY)
    {
        line = (y - m_pixelY) / std::max(m_lineHeight, 1) + 1;
    }
    line = std::min(line, LastLine());
    const auto length = static_cast<int32_t>(m_text.size());
    bool first = true;
    int32_t lastOnLine = -1;
    for (int32_t i = m_firstIndex; i < length; ++i)
    {
        const Glyph& glyph = m_glyphs[static_cast<size_t>(i)];
        if (glyph.line != line)
        {
            continue;
        }
        lastOnLine = i;
        const float middle = static_cast<float>(glyph.rect.left + glyph.rect.right) * 0.5f;
        if (first && middle >= static_cast<float>(x))
        {
            CursorToLineStart(line);
            return;
        }
        first = false;
        if (glyph.rect.left <= x && x <= glyph.rect.right)
        {
            m_cursor = std::min(middle <= static_cast<float>(x) ? i + 1 : i, length);
            return;
        }
    }
    if (IsSingleLine())
    {
        m_cursor = length;
    }
    else if (lastOnLine >= 0)
    {
        m_cursor = lastOnLine + 1;
    }
    UpdateCaret();
}

void EditText::CursorToLineStart(int32_t line)
{
    if (IsSingleLine())
    {
        m_cursor = 0;
    }
    else
    {
        const auto found = std::find_if(m_glyphs.begin(), m_glyphs.end(),
                                        [line](const Glyph& glyph) { return glyph.line == line; });
        if (found != m_glyphs.end())
        {
            const auto index = static_cast<int32_t>(found - m_glyphs.begin());
            m_cursor = index + (m_text[static_cast<size_t>(index)] == kLineBreak ? 1 : 0);
        }
    }
    UpdateCaret();
}

void EditText::CursorToLineEnd(int32_t line)
{
    if (IsSingleLine())
    {
        m_cursor = static_cast<int32_t>(m_text.size());
    }
    else
    {
        const auto found = std::find_if(m_glyphs.rbegin(), m_glyphs.rend(),
                                        [line](const Glyph& glyph) { return glyph.line == line; });
        if (found != m_glyphs.rend())
        {
            m_cursor = static_cast<int32_t>(m_glyphs.rend() - found);
        }
    }
    UpdateCaret();
}

void EditText::CursorVertical(int32_t direction)
{
    if (!m_caret)
    {
        return;
    }
    MoveCursorToPoint(m_caret->GetPixelY() + m_caretHeight / 2 + direction * m_lineHeight,
                      m_caret->GetPixelX());
    UpdateCaret();
}

void EditText::ContentEdited()
{
    UpdateCaret();
    if (m_parent)
    {
        m_parent->ContentChanged();
    }
    QueueEvent(EventOf(GuiEvent::EditChanged));
}

void EditText::InsertCharacter(char16_t character)
{
    const WString kept = m_text;
    const int32_t keptCursor = m_cursor;
    const auto at =
        static_cast<size_t>(std::clamp(m_cursor, 0, static_cast<int32_t>(m_text.size())));
    m_text.insert(at, 1, character);
    m_glyphs.insert(m_glyphs.begin() + static_cast<std::ptrdiff_t>(at), Glyph());
    m_cursor = static_cast<int32_t>(at) + 1;
    if (!LayoutText() && m_maxLines == 1)
    {
        m_text = kept;
        m_glyphs.resize(m_text.size());
        m_cursor = keptCursor;
        LayoutText();
    }
    ContentEdited();
}

void EditText::DeleteCharacter(bool forward)
{
    const auto length = static_cast<int32_t>(m_text.size());
    if (forward)
    {
        if (m_cursor >= length || m_cursor < 0)
        {
            return;
        }
    }
    else
    {
        if (m_cursor <= 0)
        {
            UpdateCaret();
            return;
        }
        m_cursor = std::min(m_cursor, length) - 1;
    }
    m_text.erase(static_cast<size_t>(m_cursor), 1);
    m_glyphs.erase(m_glyphs.begin() + m_cursor);
    LayoutText();
    ContentEdited();
}

void EditText::RefreshLayout()
{
    Component::RefreshLayout();
    LayoutText();
    UpdateCaret();
}

void EditText::UpdateColor()
{
    Component::UpdateColor();
    if (!shadow)
    {
        return;
    }
    const NiColorA parent = m_parent ? m_parent->GetEffectiveColor() : NiColorA(1, 1, 1, 1);
    m_effectiveShadowColor = NiColorA(m_shadowColor.r * parent.r, m_shadowColor.g * parent.g,
                                      m_shadowColor.b * parent.b, m_shadowColor.a * parent.a);
}

void EditText::SetTextColors(const NiColorA& color, const NiColorA& shadowColor)
{
    SetColor(std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
             std::clamp(color.b, 0.0f, 1.0f), std::clamp(color.a, 0.0f, 1.0f), false);
    m_shadowColor = shadowColor;
    UpdateColor();
}

void EditText::MouseOver()
{
    QueueEvent(EventOf(GuiEvent::MouseOver));
    Manager::SelectCursor(kCursorOver, false);
}

void EditText::MousePressedMove()
{
    QueueEvent(EventOf(GuiEvent::MousePressedMove));
    Manager::SelectCursor(kCursorPressed, false);
}

void EditText::Press()
{
    Manager::SelectCursor(kCursorPressed, false);
    Component::Press();
    Component::Update();
    MoveCursorToPoint(EVENTSYSTEM().GetMouseY(), EVENTSYSTEM().GetMouseX());
    UpdateCaret();
    Select();
}

void EditText::PressOutside()
{
    if (autoDeselect && IsSelected())
    {
        Deselect();
    }
}

void EditText::Release()
{
    Component::Release();
    Manager::SelectCursor(kCursorOver, false);
}

bool EditText::OnChar(int32_t character, bool covered)
{
    if (!editable || !IsSelected() || covered)
    {
        return false;
    }
    if (character == kCharBackspace)
    {
        DeleteCharacter(false);
        return true;
    }
    if (character == kKeyEscape)
    {
        return true;
    }
    const auto c = static_cast<char16_t>(character);
    if (std::find(m_passOnChars.begin(), m_passOnChars.end(), c) != m_passOnChars.end())
    {
        return Container::OnChar(character, false);
    }
    InsertCharacter(c);
    return true;
}

bool EditText::OnKeyPress(int32_t key, bool covered)
{
    if (!editable || !IsSelected() || covered)
    {
        return false;
    }
    const auto length = static_cast<int32_t>(m_text.size());
    switch (key)
    {
    case kKeyUp:
        CursorVertical(-1);
        return true;
    case kKeyDown:
        CursorVertical(1);
        return true;
    case kKeyDelete:
        DeleteCharacter(true);
        return true;
    case kKeyHome:
        CursorToLineStart(GetCursorLine());
        return true;
    case kKeyEnd:
        CursorToLineEnd(GetCursorLine());
        return true;
    case kKeyReturn:
        if (IsSingleLine())
        {
            if (autoDeselect)
            {
                Deselect();
            }
        }
        else
        {
            InsertCharacter(kLineBreak);
        }
        QueueEvent(EventOf(GuiEvent::EditReturn));
        return true;
    case kKeyEscape:
        return true;
    case kKeyRight:
        m_cursor = std::min(m_cursor + 1, length);
        UpdateCaret();
        return true;
    case kKeyLeft:
        m_cursor = std::max(m_cursor - 1, 0);
        UpdateCaret();
        return true;
    default:
        return Container::OnKeyPress(key, false);
    }
}

bool EditText::OnKeyRepeat(int32_t, bool covered)
{
    // Held keys do not repeat their action; typed characters repeat as characters.
    return editable && IsSelected() && !covered;
}

bool EditText::OnKeyRelease(int32_t key, bool covered)
{
    if (!editable || !IsSelected() || covered)
    {
        return false;
    }
    if (key == kKeyEscape)
    {
        MarkDeselecting();
        Deselect();
        QueueEvent(EventOf(GuiEvent::EditEscape));
    }
    return Container::OnKeyRelease(key, false);
}

void EditText::Update()
{
    Component::Update();
    if (m_caret)
    {
        m_caret->Update();
    }
}

void EditText::Draw()
{
    if (!IsVisible())
    {
        return;
    }
    DrawBackground();
    GuiRenderer* renderer = GUIGRAPHICS().renderer;
    if (!renderer)
    {
        return;
    }
    renderer->SetClipRect(m_pixelX, m_pixelY, m_pixelWidth, m_pixelHeight);
    renderer->SelectFont(m_font);
    for (size_t i = static_cast<size_t>(m_firstIndex); i < m_text.size(); ++i)
    {
        const char16_t glyph = password ? u'*' : m_text[i];
        const std::u16string_view text(&glyph, 1);
        const GuiRect& rect = m_glyphs[i].rect;
        if (shadow)
        {
            renderer->DrawText({rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1},
                               m_effectiveShadowColor, 0, text);
        }
        renderer->DrawText(rect, GetEffectiveColor(), 0, text);
    }
    if (IsSelected() && m_caret)
    {
        m_caret->Draw();
    }
    renderer->ResetClipRect();
}

void EditText::ChildRemoved(const Component* child)
{
    ForgetChild(child, m_caret);
}

} // namespace gui
