/*
 * Keeps the edited fog in m_values and pushes it to the weather system on each timer tick. Load
 * fills m_values from the weather, a copy in m_saved serves cancel and restore, and FillControls
 * shows the values. Trackbars, edit fields and the colour chooser therefore only change m_values,
 * and the next Tick carries the change over. Closing buttons write once more themselves before the
 * window goes, and Stop then gives the intensity back to the weather. While m_filling is set,
 * messages caused by filling the controls are ignored.
 */
#include "editor/level/CFogDialog.h"

#include "core/ServiceNotice.h"
#include "editor/DialogFields.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "park/ParkServices.h"
#include "park/world/WeatherSystemLink.h"

#include <algorithm>
#include <cmath>

using namespace DialogFields;

namespace {
// One trackbar step as a share of the distance range: 1/500, matching the 0 to 500 range set in
// OnInitDialog.
constexpr float kFogDistanceStep = 0.002F;
constexpr float kFogFractionStep = 0.0099999998F;
// This is 1/255, the inverse of the scaling in FogColorChannel.
constexpr float kFogColorScale = 0.003921569F;

LONG FogFractionPosition(float value)
{
    return ToPosition(value * 100.0F);
}

// Clamps before narrowing to a byte: a channel of 1.2 scales to 306, which would wrap to 50 but
// ends as 255.
BYTE FogColorChannel(float channel)
{
    return static_cast<BYTE>(std::clamp<LONG>(ToPosition(channel * 255.0F), 0, 255));
}

// The exterior area's distance: the panorama's size while it holds a panorama.
float ExteriorDistance()
{
    const CExteriorAreaImpl& area = EXTERIORAREA();
    return area.panorama ? area.panoramaSize : 0.0F;
}

// The fog ranges the dialog edits: its range and the weather's two settings.
struct FogBound
{
    // Member pointers let Load and WriteToWeather walk the same table, so a range added here is
    // both read and written.
    CFogDialog::FogRange CFogDialog::FogValues::*range;
    float WeatherLightSettings::*min;
    float WeatherLightSettings::*max;
};
constexpr FogBound kFogBounds[] = {
    {&CFogDialog::FogValues::start, &WeatherLightSettings::fogStartMin,
     &WeatherLightSettings::fogStartMax},
    {&CFogDialog::FogValues::end, &WeatherLightSettings::fogEndMin,
     &WeatherLightSettings::fogEndMax},
    {&CFogDialog::FogValues::density, &WeatherLightSettings::fogDensityMin,
     &WeatherLightSettings::fogDensityMax},
};

// The result can be null, so each caller tests it before use.
WeatherSystemLink* FogWeather()
{
    return AvailableOrReport(PARKSERVICES().weather, u"Source\\CFogDialog", __LINE__,
                             "weather system");
}
} // namespace

int CFogDialog::OnInitDialog(WPARAM, LPARAM)
{
    const HWND window = GetWindow();
    // The ranges come before FillControls, because a trackbar limits a position to its current
    // range and 500 would not fit the default of 0 to 100.
    for (const int id : {kRed, kGreen, kBlue})
    {
        SetTrackbarRange(window, id, 0, 255);
    }
    for (const int id : {kDensityMin, kDensityMax, kValue})
    {
        SetTrackbarRange(window, id, 0, 100);
    }
    for (const int id : {kStartMin, kStartMax, kEndMin, kEndMax})
    {
        SetTrackbarRange(window, id, 0, 500);
    }
    Load();
    // Taken before any edit is possible; cancel and restore both return to this copy.
    m_saved = m_values;
    FillControls();
    SetTimer(window, kTimer, 25, nullptr);
    return 1;
}

void CFogDialog::Load()
{
    // A panorama of size 800 gives a range of 1000. Without a panorama the range is 0, which the
    // distance code treats as no range.
    m_distanceRange = 1.25F * ExteriorDistance();
    const WeatherSystemLink* weather = FogWeather();
    if (!weather)
    {
        return;
    }
    const WeatherLightSettings settings = weather->GetLightSettings();
    for (const FogBound& bound : kFogBounds)
    {
        m_values.*bound.range = {settings.*bound.min, settings.*bound.max};
    }
    // Without a distance range the maxima stay as they are, not 0.
    if (m_distanceRange > 0.0F)
    {
        // Only the maxima are limited to the range; the minima are taken over as the weather has
        // them.
        m_values.start.max = std::min(m_values.start.max, m_distanceRange);
        m_values.end.max = std::min(m_values.end.max, m_distanceRange);
    }
    m_values.rgb = {FogColorChannel(settings.fogColor.r), FogColorChannel(settings.fogColor.g),
                    FogColorChannel(settings.fogColor.b)};
    m_values.linear = settings.fogMode;
    m_values.value = weather->GetIntensity();
}

