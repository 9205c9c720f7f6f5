/*
 * Decodes a colour text pair by pair into bytes and falls back to white at the first pair that is
 * not two hexadecimal digits.
 */
#include "panels/statistics/ParseGraphColour.h"

#include "core/ErrorImpl.h"

#include <set>
#include <string>

namespace {

// Returns 0 to 15, or -1 for any other character, which the caller tests before combining two
// digits.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F')
    {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

GraphColour ParseGraphColour(std::string_view text)
{
    GraphColour colour{};
    // Characters after the sixth are not read. "ff8000" gives 15 * 16 + 15 = 255, then 8 * 16 + 0
    // = 128, then 0.
    for (size_t i = 0; i < colour.size(); ++i)
    {
        const int high = i * 2 < text.size() ? HexDigit(text[i * 2]) : -1;
        const int low = i * 2 + 1 < text.size() ? HexDigit(text[i * 2 + 1]) : -1;
        if (high < 0 || low < 0)
        {
            // Remembers the texts already logged, so a chart redrawn with the same bad colour does
            // not repeat the entry.
            static std::set<std::string, std::less<>> reported;
            if (reported.insert(std::string(text)).second)
            {
                ERRORLOG()
                    .At(u"Source\\ParseGraphColour", __LINE__)
                    .Console("graph colour '#' is not six hexadecimal digits, white is used",
                             std::string(text));
            }
            return {255, 255, 255};
        }
        colour[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return colour;
}
