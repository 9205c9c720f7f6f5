#pragma once
// The text input field: a text edited with the keyboard while the field holds
// the selection, laid out glyph by glyph into lines inside the field, with a
// caret, an optional password look, limits on length and lines, and sideways
// scrolling for single-line fields. Changes are announced as queued events.

#include "graphics/gui/GuiRect.h"
#include "gui/Container.h"

#include <vector>

class GuiTexture;

namespace gui {

class EditText : public Container
{
public:
    explicit EditText(Container* parent = nullptr);

    const WString& GetText() const override { return m_text; }
    void SetText(std::u16string_view text);
    void SetMaxLines(int32_t lines);
    void AddPassOnChar(char16_t character) { m_passOnChars.push_back(character); }
    void SetCaret(Component* caret);
    void CreateCaret(GuiTexture* texture);

    void SetPixelSize(int32_t width, int32_t height, bool refresh) override;
    void SetRelativeSize(float width, float height, bool refresh) override;
    Component* HitTest(int32_t x, int32_t y) override { return Component::HitTest(x, y); }
    void RefreshLayout() override;
    void UpdateColor() override;
    void SetTextColors(const NiColorA& color, const NiColorA& shadow) override;
    void MouseOver() override;
    void MousePressedMove() override;
    void Press() override;
    void PressOutside() override;
    void Release() override;
    bool OnChar(int32_t character, bool covered) override;
    bool OnKeyPress(int32_t key, bool covered) override;
    bool OnKeyRepeat(int32_t key, bool covered) override;
    bool OnKeyRelease(int32_t key, bool covered) override;
    void Update() override;
    void Draw() override;

    // False when the text had to be cut to keep within maxLines.
    bool LayoutText();
    void UpdateCaret();
    void InsertCharacter(char16_t character);
    void DeleteCharacter(bool forward);

    int32_t GetCursor() const { return m_cursor; }
    void SetCursor(int32_t cursor) { m_cursor = cursor; }
    int32_t GetFirstIndex() const { return m_firstIndex; }
    int32_t GetMaxLines() const { return m_maxLines; }
    Component* GetCaret() const { return m_caret; }
    int32_t GetLineHeight() const { return m_lineHeight; }
    int32_t GetCursorLine() const;
    const NiColorA& GetEffectiveShadowColor() const { return m_effectiveShadowColor; }

    bool editable = true;
    bool scrollHorizontally = true;
    bool autoDeselect = true;
    bool password = false;
    bool shadow = true;
    int32_t maxLength = -1;

protected:
    void ChildRemoved(const Component* child) override;

private:
    struct Glyph
    {
        char16_t character = 0;
        GuiRect rect;
        int32_t line = 0;
    };

    bool IsSingleLine() const { return m_maxLines <= 1 && m_maxLines != -1; }
    int32_t LastLine() const;
    void RecordBaseSize();
    // Cuts the text at index when line passes maxLines; true when it did.
    bool CutAtLine(int32_t line, size_t index);
    void GetCaretPoint(int32_t& left, int32_t& top);
    void MoveCursorToPoint(int32_t y, int32_t x);
    void CursorToLineStart(int32_t line);
    void CursorToLineEnd(int32_t line);
    void CursorVertical(int32_t direction);
    void ContentEdited();

    int32_t m_baseWidth = 0;
    int32_t m_baseHeight = 0;
    int32_t m_firstIndex = 0;
    WString m_text;
    int32_t m_maxLines = 1;
    std::vector<Glyph> m_glyphs;
    int32_t m_font = 0;
    std::vector<char16_t> m_passOnChars{10, 13};
    NiColorA m_shadowColor{0.2f, 0.2f, 0.2f, 1.0f};
    NiColorA m_effectiveShadowColor{1.0f, 1.0f, 1.0f, 1.0f};
    int32_t m_lineHeight = 0;
    int32_t m_cursor = 0;
    Component* m_caret = nullptr;
    int32_t m_caretWidth = 2;
    int32_t m_caretHeight = 16;
    int32_t m_caretOffsetX = -1;
    int32_t m_caretOffsetY = 1;
};

} // namespace gui
