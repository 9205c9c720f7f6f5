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
constexpr float kFogDistanceStep = 0.002F;
constexpr float kFogFractionStep = 0.0099999998F;
constexpr float kFogColorScale = 0.003921569F;

LONG FogFractionPosition(float value)
{
    return ToPosition(value * 100.0F);
}

int FogColorChannel(float channel)
{
    return std::clamp<LONG>(ToPosition(channel * 255.0F), 0, 255);
}

// The exterior area's distance: the panorama's size while it holds a panorama.
float ExteriorDistance()
{
    const CExteriorAreaImpl& area = EXTERIORAREA();
    return area.panorama ? area.panoramaSize : 0.0F;
}

// The fog bounds the dialog edits: its value and the weather's setting.
struct FogBound
{
    float CFogDialog::FogValues::*value;
    float WeatherLightSettings::*weather;
};
constexpr FogBound kFogBounds[] = {
    {&CFogDialog::FogValues::startMin, &WeatherLightSettings::fogStartMin},
    {&CFogDialog::FogValues::startMax, &WeatherLightSettings::fogStartMax},
    {&CFogDialog::FogValues::endMin, &WeatherLightSettings::fogEndMin},
    {&CFogDialog::FogValues::endMax, &WeatherLightSettings::fogEndMax},
    {&CFogDialog::FogValues::densityMin, &WeatherLightSettings::fogDensityMin},
    {&CFogDialog::FogValues::densityMax, &WeatherLightSettings::fogDensityMax},
};

WeatherSystemLink* FogWeather()
{
    return AvailableOrReport(PARKSERVICES().weather, u"Source\\CFogDialog", __LINE__,
                             "weather system");
}
} // namespace

int CFogDialog::OnInitDialog(WPARAM, LPARAM)
{
    const HWND window = GetWindow();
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
    m_saved = m_values;
    FillControls();
    m_chooserColor = RGB(static_cast<BYTE>(m_values.red), static_cast<BYTE>(m_values.green),
                         static_cast<BYTE>(m_values.blue));
    SetTimer(window, kTimer, 25, nullptr);
    return 1;
}

void CFogDialog::Load()
{
    m_distanceRange = 1.25F * ExteriorDistance();
    const WeatherSystemLink* weather = FogWeather();
    if (!weather)
    {
        return;
    }
    const WeatherLightSettings settings = weather->GetLightSettings();
    for (const FogBound& bound : kFogBounds)
    {
        m_values.*bound.value = settings.*bound.weather;
    }
    // Without a distance range the maxima stay as they are, not 0.
    if (m_distanceRange > 0.0F)
    {
        m_values.startMax = std::min(m_values.startMax, m_distanceRange);
        m_values.endMax = std::min(m_values.endMax, m_distanceRange);
    }
    m_values.red = FogColorChannel(settings.fogColor.r);
    m_values.green = FogColorChannel(settings.fogColor.g);
    m_values.blue = FogColorChannel(settings.fogColor.b);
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
    WeatherLightSettings settings = weather->GetLightSettings();
    for (const FogBound& bound : kFogBounds)
    {
        settings.*bound.weather = m_values.*bound.value;
    }
    settings.fogColor = NiColor(static_cast<float>(m_values.red) * kFogColorScale,
                                static_cast<float>(m_values.green) * kFogColorScale,
                                static_cast<float>(m_values.blue) * kFogColorScale);
    settings.fogMode = m_values.linear;
    weather->HoldFog(settings, m_values.value);
}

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
    m_filling = true;
    SetChecked(window, kLinear, m_values.linear);
    SetChecked(window, kExponential, !m_values.linear);
    const std::pair<int, int> colours[] = {
        {kRed, kRedText}, {kGreen, kGreenText}, {kBlue, kBlueText}};
    const int channels[] = {m_values.red, m_values.green, m_values.blue};
    for (size_t index = 0; index < 3; ++index)
    {
        SetTrackbarPos(window, colours[index].first, channels[index]);
        SetNumber(window, colours[index].second, channels[index], 0);
    }
    const struct
    {
        int trackbar;
        int edit;
        float value;
        bool distance;
    } rows[] = {
        {kStartMin, kStartMinEdit, m_values.startMin, true},
        {kStartMax, kStartMaxEdit, m_values.startMax, true},
        {kEndMin, kEndMinEdit, m_values.endMin, true},
        {kEndMax, kEndMaxEdit, m_values.endMax, true},
        {kDensityMin, kDensityMinEdit, m_values.densityMin, false},
        {kDensityMax, kDensityMaxEdit, m_values.densityMax, false},
        {kValue, kValueEdit, m_values.value, false},
    };
    for (const auto& row : rows)
    {
        SetTrackbarPos(window, row.trackbar,
                       row.distance ? DistancePosition(row.value) : FogFractionPosition(row.value));
        SetNumber(window, row.edit, row.value, 2);
    }
    m_filling = false;
    ShowStatistic();
}

