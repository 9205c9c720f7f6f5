#include "gui/widgets/Text.h"

#include "core/StringConvert.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRenderer.h"
#include "graphics/gui/WrapGuiText.h"
#include "gui/Container.h"
#include "gui/GuiKinds.h"
#include "gui/Manager.h"
#include "gui/style/StdValues.h"

#include <algorithm>

namespace gui {

Text::Text(Container* parent)
    : Component(KindOf(WidgetKind::Text), parent),
      m_alignment(GUISTDVALUES().GetTextAlignmentFlags())
{
    const NiColorA& color = GUISTDVALUES().textColor;
    SetColor(color.r, color.g, color.b, color.a, false);
    SetConsumesMouse(false);
    UpdateColor();
}

void Text::RefreshLayout()
{
    Component::RefreshLayout();
    m_textRect = {m_pixelX, m_pixelY, m_pixelX + m_pixelWidth, m_pixelY + m_pixelHeight};
    if (!(m_alignment & kAlignFit) || !m_needsFit)
    {
        return;
    }
    if (GUIGRAPHICS().renderer)
    {
        WrapGuiText(m_text, m_pixelWidth, m_font);
        m_length = m_text.size();
        // In a scrollable container the text grows to its lines, so it can be scrolled over.
        if (m_parent && m_parent->GetKind() == KindOf(WidgetKind::ScrollableContainer))
        {
            GuiRect measured;
            MeasureText(measured);
            SetPixelSize(measured.right - measured.left, measured.bottom - measured.top, false);
        }
        m_needsFit = false;
    }
}

void Text::UpdateColor()
{
    Component::UpdateColor();
    if (m_shadow)
    {
        const NiColorA one(1.0f, 1.0f, 1.0f, 1.0f);
        const NiColorA& parent = m_parent ? m_parent->GetEffectiveColor() : one;
        m_effectiveShadowColor = NiColorA(m_shadowColor.r * parent.r, m_shadowColor.g * parent.g,
                                          m_shadowColor.b * parent.b, m_shadowColor.a * parent.a);
    }
}

void Text::SetTextColors(const NiColorA& color, const NiColorA& shadow)
{
    SetColor(color.r, color.g, color.b, color.a, false);
    m_shadowColor = shadow;
    UpdateColor();
}

void Text::SetFont(std::string_view name, int32_t size)
{
    if (GuiRenderer* renderer = GUIGRAPHICS().renderer)
    {
        m_font = renderer->FindOrCreateFont(NarrowToWide(name), size, 0);
    }
    m_needsFit = false;
    RefreshLayout();
}

void Text::SetTextAlignment(std::u16string_view horizontal, std::u16string_view vertical,
                            std::u16string_view clipping)
{
    m_alignment = StdValues::GetTextAlignmentFlags(horizontal, vertical, clipping);
    RefreshLayout();
}

bool Text::MatchesLinked() const
{
    return MatchesLinkedText(m_text);
}

void Text::Draw()
{
    GuiRenderer* renderer = GUIGRAPHICS().renderer;
    if (!m_visible || !renderer)
    {
        return;
    }
    renderer->SelectFont(m_font);
    if (m_drawBackground)
    {
        if (Manager* manager = Manager::Find())
        {
            manager->FillRect(m_effectiveBackgroundColor, m_pixelX, m_pixelY, m_pixelWidth,
                              m_pixelHeight);
        }
    }
    const std::u16string_view text(m_text.data(), std::min(m_length, m_text.size()));
    if (m_shadow)
    {
        const GuiRect shadow{m_textRect.left + 1, m_textRect.top + 1, m_textRect.right + 1,
                             m_textRect.bottom + 1};
        renderer->DrawText(shadow, m_effectiveShadowColor, m_alignment, text);
    }
    renderer->DrawText(m_textRect, m_effectiveColor, m_alignment, text);
}

Text* Text::Clone() const
{
    auto* clone = new Text();
    clone->m_color = m_color;
    clone->m_effectiveColor = m_effectiveColor;
    clone->m_addColor = m_addColor;
    clone->m_effectiveAddColor = m_effectiveAddColor;
    clone->m_text = m_text;
    clone->m_needsFit = m_needsFit;
    clone->m_length = m_length;
    clone->m_textRect = m_textRect;
    clone->m_alignment = m_alignment;
    clone->m_shadow = m_shadow;
    clone->m_shadowColor = m_shadowColor;
    clone->m_effectiveShadowColor = m_effectiveShadowColor;
    clone->m_font = m_font;
    clone->SetPixelRect(m_pixelX, m_pixelY, m_pixelWidth, m_pixelHeight, true);
    return clone;
}

void Text::SetText(std::u16string_view text, bool refresh)
{
    m_text = WString(text);
    m_needsFit = true;
    m_length = m_text.size();
    if (refresh)
    {
        RefreshLayout();
    }
}

void Text::SetFontIndex(int32_t index)
{
    m_font = index;
    m_needsFit = false;
    RefreshLayout();
}

void Text::MeasureText(GuiRect& rect) const
{
    rect = m_textRect;
    if (GuiRenderer* renderer = GUIGRAPHICS().renderer)
    {
        renderer->SelectFont(m_font);
        renderer->MeasureText(rect, std::u16string_view(m_text.data(), m_length), m_alignment);
    }
}

void Text::FitToText()
{
    MeasureText(m_textRect);
    SetPixelMembers(m_textRect.left, m_textRect.top, m_textRect.right - m_textRect.left,
                    m_textRect.bottom - m_textRect.top);
    UpdateRelativeRect(true);
}

} // namespace gui
