/*
 * Edits the scene's colours, the master light's angles and the shadow strength while the park is
 * shown. A Colour value serves as index everywhere: it picks the radio button, the colour saved
 * for Reset and the entry of a settings file, and ReadTarget and WriteTarget lead from it to the
 * service that holds the colour. A slider moved by the user goes through OnNotify to Apply, which
 * writes to the scene; ReadBack takes the opposite way and fills the controls from the scene. Both
 * directions share m_updating, which must be set while code moves controls, or their notifications
 * would write back rounded or half-changed values.
 */
#include "editor/level/CColorDialog.h"

#include "core/ServiceNotice.h"
#include "core/xml/XMLDocument.h"
#include "editor/DialogFields.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/ground/GroundViewer.h"
#include "environment/water/WaterSettings.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "park/ParkServices.h"
#include "park/world/LightSystemLink.h"
#include "park/world/WeatherSystemLink.h"
#include "platform/win32/MessageBox.h"

#include <algorithm>
#include <cmath>

using namespace DialogFields;
using Colour = ColorSettingsFile::Colour;

// The order must be that of the Colour enumerators, because SelectedTarget turns a position in
// this array straight into a Colour.
const std::array<int, ColorSettingsFile::ColourCount> CColorDialog::kTargetRadios = {
    kAmbientMin, kAmbientMid, kAmbientMax, kDiffuseMin, kDiffuseMid,  kDiffuseMax,
    kSkyDome,    kHorizon,    kZenith,     kWater,      kWaterGround, kFog};

namespace {
constexpr float kColourByteScale = 0.003921569F;
constexpr double kColourDegreesPerRadian = 57.29577951308232;

NiColorA OpaqueOf(const NiColorA& colour)
{
    return NiColorA(colour.r, colour.g, colour.b, 1.0F);
}

// Points into the master object's own variable, so a write through it turns the light directly.
// Null when the light system, the master object or its rotation is absent; callers fetch it anew
// for each use.
NiPoint3* MasterRotation()
{
    const LightSystemLink* lights = PARKSERVICES().lights;
    GameObject* master = lights ? lights->GetMasterObject().Get() : nullptr;
    return master ? master->FindVariableQuiet<NiPoint3>(ROTATION) : nullptr;
}

// Without a light system there is no shadow to weaken: full strength.
float ShadowStrength()
{
    const LightSystemLink* lights = PARKSERVICES().lights;
    return 1.0F - (lights ? lights->GetShadowFactor() : 0.0F);
}

void StoreShadowStrength(float strength)
{
    if (LightSystemLink* lights = PARKSERVICES().lights)
    {
        // The light system holds the opposite of what the dialog shows: strength 0.75 is stored as
        // factor 0.25, and a typed 1.5 counts as 1 and gives factor 0.
        lights->SetShadowFactor(std::clamp(1.0F - std::clamp(strength, 0.0F, 1.0F), 0.0F, 1.0F));
    }
}

// The weather's colour of an ambient, diffuse or fog target; null for the
// sky, water and ground colours, which other services hold.
NiColor* WeatherColour(WeatherLightSettings& light, Colour target)
{
    switch (target)
    {
    case Colour::AmbientMin:
    case Colour::AmbientMid:
    case Colour::AmbientMax:
        // The distance from the first enumerator is the array index, AmbientMid giving 1, so the
        // three must stay consecutive; the same holds for the diffuse ones.
        return &light.ambient[target - Colour::AmbientMin];
    case Colour::DiffuseMin:
    case Colour::DiffuseMid:
    case Colour::DiffuseMax:
        return &light.diffuse[target - Colour::DiffuseMin];
    case Colour::Fog:
        return &light.fogColor;
    default:
        return nullptr;
    }
}

WeatherSystemLink* ColourWeather()
{
    return AvailableOrReport(PARKSERVICES().weather, u"Source\\CColorDialog", __LINE__,
                             "weather system");
}
} // namespace

