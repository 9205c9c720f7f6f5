#pragma once
// The DejaVu Sans Mono face of the system's fonts-dejavu-core package,
// registered once with the GDI stand-in for the GUI renderer's tests.

#include "platform/gdi/Gdi.h"

inline bool RegisterGuiTestFont()
{
    static const bool registered =
        AddFontResourceExW(u"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", FR_PRIVATE,
                           nullptr) > 0;
    return registered;
}

constexpr char16_t kGuiTestFace[] = u"DejaVu Sans Mono";
