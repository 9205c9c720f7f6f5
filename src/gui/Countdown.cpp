/*
 * Runs a list of texts through one shared clock counted in frames. Start or StartWithRects stores
 * the rectangles and hands the rest to Begin, which turns the seconds into frame counts, rewinds
 * and shows the widget. Update then advances m_frame and m_index, while GetAlpha derives the fade
 * from m_frame alone and Draw combines both. The frame counts are fixed when a run begins, so a
 * later change of the timer interval does not alter that run.
 */
#include "gui/Countdown.h"

#include "app/events/EventSystem.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRenderer.h"
#include "gui/GuiKinds.h"

#include <algorithm>
#include <limits>

namespace gui {
namespace {

// Rounds down and caps the result at 65535, so adding up four phases cannot overflow an int32_t.
// With an interval of 0.04, 0.5 seconds give 12.5 and so 12 frames. The negated comparisons also
// send a NaN to 0.
int32_t SecondsToFrames(float seconds)
{
    const float interval = EVENTSYSTEM().GetTimerInterval();
    if (!(interval > 0.0f) || !(seconds > 0.0f))
    {
        return 0;
    }
    const float frames = seconds / interval;
    return static_cast<uint16_t>(
        std::min(frames, static_cast<float>(std::numeric_limits<uint16_t>::max())));
}

} // namespace

Countdown::Countdown() : Container(KindOf(WidgetKind::Countdown), nullptr) {}

bool Countdown::Initialize()
{
    SetInitialised(false);
    const int32_t halfSecond = SecondsToFrames(0.5f);
    AttachShowHideControllers(this, 1.0f, halfSecond, halfSecond);
    SetInitialised(true);
    return true;
}

void Countdown::Begin(const WStringList& texts, float fadeIn, float hold, float fadeOut,
                      float pause, const NiColorA& color, int32_t font, bool modal)
{
    m_color = color;
    m_font = font;
    m_texts = texts;
    m_fadeInFrames = SecondsToFrames(fadeIn);
    m_holdFrames = SecondsToFrames(hold);
    m_fadeOutFrames = SecondsToFrames(fadeOut);
    m_pauseFrames = SecondsToFrames(pause);
    m_frame = 0;
    m_index = 0;
    m_totalFrames = m_fadeInFrames + m_holdFrames + m_fadeOutFrames + m_pauseFrames;
    SetModal(modal);
    m_textCount = static_cast<int32_t>(m_texts.size());
    Show();
}

void Countdown::Start(const WStringList& texts, float fadeIn, float hold, float fadeOut,
                      float pause, const GuiRect& rect, const NiColorA& color, int32_t font,
                      bool modal)
{
    m_defaultRect = rect;
    m_textRects.clear();
    Begin(texts, fadeIn, hold, fadeOut, pause, color, font, modal);
}

// Leaves m_defaultRect as an earlier Start set it; texts beyond the end of rects are drawn there.
void Countdown::StartWithRects(const WStringList& texts, float fadeIn, float hold, float fadeOut,
                               float pause, const std::vector<GuiRect>& rects,
                               const NiColorA& color, int32_t font, bool modal)
{
    m_textRects = rects;
    Begin(texts, fadeIn, hold, fadeOut, pause, color, font, modal);
}

void Countdown::Update()
{
    if (IsHiddenAtOnce())
    {
        return;
    }
    Container::Update();
    // Frame 0 is followed by frames 1 to m_totalFrames, so with a total of 10 the eleventh update
    // moves on to the next text.
    if (++m_frame <= m_totalFrames)
    {
        return;
    }
    ++m_index;
    m_frame = 0;
    if (m_index < m_textCount)
    {
        return;
    }
    if (loop)
    {
        m_index = 0;
        return;
    }
    // By now m_index equals or exceeds m_textCount, so Draw shows no text while the widget hides.
    FireEvent(EventOf(GuiEvent::CountdownFinished));
    Hide();
}

// With 4 frames of fade-in, 10 of hold and 5 of fade-out, frame 2 gives 0.5, frame 8 gives 1 and
// frame 17 gives (19 - 17) / 5 = 0.4. A phase of 0 frames is skipped by the comparisons, so
// neither division meets a zero.
float Countdown::GetAlpha() const
{
    const int32_t n = m_frame;
    if (n < m_fadeInFrames)
    {
        return static_cast<float>(n) / static_cast<float>(m_fadeInFrames);
    }
    if (n < m_fadeInFrames + m_holdFrames)
    {
        return 1.0f;
    }
    const int32_t end = m_fadeInFrames + m_holdFrames + m_fadeOutFrames;
    if (n >= end)
    {
        return 0.0f;
    }
    return static_cast<float>(end - n) / static_cast<float>(m_fadeOutFrames);
}

void Countdown::Draw()
{
    GuiRenderer* renderer = GUIGRAPHICS().renderer;
    if (!IsVisible() || m_index >= m_textCount || !renderer)
    {
        return;
    }
    const size_t index = static_cast<size_t>(m_index);
    renderer->SelectFont(m_font);
    const NiColorA color(m_color.r, m_color.g, m_color.b, GetAlpha());
    // A text without a rectangle of its own is drawn in the default one.
    if (index < m_textRects.size())
    {
        renderer->DrawText(m_textRects[index], color, kAlignFit | kAlignCenter, m_texts[index]);
    }
    else
    {
        renderer->DrawText(m_defaultRect, color, kAlignFit | kAlignCenter | kAlignVCenter,
                           m_texts[index]);
    }
}

} // namespace gui