NiColorA CColorDialog::ReadTarget(Colour target)
{
    // Without the weather its colours read as the settings' defaults.
    const WeatherSystemLink* weather = ColourWeather();
    // A local copy: the pointer WeatherColour returns leads into it and must not outlive this
    // call.
    WeatherLightSettings light = weather ? weather->GetLightSettings() : WeatherLightSettings();
    if (const NiColor* colour = WeatherColour(light, target))
    {
        // The weather's colours are read without an alpha, so one is filled in: 1 for the fog, 0
        // for ambient and diffuse.
        return NiColorA(colour->r, colour->g, colour->b, target == Colour::Fog ? 1.0F : 0.0F);
    }
    const CExteriorAreaImpl& area = EXTERIORAREA();
    switch (target)
    {
    case Colour::SkyDome:
        return area.baseSkyColor;
    case Colour::Horizon:
        return area.horizonColor;
    case Colour::Zenith:
        return area.zenithColor;
    case Colour::Water:
        return WATERSETTINGS().color;
    default:
        return GROUNDVIEWER().waterGroundColor;
    }
}

void CColorDialog::WriteTarget(Colour target, const NiColorA& colour)
{
    // This range must cover just the targets WeatherColour knows, since its result is dereferenced
    // below without a null check.
    if (target <= Colour::DiffuseMax || target == Colour::Fog)
    {
        if (WeatherSystemLink* weather = ColourWeather())
        {
            // The settings are replaced as a whole, so the present ones are copied first and one
            // colour is changed; the others keep their values.
            WeatherLightSettings light = weather->GetLightSettings();
            *WeatherColour(light, target) = NiColor(colour.r, colour.g, colour.b);
            weather->SetLightSettings(light);
        }
        return;
    }
    CExteriorAreaImpl& area = EXTERIORAREA();
    switch (target)
    {
    case Colour::SkyDome:
        area.baseSkyColor = OpaqueOf(colour);
        break;
    case Colour::Horizon:
        area.horizonColor = OpaqueOf(colour);
        break;
    case Colour::Zenith:
        area.zenithColor = OpaqueOf(colour);
        break;
    case Colour::Water:
        WATERSETTINGS().SetColor(colour.r, colour.g, colour.b);
        break;
    default:
        GROUNDVIEWER().SetWaterGroundColor(colour.r, colour.g, colour.b);
        break;
    }
}

bool CColorDialog::ReadLightAngles(int32_t& direction, int32_t& pitch)
{
    const NiPoint3* rotation = MasterRotation();
    if (!rotation)
    {
        return false;
    }
    // A negative angle is moved up by one turn to fit the slider's 0..359: -90 degrees shows as
    // 270.
    const float z = rotation->z < 0.0F ? rotation->z + TwoPi : rotation->z;
    direction = ToPosition(z * kColourDegreesPerRadian);
    // The rotation holds 360 less the pitch: a pitch of 30 is stored as 330 degrees and read back
    // as 360 - 330. WriteLightAngles must keep the same form.
    pitch = 360 - ToPosition(rotation->y * kColourDegreesPerRadian);
    return true;
}

void CColorDialog::WriteLightAngles(int32_t direction, int32_t pitch)
{
    if (NiPoint3* rotation = MasterRotation())
    {
        // In float: an imported pitch may be any 32-bit value.
        *rotation = NiPoint3(0.0F, (360.0F - static_cast<float>(pitch)) * DegToRad,
                             static_cast<float>(direction) * DegToRad);
    }
}

int CColorDialog::OnInitDialog(WPARAM, LPARAM)
{
    const HWND window = GetWindow();
    // Taken before any control can change the scene, so Reset goes back to the state at opening,
    // the water aside.
    for (size_t index = 0; index < m_saved.size(); ++index)
    {
        m_saved[index] = ReadTarget(static_cast<Colour>(index));
    }
    // Reset returns the water to its colour at program start.
    m_saved[Colour::Water] = WATERSETTINGS().defaultColor;
    ReadLightAngles(m_savedDirection, m_savedPitch);
    // ReadBack loads the checked target, so a radio button must be set before it. The ranges come
    // first as well, because a trackbar holds positions to its range and would cut off a channel
    // above its default maximum.
    SetChecked(window, kDiffuseMin, true);
    for (const int id : {kRed, kGreen, kBlue})
    {
        SetTrackbarRange(window, id, 0, 255);
    }
    SetTrackbarRange(window, kDirection, 0, 359);
    SetTrackbarRange(window, kPitch, 1, 89);
    ReadBack();
    SetTimer(window, kTimer, 25, nullptr);
    return 1;
}

void CColorDialog::Tick()
{
    FillSwatch(GetWindow(), kSwatch, ChannelColour(m_current));
}

