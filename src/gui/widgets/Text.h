#pragma once
// A widget that shows a text in its rectangle: a font of the GUI renderer, an
// alignment made of keywords, optional wrapping to its width, a drop shadow
// and an optional background box. It never takes the mouse.

#include "graphics/gui/GuiRect.h"
#include "gui/Component.h"

namespace gui {

class Text : public Component
{
public:
    explicit Text(Container* parent = nullptr);

    const WString& GetText() const override { return m_text; }
    void RefreshLayout() override;
    void UpdateColor() override;
    void SetTextColors(const NiColorA& color, const NiColorA& shadow) override;
    void SetFont(std::string_view name, int32_t size) override;
    void SetTextAlignment(std::u16string_view horizontal, std::u16string_view vertical,
                          std::u16string_view clipping) override;
    bool MatchesLinked() const override;
    void Draw() override;
    // A parentless copy of the text and its look; the caller owns it.
    virtual Text* Clone() const;

    void SetText(std::u16string_view text, bool refresh);
    void SetFontIndex(int32_t index);
    void MeasureText(GuiRect& rect) const;
    void FitToText();

    int32_t GetFontIndex() const { return m_font; }
    uint32_t GetAlignment() const { return m_alignment; }
    void SetAlignment(uint32_t flags) { m_alignment = flags; }
    const GuiRect& GetTextRect() const { return m_textRect; }
    size_t GetLength() const { return m_length; }
    bool NeedsFit() const { return m_needsFit; }
    void SetShadow(bool on) { m_shadow = on; }
    // The text is a record's name shown on purpose (the developer game's item captions), not a
    // text looked up by its key, so the check for shown keys passes it.
    void SetNamesRecord(bool on) { m_namesRecord = on; }
    bool NamesRecord() const { return m_namesRecord; }
    const NiColorA& GetEffectiveShadowColor() const { return m_effectiveShadowColor; }

private:
    WString m_text;
    bool m_needsFit = false;
    size_t m_length = 0;
    int32_t m_font = 0;
    GuiRect m_textRect;
    uint32_t m_alignment;
    bool m_shadow = true;
    bool m_namesRecord = false;
    NiColorA m_shadowColor{0.2f, 0.2f, 0.2f, 1.0f};
    NiColorA m_effectiveShadowColor{0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace gui
