/*
 * Fills the GUI's default colours, sizes, font and animation times from one data record, picked by
 * screen resolution with a general record as the fallback. Each value is read only if the record
 * has it, so a sparse record overrides some fields and the rest keep what they held. Times stand
 * in the record as milliseconds but are kept as ticks of the event system's timer, so that timer
 * needs its interval before an object is constructed or read.
 */
#include "gui/StdValues.h"

#include "app/Application.h"
#include "app/events/EventSystem.h"
#include "core/StringConvert.h"
#include "graphics/gui/GuiRenderer.h"
#include "objects/DataRef.h"

#include <algorithm>
#include <limits>
#include <string>

namespace gui {
namespace {

constexpr char16_t kRecord[] = u"stdvalues";
constexpr char16_t kFolder[] = u"menucontrollers";

template <typename T> void ReadValue(DataRef& record, const char* key, T& field)
{
    // T comes from the field, so changing a field's type also changes the type asked of the
    // record.
    if (record.HasVariable<T>(key))
    {
        bool found = false;
        field = record.Get<T>(key, found, field);
    }
}

// The channel letter is appended to the stem: "guitextcolor" reads "guitextcolorr",
// "guitextcolorg" and so on. Channels are independent, so a record holding just the "a" variable
// changes alpha alone.
void ReadColor(DataRef& record, const std::string& stem, NiColorA& color)
{
    ReadValue(record, (stem + "r").c_str(), color.r);
    ReadValue(record, (stem + "g").c_str(), color.g);
    ReadValue(record, (stem + "b").c_str(), color.b);
    ReadValue(record, (stem + "a").c_str(), color.a);
}

void ReadTicks(DataRef& record, const char* key, uint16_t& ticks)
{
    // The wider local matches the reader's int32_t output; what comes back was made from a
    // uint16_t, so narrowing it again loses nothing.
    int32_t value = ticks;
    if (StdValues::ReadMilliseconds(record, key, value))
    {
        ticks = static_cast<uint16_t>(value);
    }
}

void ReadWide(DataRef& record, const char* key, WString& text)
{
    if (record.HasVariable<String>(key))
    {
        bool found = false;
        text = NarrowToWide(record.Get<String>(key, found, String()));
    }
}

} // namespace

// These defaults are converted with the interval in force now; a later change of interval does not
// rescale them.
StdValues::StdValues()
    : componentResizeTime(MillisecondsToTicks(150)),
      componentColorizeTime(MillisecondsToTicks(150)), timeMovingIn(MillisecondsToTicks(250)),
      timeMovingOut(MillisecondsToTicks(250)), timeTurningOnLight(MillisecondsToTicks(250)),
      timeTurningOffLight(MillisecondsToTicks(250))
{
}

// Fractions are cut off: with an interval of 0.03 s, 250 ms gives 8 ticks, and 20 ms gives 0.
uint16_t StdValues::MillisecondsToTicks(uint32_t milliseconds)
{
    const float interval = EVENTSYSTEM().GetTimerInterval();
    // Written as a negation so that NaN is caught along with zero and negative intervals.
    if (!(interval > 0.0f))
    {
        return 0;
    }
    const float ticks = static_cast<float>(milliseconds) * 0.001f / interval;
    // The cap comes before the cast, since converting a float beyond the range of uint16_t is
    // undefined.
    return static_cast<uint16_t>(
        std::min(ticks, static_cast<float>(std::numeric_limits<uint16_t>::max())));
}

// The result is in ticks despite the name, and stays untouched when false is returned.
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
    // A 1024x768 screen looks in "menucontrollers\1024x768" first; the plain folder is tried only
    // if that yields no object.
    DataRef record(kRecord, WString(kFolder) + u"\\" + resolution);
    if (!record.GetObject() && !record.Set(kRecord, kFolder))
    {
        return false;
    }
    Read(record);
    return true;
}

void StdValues::Read(DataRef& record)
{
    ReadColor(record, "guiblinkcolor", blinkColor);
    ReadValue(record, "guiblinkinterval", blinkInterval);
    ReadColor(record, "guidisabledcolor", disabledColor);
    ReadValue(record, "guicomponentresizeover", componentResizeOver);
    ReadValue(record, "guicomponentresizepressed", componentResizePressed);
    ReadTicks(record, "guicomponentresizetime", componentResizeTime);
    ReadTicks(record, "guicomponentcolorizetime", componentColorizeTime);
    ReadWide(record, "guifont", font);
    ReadValue(record, "guifontsize", fontSize);
    ReadColor(record, "guitextcolor", textColor);
    ReadColor(record, "guitextshadowcolor", textShadowColor);
    ReadColor(record, "guicomboboxbackcolor", comboboxBackColor);
    ReadColor(record, "guicomboboxhighlightcolor", comboboxHighlightColor);
    ReadColor(record, "guipressedcolor", pressedColor);
    ReadColor(record, "guihighlightcolor", highlightColor);
    ReadColor(record, "guitooltipbackcolor", tooltipBackColor);
    ReadColor(record, "guitooltipoutlinecolor", tooltipOutlineColor);
    ReadColor(record, "guitooltiptextcolor", tooltipTextColor);
    ReadColor(record, "guitooltiptextshadow", tooltipTextShadow);
    ReadValue(record, "guishadowstrength", shadowStrength);
    ReadTicks(record, "guitimemovingin", timeMovingIn);
    ReadTicks(record, "guitimemovingout", timeMovingOut);
    ReadTicks(record, "guitimeturningonlight", timeTurningOnLight);
    ReadTicks(record, "guitimeturningofflight", timeTurningOffLight);
    ReadValue(record, "guiitemsresizover", itemsResizeOver);
    ReadValue(record, "guiitemsresizepressed", itemsResizePressed);
    ReadTicks(record, "guiitemsresizetime", itemsResizeTime);
    ReadTicks(record, "guiitemsshowing", itemsShowing);
    ReadWide(record, "guitextalignmenthor", textAlignmentHor);
    ReadWide(record, "guitextalignmentver", textAlignmentVer);
    ReadWide(record, "guitextalignment", textAlignment);
    ReadValue(record, "guistartposmoveingin", startPosMovingIn);
}

uint32_t StdValues::GetTextAlignmentFlags() const
{
    return GetTextAlignmentFlags(textAlignmentHor, textAlignmentVer, textAlignment);
}

// Matching is exact and case-sensitive; an unknown word falls back to left, vertical centre or
// fit, so "Right" aligns left.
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
