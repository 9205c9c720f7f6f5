#pragma once
// The one tooltip: a box of wrapped text near the mouse, shown after the mouse
// has rested on a widget with a tooltip text, faded in and out and kept on
// screen. Widgets claim it during a mouse move; the manager drives its phases
// from its mouse moves, timer ticks and drawing.

#include "app/options/OptionTargets.h"
#include "core/Singleton.h"
#include "core/Strings.h"
#include "engine/main/math/NiColorA.h"
#include "graphics/gui/GuiRect.h"
#include "graphics/gui/GuiTexture.h"

#include <cstdint>
#include <string_view>

namespace gui {

class Component;

class ToolTip
{
public:
    ToolTip();
    ~ToolTip();
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    // The tooltip when it exists; never creates it.
    static ToolTip* Find();

    // Takes the colours of the style defaults and makes the background texture.
    void Init();
    void Show(std::u16string_view text, Component* widget, int32_t x, int32_t y);
    // Before a mouse move reaches the widgets: the claim of the last move ends.
    void BeginMove(int32_t x, int32_t y);
    void UpdateState();
    void Advance();
    float FadeAlpha(float base) const;
    void Draw();
    void Tick() { ++m_counter; }
    void ForgetWidget(const Component* widget);
    // Applies the options "Tooltip" and "TooltipDelay" (in ticks); false for other targets.
    bool ApplyOption(OptionTarget target, double value);

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool on) { m_enabled = on; }
    void SetDelay(int32_t ticks) { m_delay = ticks; }
    bool IsActive() const { return m_phase != Phase::Off; }
    bool IsWaiting() const { return m_phase == Phase::Waiting; }
    bool IsFadingIn() const { return m_phase == Phase::FadingIn; }
    bool IsFadingOut() const { return m_phase == Phase::FadingOut; }
    const GuiRect& GetBox() const { return m_box; }
    const GuiRect& GetTextRect() const { return m_textRect; }
    const WString& GetTextShown() const { return m_text; }

private:
    // One cycle: a claim starts the wait, the delay ends in the fade-in to the shown tooltip,
    // and a lost claim fades it out again.
    enum class Phase
    {
        Off,
        Waiting,
        FadingIn,
        Shown,
        FadingOut
    };

    bool m_enabled = true;
    Phase m_phase = Phase::Off;
    int32_t m_delay = 70;
    int32_t m_fadeInTicks = 10;
    int32_t m_fadeOutTicks = 10;
    int32_t m_counter = 0;
    const Component* m_widget = nullptr;
    const Component* m_previousWidget = nullptr;
    GuiTexture* m_background = nullptr;
    NiColorA m_backColor{0.0f, 0.0f, 0.0f, 0.0f};
    GuiRect m_box;
    SpriteTransform* m_quad = nullptr;
    int32_t m_font = 0;
    NiColorA m_textColor{0.0f, 0.0f, 0.0f, 0.0f};
    NiColorA m_shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    NiColorA m_outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    WString m_text;
    GuiRect m_textRect;
    int32_t m_offsetX = 17;
    int32_t m_offsetY = 24;
    int32_t m_margin = 3;
    int32_t m_maxWidth = 400;
};

inline ToolTip& GUITOOLTIP()
{
    return Singleton<ToolTip>::Instance();
}

} // namespace gui
