/*
 * Runs the tooltip as a state machine over a claiming widget, a phase and a tick counter.
 * BeginMove drops the claim of the last mouse move, Show lets a widget take it and lays out text
 * and box, and UpdateState then compares old and new claim to start, restart or end a cycle. Draw
 * calls Advance, which moves the phase on by the counter, and then paints with the alpha from
 * FadeAlpha. UpdateState has to run after the widgets had their chance to call Show, because until
 * then a resting mouse looks like a lost claim.
 */
#include "gui/widgets/ToolTip.h"

#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRenderer.h"
#include "graphics/gui/GuiTexture.h"
#include "graphics/gui/SpriteTransformPool.h"
#include "graphics/textures/TextureManager.h"
#include "gui/Manager.h"
#include "gui/style/StdValues.h"

#include <algorithm>

namespace gui {
namespace {

// Holds the same kAlignFit that Show measures with; if the two differed, the drawn lines might no
// longer match the box.
constexpr uint32_t kTooltipTextFlags = kAlignLeft | kAlignTop | kAlignFit | kAlignNoClip;

// Replaces the alpha instead of multiplying it, so callers pass a value that already contains the
// colour's own alpha.
NiColorA WithAlpha(const NiColorA& color, float alpha)
{
    return NiColorA(color.r, color.g, color.b, alpha);
}

} // namespace

ToolTip::ToolTip()
{
    if (SpriteTransformPool* transforms = GUIGRAPHICS().transforms)
    {
        m_quad = transforms->Allocate();
    }
}

ToolTip::~ToolTip()
{
    GuiGraphics& graphics = GUIGRAPHICS();
    // The texture manager may be absent by now, and then there is nothing to release the texture
    // through.
    if (m_background && graphics.textures)
    {
        graphics.textures->ReleaseTexture(m_background);
    }
}

ToolTip* ToolTip::Find()
{
    return Singleton<ToolTip>::Exists() ? &GUITOOLTIP() : nullptr;
}

void ToolTip::Init()
{
    const StdValues& values = GUISTDVALUES();
    m_backColor = values.tooltipBackColor;
    m_textColor = values.tooltipTextColor;
    m_shadowColor = values.tooltipTextShadow;
    m_outlineColor = values.tooltipOutlineColor;
    if (TextureManager* textures = GUIGRAPHICS().textures)
    {
        // A repeated Init gives back the former texture before the pointer is overwritten.
        if (m_background)
        {
            textures->ReleaseTexture(m_background);
        }
        m_background = textures->CreateSolidColorTexture(2, 2, m_backColor);
    }
}

void ToolTip::Show(std::u16string_view text, Component* widget, int32_t x, int32_t y)
{
    // The first claim of a mouse move wins: later calls return until BeginMove has cleared the
    // widget.
    if (!m_enabled || m_widget)
    {
        return;
    }
    m_widget = widget;
    m_text = WString(text);
    // The width limits the measured text; without a renderer the rectangle simply stays m_maxWidth
    // by 10.
    m_textRect = GuiRect{0, 0, m_maxWidth, 10};
    if (GuiRenderer* renderer = GUIGRAPHICS().renderer)
    {
        renderer->SelectFont(m_font);
        renderer->MeasureText(m_textRect, m_text, kAlignFit);
    }
    m_textRect.Offset(x + m_offsetX, y + m_offsetY);
    m_box = {m_textRect.left - m_margin, m_textRect.top - m_margin, m_textRect.right + m_margin,
             m_textRect.bottom + m_margin};
    const Manager* manager = Manager::Find();
    const int32_t screenWidth = manager ? manager->GetScreenWidth() : 1;
    const int32_t screenHeight = manager ? manager->GetScreenHeight() : 1;
    const int32_t boxWidth = m_box.right - m_box.left;
    // The flip moves the box by its own size plus the offset, which puts its edge m_margin before
    // the mouse. With a screen height of 600, y = 560 and a box 26 high, 600 - 24 - 560 = 16 is
    // too little, so the box moves up by 50, from 581..607 to 531..557.
    const int32_t boxHeight = m_box.bottom - m_box.top;
    // Near the bottom or the right edge the box goes above or left of the mouse.
    if (screenHeight - m_offsetY - y < boxHeight)
    {
        const int32_t up = boxHeight + m_offsetY;
        m_box.Offset(0, -up);
        m_textRect.Offset(0, -up);
    }
    if (screenWidth - m_offsetX - x < boxWidth)
    {
        const int32_t left = boxWidth + m_offsetX;
        m_box.Offset(-left, 0);
        m_textRect.Offset(-left, 0);
    }
    if (m_quad && m_background)
    {
        m_background->PlaceSprite(*m_quad, m_box);
    }
}

void ToolTip::BeginMove(int32_t x, int32_t y)
{
    if (!m_enabled)
    {
        return;
    }
    // Kept for UpdateState, which restarts the wait when the claim passes to another widget.
    m_previousWidget = m_widget;
    if (m_phase == Phase::FadingOut)
    {
        // A fading tooltip follows the mouse.
        const WString text = m_text;
        // Show refuses to run while a widget is set, and passing nullptr moves the box without
        // making a new claim. The local copy keeps the text apart from m_text, which Show assigns.
        m_widget = nullptr;
        Show(text, nullptr, x, y);
    }
    m_widget = nullptr;
}

void ToolTip::UpdateState()
{
    if (m_phase == Phase::Off && m_widget)
    {
        m_phase = Phase::Waiting;
        m_counter = 0;
        return;
    }
    if (m_phase == Phase::Shown && !m_widget)
    {
        m_phase = Phase::FadingOut;
        m_counter = 0;
    }
    if (!m_widget && m_phase == Phase::Waiting)
    {
        m_phase = Phase::Off;
        m_counter = 0;
    }
    // A null widget has already left the waiting phase above, so this is a move from one claiming
    // widget to another.
    if (m_phase == Phase::Waiting && m_widget != m_previousWidget)
    {
        m_counter = 0;
    }
}

void ToolTip::Advance()
{
    if (!m_enabled || m_phase == Phase::Off)
    {
        return;
    }
    const Manager* manager = Manager::Find();
    // A held left button keeps the wait at zero, so the full delay starts after it is let go.
    if (manager && manager->IsLeftHeld() && m_phase == Phase::Waiting)
    {
        m_counter = 0;
        return;
    }
    if (m_widget)
    {
        // The comparison is strict: with a delay of 70 the fade-in starts once the counter has
        // reached 71.
        if (m_phase == Phase::Waiting && m_counter > m_delay)
        {
            m_phase = Phase::FadingIn;
            m_counter = 0;
        }
        else if (m_phase == Phase::FadingIn && m_counter > m_fadeInTicks)
        {
            m_phase = Phase::Shown;
        }
        else if (m_phase == Phase::FadingOut)
        {
            m_phase = Phase::FadingIn;
        }
        return;
    }
    if (m_phase == Phase::Waiting)
    {
        m_phase = Phase::Off;
    }
    else if (m_phase == Phase::FadingIn)
    {
        m_phase = Phase::FadingOut;
    }
    else if (m_phase == Phase::FadingOut && m_counter > m_fadeOutTicks)
    {
        m_phase = Phase::Off;
    }
}

// Scales the base alpha by the share of the fade that has passed. With 10 ticks and a counter of
// 4, a base of 0.5 gives 0.2 while fading in and 0.3 while fading out. The clamp covers a counter
// that has run past the fade's length.
float ToolTip::FadeAlpha(float base) const
{
    if (m_phase == Phase::FadingIn)
    {
        const float x = static_cast<float>(m_counter) / static_cast<float>(m_fadeInTicks);
        return base * std::clamp(x, 0.0f, 1.0f);
    }
    if (m_phase == Phase::FadingOut)
    {
        if (m_counter > m_fadeOutTicks)
        {
            return 0.0f;
        }
        const float x = 1.0f - static_cast<float>(m_counter) / static_cast<float>(m_fadeOutTicks);
        return base * std::clamp(x, 0.0f, 1.0f);
    }
    return base;
}

void ToolTip::Draw()
{
    if (!m_enabled || m_phase == Phase::Off)
    {
        return;
    }
    Advance();
    GuiRenderer* renderer = GUIGRAPHICS().renderer;
    // The phase is tested again because Advance may just have ended the cycle.
    if (m_phase == Phase::Off || m_phase == Phase::Waiting || !renderer)
    {
        return;
    }
    const float back = FadeAlpha(m_backColor.a);
    renderer->DrawImage(m_quad, m_background, WithAlpha(m_backColor, back),
                        NiColorA(0.0f, 0.0f, 0.0f, 0.0f), nullptr);
    renderer->DrawRectOutline(m_box.left, m_box.top, m_box.right, m_box.bottom,
                              WithAlpha(m_outlineColor, back), 1.0f);
    const float text = FadeAlpha(m_textColor.a);
    renderer->SelectFont(m_font);
    const GuiRect shadow{m_textRect.left + 1, m_textRect.top + 1, m_textRect.right + 1,
                         m_textRect.bottom + 1};
    // The shadow goes first so that the text covers it, and it takes the text's alpha so that both
    // fade together.
    renderer->DrawText(shadow, WithAlpha(m_shadowColor, text), kTooltipTextFlags, m_text);
    renderer->DrawText(m_textRect, WithAlpha(m_textColor, text), kTooltipTextFlags, m_text);
}

// Both pointers are only compared, but a stale one could equal a new widget at the same address.
// The phase stays as it is; the next UpdateState or Advance sees the missing claim and ends the
// cycle.
void ToolTip::ForgetWidget(const Component* widget)
{
    if (m_widget == widget)
    {
        m_widget = nullptr;
    }
    if (m_previousWidget == widget)
    {
        m_previousWidget = nullptr;
    }
}

bool ToolTip::ApplyOption(OptionTarget target, double value)
{
    if (target == OptionTarget::Tooltip)
    {
        m_enabled = value != 0.0;
        return true;
    }
    if (target == OptionTarget::TooltipDelay)
    {
        // Fractions are cut off, so 70.9 becomes 70 ticks.
        m_delay = static_cast<int32_t>(value);
        return true;
    }
    return false;
}

} // namespace gui