void CFogDialog::WriteToWeather() const
{
    WeatherSystemLink* weather = FogWeather();
    if (!weather)
    {
        return;
    }
    // Starts from the weather's present settings, so that everything besides the fog goes back
    // unchanged.
    WeatherLightSettings settings = weather->GetLightSettings();
    for (const FogBound& bound : kFogBounds)
    {
        // Member access binds tighter than the member pointer operator, so bound.min is resolved
        // first; on the right the parentheses are needed to reach into the range.
        settings.*bound.min = (m_values.*bound.range).min;
        settings.*bound.max = (m_values.*bound.range).max;
    }
    settings.fogColor = NiColor(static_cast<float>(m_values.rgb[0]) * kFogColorScale,
                                static_cast<float>(m_values.rgb[1]) * kFogColorScale,
                                static_cast<float>(m_values.rgb[2]) * kFogColorScale);
    settings.fogMode = m_values.linear;
    weather->HoldFog(settings, m_values.value);
}

// Inverse of the length computed in TrackbarMoved: with a range of 1000, a distance of 500 sits at
// position 250. The test also avoids a division by zero.
LONG CFogDialog::DistancePosition(float distance) const
{
    if (m_distanceRange <= 0.0F)
    {
        return 0;
    }
    return ToPosition(distance * 500.0F / m_distanceRange);
}

void CFogDialog::FillControls()
{
    const HWND window = GetWindow();
    // Setting an edit field's text sends EN_CHANGE at once. Without this flag EditChanged would
    // read the text back and replace the exact value with its two-decimal form.
    m_filling = true;
    SetChecked(window, kLinear, m_values.linear);
    SetChecked(window, kExponential, !m_values.linear);
    // Pairs are spelled out because the text ids run in the opposite direction to the trackbar
    // ids.
    const std::pair<int, int> colours[] = {
        {kRed, kRedText}, {kGreen, kGreenText}, {kBlue, kBlueText}};
    for (size_t index = 0; index < 3; ++index)
    {
        SetTrackbarPos(window, colours[index].first, m_values.rgb[index]);
        SetNumber(window, colours[index].second, m_values.rgb[index], 0);
    }
    const struct
    {
        int trackbar;
        int edit;
        float value;
        bool distance;
    } rows[] = {
        {kStartMin, kStartMinEdit, m_values.start.min, true},
        {kStartMax, kStartMaxEdit, m_values.start.max, true},
        {kEndMin, kEndMinEdit, m_values.end.min, true},
        {kEndMax, kEndMaxEdit, m_values.end.max, true},
        {kDensityMin, kDensityMinEdit, m_values.density.min, false},
        {kDensityMax, kDensityMaxEdit, m_values.density.max, false},
        {kValue, kValueEdit, m_values.value, false},
    };
    for (const auto& row : rows)
    {
        SetTrackbarPos(window, row.trackbar,
                       row.distance ? DistancePosition(row.value) : FogFractionPosition(row.value));
        SetNumber(window, row.edit, row.value, 2);
    }
    m_filling = false;
    // Can run with the flag cleared, since EditChanged matches none of the statistic ids.
    ShowStatistic();
}

void CFogDialog::ShowStatistic()
{
    const HWND window = GetWindow();
    const WeatherSystemLink* weather = FogWeather();
    // Prefers the intensity the weather really has and falls back to the edited one when there is
    // no weather system.
    const float v = weather ? weather->GetIntensity() : m_values.value;
    SetNumber(window, kStatValue, v, 2);
    // Fog comes nearer and thickens as the weather worsens.
    SetNumber(window, kStatStart, m_values.start.At(1.0F - v), 2);
    // With an intensity of 0.25, an end range of 100 to 400 is weighted by 0.75 and shows 325,
    // while a density of 0.1 to 0.5 is weighted by 0.25 and shows 0.2.
    SetNumber(window, kStatEnd, m_values.end.At(1.0F - v), 2);
    SetNumber(window, kStatDensity, m_values.density.At(v), 2);
}

void CFogDialog::PaintSwatch()
{
    FillSwatch(GetWindow(), kSwatch, ChannelColour(m_values.rgb));
}

// The swatch is drawn again each time, so whatever painted over it is covered by the next tick.
// The statistic comes before the write and thus shows the intensity found at the start of the
// tick.
void CFogDialog::Tick()
{
    PaintSwatch();
    ShowStatistic();
    WriteToWeather();
}

void CFogDialog::Stop()
{
    TimedDialog::Stop();
    // However the dialog goes (buttons, close box, registry), the weather
    // gets its intensity back; a weather system already gone needs nothing.
    if (WeatherSystemLink* weather = PARKSERVICES().weather)
    {
        // WriteToWeather must not run after this, as it would call HoldFog again.
        weather->ClearFogLock();
    }
}

int CFogDialog::OnMessage(UINT message, WPARAM, LPARAM lParam)
{
    // Trackbars send scroll messages with their window handle in lParam; a null lParam means a
    // scroll bar of the dialog itself.
    if ((message != WM_HSCROLL && message != WM_VSCROLL) || m_filling || !lParam)
    {
        return 0;
    }
    const auto trackbar = reinterpret_cast<HWND>(lParam);
    const int id = GetDlgCtrlID(trackbar);
    // The position is asked from the control because the message carries it only for thumb drags,
    // not for keys or clicks on the channel.
    TrackbarMoved(id, static_cast<LONG>(SendMessageW(trackbar, TBM_GETPOS, 0, 0)));
    // Refills everything, since one move can also change the partner value.
    FillControls();
    return 0;
}