Colour CColorDialog::SelectedTarget() const
{
    for (size_t index = 0; index < kTargetRadios.size(); ++index)
    {
        if (IsChecked(GetWindow(), kTargetRadios[index]))
        {
            return static_cast<Colour>(index);
        }
    }
    // The same target that OnInitDialog checks, for the case that no button is set.
    return Colour::DiffuseMin;
}

void CColorDialog::Apply()
{
    const HWND window = GetWindow();
    const int channels[] = {kRed, kGreen, kBlue};
    for (size_t index = 0; index < 3; ++index)
    {
        // Clamped before the narrowing, since a byte would wrap 256 to 0.
        m_current[index] =
            static_cast<BYTE>(std::clamp<LONG>(GetTrackbarPos(window, channels[index]), 0, 255));
    }
    WriteTarget(SelectedTarget(),
                NiColorA(m_current[0] * kColourByteScale, m_current[1] * kColourByteScale,
                         m_current[2] * kColourByteScale, 1.0F));
    // Both angles are written whichever slider moved, so the light takes on the sliders' whole
    // degrees.
    WriteLightAngles(GetTrackbarPos(window, kDirection), GetTrackbarPos(window, kPitch));
    if (LightSystemLink* lights = PARKSERVICES().lights)
    {
        lights->Update();
    }
    ShowShadowStrength();
}

void CColorDialog::ReadBack()
{
    const HWND window = GetWindow();
    m_updating = true;
    const NiColorA colour = ReadTarget(SelectedTarget());
    const float channels[] = {colour.r, colour.g, colour.b};
    const int trackbars[] = {kRed, kGreen, kBlue};
    for (size_t index = 0; index < 3; ++index)
    {
        // m_current is set here as well as the slider, so the swatch and the next Apply start from
        // the scene's colour.
        m_current[index] = ColorSettingsFile::ChannelByte(channels[index]);
        SetTrackbarPos(window, trackbars[index], m_current[index]);
    }
    int32_t direction = 0;
    int32_t pitch = 0;
    // Without a master light the two angle sliders stay where they are.
    if (ReadLightAngles(direction, pitch))
    {
        SetTrackbarPos(window, kDirection, direction);
        SetTrackbarPos(window, kPitch, pitch);
    }
    m_updating = false;
    ShowShadowStrength();
}

void CColorDialog::ShowShadowStrength()
{
    // The text's echo must not store the rounded value back.
    const bool updating = m_updating;
    m_updating = true;
    SetNumber(GetWindow(), kShadow, ShadowStrength(), kDefaultForm);
    // The former value is restored rather than cleared, so a guard that a caller already holds
    // stays in force.
    m_updating = updating;
}

void CColorDialog::ShadowTyped()
{
    float strength = 0.0F;
    // Text that yields no number leaves the stored strength alone.
    if (GetNumber(GetWindow(), kShadow, strength, 127))
    {
        StoreShadowStrength(strength);
    }
}

int CColorDialog::OnNotify(WPARAM, LPARAM lParam)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header)
    {
        return 1;
    }
    const int id = static_cast<int>(header->idFrom);
    const LONG position = GetTrackbarPos(GetWindow(), id);
    switch (id)
    {
    case kRed:
    case kGreen:
    case kBlue:
        // The distance from kRed picks the channel here and the text field below, so the three
        // slider ids and the three text ids must each run on in the order red, green, blue.
        m_current[static_cast<size_t>(id - kRed)] =
            static_cast<BYTE>(std::clamp<LONG>(position, 0, 255));
        SetNumber(GetWindow(), kRedText + (id - kRed), position, 0);
        break;
    case kDirection:
        SetNumber(GetWindow(), kDirectionText, position, 0);
        break;
    case kPitch:
        SetNumber(GetWindow(), kPitchText, position, 0);
        break;
    default:
        return 1;
    }
    // Texts and m_current follow the slider even during an update by code; just the write to the
    // scene is held back.
    if (!m_updating)
    {
        Apply();
    }
    return 1;
}

void CColorDialog::ChooseColor()
{
    if (!ChooseColour(GetWindow(), m_chooserColor, m_customColors.data()))
    {
        return;
    }
    m_current = ColourChannels(m_chooserColor);
    // Apply reads all three sliders back into m_current. If the red slider's notification ran it
    // here, the old green and blue would overwrite the chosen ones, so the sliders move under the
    // guard and Apply runs once at the end.
    m_updating = true;
    SetTrackbarPos(GetWindow(), kRed, m_current[0]);
    SetTrackbarPos(GetWindow(), kGreen, m_current[1]);
    SetTrackbarPos(GetWindow(), kBlue, m_current[2]);
    m_updating = false;
    Apply();
}

