#pragma once
// The look of one notice key's text: font, size, colour and the seconds after
// which the pop-up closes by itself (0 or less: it stays open).

#include "core/Strings.h"

#include <array>
#include <cstdint>

struct NoticeSetting
{
    String key;
    WString fontName = u"Arial";
    int32_t fontSize = 14;
    // Red, green, blue, alpha.
    std::array<float, 4> fontColor = {1.0f, 1.0f, 1.0f, 1.0f};
    float autoFadeOut = -1.0f;
};