void CFogDialog::TrackbarMoved(int id, LONG position)
{
    const float p = static_cast<float>(position);
    FogValues& v = m_values;
    const bool distance = id == kStartMin || id == kStartMax || id == kEndMin || id == kEndMax;
    if (distance && m_distanceRange <= 0.0F)
    {
        // Without a distance range the positions mean nothing: the values stay.
        return;
    }
    // With a range of 1000, position 250 gives 250 * 2 = 500.
    const float length = p * (m_distanceRange * kFogDistanceStep);
    switch (id)
    {
    case kStartMin:
        // A start stops at its end, while a moved end pulls its start along. With end.min at 300,
        // a start moved to 400 becomes 300; moving end.min to 200 then lowers the start to 200
        // too.
        v.start.min = std::min(length, v.end.min);
        break;
    case kStartMax:
        v.start.max = std::min(length, v.end.max);
        break;
    case kEndMin:
        v.end.min = length;
        v.start.min = std::min(v.start.min, v.end.min);
        break;
    case kEndMax:
        v.end.max = length;
        v.start.max = std::min(v.start.max, v.end.max);
        break;
    case kDensityMin:
        // The same rule within the density: the minimum stops at the maximum, and a lowered
        // maximum takes the minimum down with it.
        v.density.min = std::min(p * kFogFractionStep, v.density.max);
        break;
    case kDensityMax:
        v.density.max = p * kFogFractionStep;
        v.density.min = std::min(v.density.min, v.density.max);
        break;
    case kValue:
        v.value = p * kFogFractionStep;
        break;
    case kRed:
    case kGreen:
    case kBlue:
        // Relies on the three colour ids being consecutive in red, green, blue order: kBlue is
        // 1071, and 1071 - 1069 gives index 2.
        v.rgb[static_cast<size_t>(id - kRed)] = static_cast<BYTE>(position);
        break;
    default:
        break;
    }
}

// Does not refill the controls, so the text stays as typed while the user is still editing. Typing
// 3 as a density stores 1, and the field shows that only at the next FillControls.
void CFogDialog::EditChanged(int id)
{
    float typed = 0.0F;
    if (!GetNumber(GetWindow(), id, typed))
    {
        return;
    }
    // Distances reach up to the range, or without limit when there is none.
    const float distanceMax = m_distanceRange > 0.0F ? m_distanceRange : typed;
    const struct
    {
        int edit;
        float* value;
        float high;
    } fields[] = {
        {kStartMinEdit, &m_values.start.min, distanceMax},
        {kStartMaxEdit, &m_values.start.max, distanceMax},
        {kEndMinEdit, &m_values.end.min, distanceMax},
        {kEndMaxEdit, &m_values.end.max, distanceMax},
        {kDensityMinEdit, &m_values.density.min, 1.0F},
        {kDensityMaxEdit, &m_values.density.max, 1.0F},
        {kValueEdit, &m_values.value, 1.0F},
    };
    // With no range the upper limit is the typed number itself, so -5 would put it below the lower
    // limit, which std::clamp does not allow. Raising the limit to at least 0 keeps the call valid
    // and stores 0.
    for (const auto& field : fields)
    {
        if (field.edit == id && typed != *field.value)
        {
            *field.value = std::clamp(typed, 0.0F, std::max(field.high, 0.0F));
        }
    }
}

void CFogDialog::ChooseColor()
{
    // The chooser opens at the current colour.
    COLORREF colour = ChannelColour(m_values.rgb);
    // On cancel the values and controls stay as they are.
    if (!ChooseColour(GetWindow(), colour, m_customColors.data()))
    {
        return;
    }
    m_values.rgb = ColourChannels(colour);
    FillControls();
}

void CFogDialog::Close()
{
    // The close box's way out: the window goes (OnDestroy releases the
    // weather) and the registry is told, which deletes the dialog later.
    SendMessageW(GetWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
}

int CFogDialog::OnCommand(WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id)
    {
    case kOk:
        // Written here because an edit made since the last tick would otherwise be lost when the
        // window closes.
        WriteToWeather();
        Close();
        return 1;
    case kCancel:
        m_values = m_saved;
        WriteToWeather();
        Close();
        return 1;
    case kRestore:
        // No write is needed, as the dialog stays open and the next tick sends the restored
        // values.
        m_values = m_saved;
        FillControls();
        return 1;
    case kSwatch:
    case kChooseColor:
        ChooseColor();
        return 1;
    case kLinear:
    case kExponential:
        // Either button reads the state of kLinear, so one flag covers both modes.
        m_values.linear = IsChecked(GetWindow(), kLinear);
        break;
    default:
        break;
    }
    // Edit fields have no case above and arrive here; their other notifications are left
    // unhandled.
    if (HIWORD(wParam) != EN_CHANGE)
    {
        return 0;
    }
    if (!m_filling)
    {
        EditChanged(id);
    }
    return 1;
}
