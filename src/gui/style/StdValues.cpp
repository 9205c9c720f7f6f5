/*
 * Holds the GUI's default look, set up in the constructor and then overlaid from a settings record
 * chosen by screen size. InitializeFor finds the record and ReadRecord copies it in, including the
 * inherited ScreenLook fields. Milliseconds become ticks as they are read, using the event
 * system's timer interval at that moment, so a later change of interval does not rescale stored
 * durations.
 */
#include "gui/style/StdValues.h"

#include "app/Application.h"
#include "app/events/EventSystem.h"
#include "core/StringConvert.h"
#include "graphics/gui/GuiRenderer.h"
#include "gui/style/RecordValues.h"
#include "objects/DataRef.h"

#include <algorithm>
#include <limits>
#include <string>

namespace gui {
namespace {

constexpr char16_t kRecord[] = u"stdvalues";
constexpr char16_t kFolder[] = u"menucontrollers";

} // namespace

// The event system has to be usable by now, since the default durations are converted here.
StdValues::StdValues()
    : componentResizeTime(MillisecondsToTicks(150)), componentColorizeTime(MillisecondsToTicks(150))
{
    const uint16_t screenMove = MillisecondsToTicks(250);
    timeMovingIn = timeMovingOut = timeTurningOnLight = timeTurningOffLight = screenMove;
}

// Fractions are dropped and large values capped: at an interval of 0.02 s, 250 ms is 12.5 and
// gives 12, while anything above 65535 ticks gives 65535.
uint16_t StdValues::MillisecondsToTicks(uint32_t milliseconds)
{
    const float interval = EVENTSYSTEM().GetTimerInterval();
    // Written as a negation so that NaN is caught along with zero and negative intervals before
    // the division.
    if (!(interval > 0.0f))
    {
        return 0;
    }
    const float ticks = static_cast<float>(milliseconds) * 0.001f / interval;
    return static_cast<uint16_t>(
        std::min(ticks, static_cast<float>(std::numeric_limits<uint16_t>::max())));
}

bool StdValues::ReadMilliseconds(DataRef& record, const char* key, int32_t& ticks)
{
    if (!record.HasVariable<uint16_t>(key))
    {
        return false;
    }
    bool found = false;
    const uint16_t milliseconds = record.Get<uint16_t>(key, found, 0);
    if (found)
    {
        ticks = MillisecondsToTicks(milliseconds);
    }
    return found;
}

bool StdValues::Initialize()
{
    const Application* application = GetApplication();
    return InitializeFor(application ? application->GetWidth() : 0,
                         application ? application->GetHeight() : 0);
}

bool StdValues::InitializeFor(int32_t width, int32_t height)
{
    const WString resolution = NarrowToWide(std::to_string(width) + "x" + std::to_string(height));
    // A size of 1024 by 768 tries the folder menucontrollers\1024x768 first, then menucontrollers
    // itself. Without an application, Initialize asks for 0x0.
    DataRef record(kRecord, WString(kFolder) + u"\\" + resolution);
    if (!record.GetObject() && !record.Set(kRecord, kFolder))
    {
        return false;
    }
    ReadRecord(record);
    return true;
}

void StdValues::ReadRecord(DataRef& record)
{
    ReadRecordColor(record, "guiblinkcolor", blinkColor);
    ReadRecordValue(record, "guiblinkinterval", blinkInterval);
    ReadRecordColor(record, "guidisabledcolor", disabledColor);
    ReadRecordValue(record, "guicomponentresizeover", componentResizeOver);
    ReadRecordValue(record, "guicomponentresizepressed", componentResizePressed);
    ReadRecordTicks(record, "guicomponentresizetime", componentResizeTime);
    ReadRecordTicks(record, "guicomponentcolorizetime", componentColorizeTime);
    ReadRecordColor(record, "guicomboboxbackcolor", comboboxBackColor);
    ReadRecordColor(record, "guicomboboxhighlightcolor", comboboxHighlightColor);
    ReadRecordColor(record, "guipressedcolor", pressedColor);
    ReadRecordColor(record, "guihighlightcolor", highlightColor);
    ReadRecordColor(record, "guitooltipbackcolor", tooltipBackColor);
    ReadRecordColor(record, "guitooltipoutlinecolor", tooltipOutlineColor);
    ReadRecordColor(record, "guitooltiptextcolor", tooltipTextColor);
    ReadRecordColor(record, "guitooltiptextshadow", tooltipTextShadow);
    ScreenLook::Read(record);
}

uint32_t StdValues::GetTextAlignmentFlags() const
{
    return GetTextAlignmentFlags(textAlignmentHor, textAlignmentVer, textAlignment);
}

// Matching is exact, and an unknown word falls to the last choice of its group: "middle" as the
// vertical word gives kAlignVCenter, just as "center" does.
uint32_t StdValues::GetTextAlignmentFlags(std::u16string_view horizontal,
                                          std::u16string_view vertical, std::u16string_view fitting)
{
    uint32_t flags = horizontal == u"right"    ? kAlignRight
                     : horizontal == u"center" ? kAlignCenter
                                               : kAlignLeft;
    flags |= vertical == u"top" ? kAlignTop : vertical == u"bottom" ? kAlignBottom : kAlignVCenter;
    flags |= fitting == u"noclip" ? kAlignNoClip : kAlignFit;
    return flags;
}

} // namespace gui