void CColorDialog::Reset()
{
    for (size_t index = 0; index < m_saved.size(); ++index)
    {
        WriteTarget(static_cast<Colour>(index), m_saved[index]);
    }
    WriteLightAngles(m_savedDirection, m_savedPitch);
    // The scene is restored first and the controls then follow it; the other way round they would
    // show the values just discarded.
    ReadBack();
}

bool CColorDialog::LightOnly() const
{
    return IsChecked(GetWindow(), kLightOnly);
}

bool CColorDialog::Export()
{
    WString path;
    ShowFileDialog(nullptr, u"xml", path, false, u"*.xml | color settings");
    if (path.empty())
    {
        return false;
    }
    ColorSettingsFile::Values values;
    for (size_t index = 0; index < values.colours.size(); ++index)
    {
        values.colours[index] = ReadTarget(static_cast<Colour>(index));
    }
    int32_t direction = 0;
    int32_t pitch = 0;
    // Without a master light the angles stay unset in the values, which tells Write that they are
    // missing.
    if (ReadLightAngles(direction, pitch))
    {
        values.direction = direction;
        values.pitch = pitch;
    }
    values.shadowStrength = ShadowStrength();
    bool allWritten = true;
    // Two results come back: written tells whether the export succeeded, allWritten whether it
    // holds all values. A partial file still counts as an export and brings just a warning.
    const bool written = ColorSettingsFile::Write(path, values, LightOnly(), allWritten);
    if (written && !allWritten)
    {
        MessageBoxW(nullptr, u"Not all variables/colors could be saved.", u"Warning",
                    MB_ICONWARNING);
    }
    return written;
}

bool CColorDialog::Import()
{
    WString path;
    ShowFileDialog(nullptr, u"xml", path, true, u"*.xml | color settings");
    XMLDocument document;
    ColorSettingsFile::Values values;
    const bool lightOnly = LightOnly();
    // The tests run in this order: opening needs a path, and reading needs an open document.
    // Nothing in the scene changes until Read has succeeded.
    if (path.empty() || !document.Open(path, XMLDocument::kRead) ||
        !ColorSettingsFile::Read(document, lightOnly, values))
    {
        return false;
    }
    for (size_t index = 0; index < values.colours.size(); ++index)
    {
        // Colours that the file did not give are skipped and keep their present value in the
        // scene.
        if (values.colours[index])
        {
            WriteTarget(static_cast<Colour>(index), *values.colours[index]);
        }
    }
    // The angles are written together, so one without the other is ignored.
    if (values.direction && values.pitch)
    {
        WriteLightAngles(*values.direction, *values.pitch);
    }
    if (values.shadowStrength)
    {
        StoreShadowStrength(*values.shadowStrength);
        ShowShadowStrength();
    }
    // False for an incomplete file does not undo anything: the values found have already been
    // applied.
    return ColorSettingsFile::IsComplete(values, lightOnly);
}

int CColorDialog::OnCommand(WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    if (std::find(kTargetRadios.begin(), kTargetRadios.end(), id) != kTargetRadios.end())
    {
        // Choosing a target just loads its colour into the sliders. Applying here would paint the
        // newly chosen target with the previous one's colour.
        ReadBack();
        return 1;
    }
    switch (id)
    {
    case kChooseColor:
    case kSwatch:
        ChooseColor();
        return 1;
    case kReset:
        Reset();
        return 1;
    case kExport:
        if (!Export())
        {
            MessageBoxW(nullptr, u"Could not export settings", u"Error", MB_ICONERROR);
        }
        return 1;
    case kImport:
        if (Import())
        {
            ReadBack();
        }
        else
        {
            MessageBoxW(nullptr,
                        u"Not all Settings got a value OR maybe not all Settings could be loaded.",
                        u"Warning", MB_ICONWARNING);
        }
        return 1;
    case kShadow:
        // An empty field is passed over, so clearing it before typing a new number does not change
        // the shadow.
        if (HIWORD(wParam) != EN_CHANGE || GetText(GetWindow(), kShadow, 127).empty())
        {
            return 0;
        }
        // ShowShadowStrength also causes EN_CHANGE; the guard tells its text from the user's.
        if (!m_updating)
        {
            ShadowTyped();
        }
        return 1;
    default:
        return 0;
    }
}
