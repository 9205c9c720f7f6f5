#pragma once
// A sequence of texts shown one after another, each fading in, staying,
// fading out and followed by a pause, drawn straight through the GUI renderer.
// After the last text it starts again (loop) or fires finished and hides.

#include "graphics/gui/GuiRect.h"
#include "gui/Container.h"

#include <vector>

namespace gui {

class Countdown : public Container
{
public:
    Countdown();

    virtual void StartWithRects(const WStringList& texts, float fadeIn, float hold, float fadeOut,
                                float pause, const std::vector<GuiRect>& rects,
                                const NiColorA& color, int32_t font, bool modal);
    virtual void Start(const WStringList& texts, float fadeIn, float hold, float fadeOut,
                       float pause, const GuiRect& rect, const NiColorA& color, int32_t font,
                       bool modal);
    virtual bool Initialize();

    void Update() override;
    void Draw() override;

    // The alpha of the current text at its current frame.
    float GetAlpha() const;
    int32_t GetFrame() const { return m_frame; }
    int32_t GetIndex() const { return m_index; }
    int32_t GetTotalFrames() const { return m_totalFrames; }

    bool loop = false;

private:
    void Begin(const WStringList& texts, float fadeIn, float hold, float fadeOut, float pause,
               const NiColorA& color, int32_t font, bool modal);

    WStringList m_texts;
    std::vector<GuiRect> m_textRects;
    GuiRect m_defaultRect;
    NiColorA m_color{0.0f, 0.0f, 0.0f, 0.0f};
    int32_t m_font = 0;
    int32_t m_fadeInFrames = 0;
    int32_t m_holdFrames = 0;
    int32_t m_fadeOutFrames = 0;
    int32_t m_pauseFrames = 0;
    int32_t m_totalFrames = 0;
    int32_t m_textCount = 0;
    int32_t m_frame = 0;
    int32_t m_index = 0;
};

} // namespace gui
