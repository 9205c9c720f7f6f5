/*
 * Wraps a text in place in one pass, adding up character widths measured by the GUI renderer and
 * breaking when the sum exceeds the limit. Measuring depends on the renderer's selected font, so
 * the previous font is put back at the end. A limit of zero or less leaves the text as it is.
 */
#include "graphics/gui/WrapGuiText.h"

#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRenderer.h"

#include <algorithm>

namespace {

int32_t MeasuredTextWidth(GuiRenderer& renderer, std::u16string_view text)
{
    GuiRect rect;
    renderer.MeasureText(rect, text, 0);
    return rect.right - rect.left;
}

} // namespace

void WrapGuiText(WString& text, int32_t maxWidth, int32_t font)
{
    GuiRenderer* renderer = GUIGRAPHICS().renderer;
    if (!renderer || text.empty())
    {
        return;
    }
    const int32_t previousFont = renderer->GetCurrentFont();
    renderer->SelectFont(font);

    // Measuring drops trailing spaces, so spaces are measured between two "_".
    const int32_t underscore = MeasuredTextWidth(*renderer, u"_");
    const int32_t spaceWidth = std::max(MeasuredTextWidth(*renderer, u"_ _") - 2 * underscore, 0);

    int32_t lineWidth = 0;
    size_t lastSpace = 0;
    bool spaceRecorded = false;
    int32_t widthBeforeSpace = 0;
    for (size_t i = 0; i < text.size() && maxWidth > 0; ++i)
    {
        const char16_t c = text[i];
        if (c == u'\n')
        {
            spaceRecorded = false;
            lineWidth = 0;
            continue;
        }
        if (c == u' ')
        {
            lastSpace = i;
            spaceRecorded = true;
            widthBeforeSpace = lineWidth;
        }
        int32_t width = MeasuredTextWidth(*renderer, std::u16string_view(&text[i], 1));
        if (width == 0)
        {
            if (c == u' ')
            {
                width = spaceWidth;
            }
            else
            {
                const char16_t framed[3] = {u'_', c, u'_'};
                width = std::max(MeasuredTextWidth(*renderer, std::u16string_view(framed, 3)) -
                                     2 * underscore,
                                 0);
            }
        }
        // Without this exception a character that is too wide would get a break before it again
        // and again, and the loop would not end.
        const bool startsLine = lineWidth == 0;
        lineWidth += width;
        // A character wider than the whole line stays alone on its line.
        if (lineWidth <= maxWidth || startsLine)
        {
            continue;
        }
        if (spaceRecorded && lastSpace > 0)
        {
            text[lastSpace] = u'\n';
            // What remains is the width after the break: with a limit of 100, 20 per letter and 10
            // per space, "aaaa bb" overflows at 110, and 110 - (80 + 10) leaves 20 for the first
            // b.
            lineWidth -= widthBeforeSpace + spaceWidth;
        }
        else
        {
            // The loop's increment steps over the inserted break, back onto the same character.
            text.insert(i, 1, u'\n');
            lineWidth = 0;
            // The character moves to the new line and is measured again there.
        }
        spaceRecorded = false;
    }
    renderer->SelectFont(previousFont);
}