void CFogDialog::ShowStatistic()
{
    const HWND window = GetWindow();
    const WeatherSystemLink* weather = FogWeather();
    const float v = weather ? weather->GetIntensity() : m_values.value;
    SetNumber(window, kStatValue, v, 2);
    SetNumber(window, kStatStart,
              (m_values.startMax - m_values.startMin) * (1.0F - v) + m_values.startMin, 2);
    SetNumber(window, kStatEnd, (m_values.endMax - m_values.endMin) * (1.0F - v) + m_values.endMin,
              2);
    SetNumber(window, kStatDensity,
              (m_values.densityMax - m_values.densityMin) * v + m_values.densityMin, 2);
}

void CFogDialog::PaintSwatch()
{
    FillSwatch(GetWindow(), kSwatch,
               RGB(static_cast<BYTE>(m_values.red), static_cast<BYTE>(m_values.green),
                   static_cast<BYTE>(m_values.blue)));
}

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
        weather->ClearFogLock();
    }
}

int CFogDialog::OnMessage(UINT message, WPARAM, LPARAM lParam)
{
    if ((message != WM_HSCROLL && message != WM_VSCROLL) || m_filling || !lParam)
    {
        return 0;
    }
    const auto trackbar = reinterpret_cast<HWND>(lParam);
    const int id = GetDlgCtrlID(trackbar);
    TrackbarMoved(id, static_cast<LONG>(SendMessageW(trackbar, TBM_GETPOS, 0, 0)));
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
    const float length = p * (m_distanceRange * kFogDistanceStep);
    switch (id)
    {
    case kStartMin:
        v.startMin = std::min(length, v.endMin);
        break;
    case kStartMax:
        v.startMax = std::min(length, v.endMax);
        break;
    case kEndMin:
        v.endMin = length;
        v.startMin = std::min(v.startMin, v.endMin);
        break;
    case kEndMax:
        v.endMax = length;
        v.startMax = std::min(v.startMax, v.endMax);
        break;
    case kDensityMin:
        v.densityMin = std::min(p * kFogFractionStep, v.densityMax);
        break;
    case kDensityMax:
        v.densityMax = p * kFogFractionStep;
        v.densityMin = std::min(v.densityMin, v.densityMax);
        break;
    case kValue:
        v.value = p * kFogFractionStep;
        break;
    case kRed:
        v.red = position;
        break;
    case kGreen:
        v.green = position;
        break;
    case kBlue:
        v.blue = position;
        break;
    default:
        break;
    }
}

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
        {kStartMinEdit, &m_values.startMin, distanceMax},
        {kStartMaxEdit, &m_values.startMax, distanceMax},
        {kEndMinEdit, &m_values.endMin, distanceMax},
        {kEndMaxEdit, &m_values.endMax, distanceMax},
        {kDensityMinEdit, &m_values.densityMin, 1.0F},
        {kDensityMaxEdit, &m_values.densityMax, 1.0F},
        {kValueEdit, &m_values.value, 1.0F},
    };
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
    m_chooserColor = RGB(static_cast<BYTE>(m_values.red), static_cast<BYTE>(m_values.green),
                         static_cast<BYTE>(m_values.blue));
    if (!ChooseColour(GetWindow(), m_chooserColor, m_customColors.data()))
    {
        return;
    }
    m_values.red = static_cast<int>(m_chooserColor & 0xFF);
    m_values.green = static_cast<int>((m_chooserColor >> 8) & 0xFF);
    m_values.blue = static_cast<int>((m_chooserColor >> 16) & 0xFF);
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
        WriteToWeather();
        Close();
        return 1;
    case kCancel:
        m_values = m_saved;
        WriteToWeather();
        Close();
        return 1;
    case kRestore:
        m_values = m_saved;
        FillControls();
        return 1;
    case kSwatch:
    case kChooseColor:
        ChooseColor();
        return 1;
    case kLinear:
    case kExponential:
        m_values.linear = IsChecked(GetWindow(), kLinear);
        break;
    default:
        break;
    }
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
