#pragma once
// The default look of the GUI: colours of disabled, pressed and hovered
// widgets, tween sizes and durations, the text font and alignment, tooltip
// colours and the screens' animation timings. Built-in defaults first, then
// the "stdvalues" record of the data folder "menucontrollers" (the one of
// the screen resolution's sub-folder winning). Durations are kept in GUI ticks.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "engine/main/math/NiColorA.h"
#include "gui/style/ScreenLook.h"

#include <cstdint>

class DataRef;

namespace gui {

// The defaults are also the look every screen starts from.
class StdValues : public ScreenLook
{
public:
    StdValues();
    virtual ~StdValues() = default;

    // Reads the record for the application's screen size; false, and the
    // defaults kept, when neither record exists.
    virtual bool Initialize();
    bool InitializeFor(int32_t screenWidth, int32_t screenHeight);

    WString GetFont() const { return font; }
    WString GetTextAlignmentHor() const { return textAlignmentHor; }
    WString GetTextAlignmentVer() const { return textAlignmentVer; }
    uint32_t GetTextAlignmentFlags() const;
    static uint32_t GetTextAlignmentFlags(std::u16string_view horizontal,
                                          std::u16string_view vertical,
                                          std::u16string_view fitting);

    // Milliseconds as whole ticks of the event system's timer, kept to 16 bits.
    static uint16_t MillisecondsToTicks(uint32_t milliseconds);
    // A record's milliseconds as ticks; false, and ticks unchanged, when the key is missing.
    static bool ReadMilliseconds(DataRef& record, const char* key, int32_t& ticks);

    NiColorA blinkColor{0.0f, 0.0f, 0.0f, 1.0f};
    uint32_t blinkInterval = 50;
    NiColorA disabledColor{1.0f, 1.0f, 1.0f, 0.2f};
    float componentResizeOver = 1.1f;
    float componentResizePressed = 1.0f;
    uint16_t componentResizeTime;
    uint16_t componentColorizeTime;
    NiColorA comboboxBackColor{0.1f, 0.1f, 0.8f, 1.0f};
    NiColorA comboboxHighlightColor{0.6f, 0.6f, 1.0f, 1.0f};
    NiColorA pressedColor{0.5f, 0.5f, 0.5f, 1.0f};
    NiColorA highlightColor{0.05f, 0.05f, 0.05f, 0.0f};
    NiColorA tooltipBackColor{0.0f, 0.0f, 0.0f, 0.7f};
    NiColorA tooltipOutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    NiColorA tooltipTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    NiColorA tooltipTextShadow{0.14f, 0.14f, 0.14f, 1.0f};

private:
    void ReadRecord(DataRef& record);
};

inline StdValues& GUISTDVALUES()
{
    return Singleton<StdValues>::Instance();
}

} // namespace gui
