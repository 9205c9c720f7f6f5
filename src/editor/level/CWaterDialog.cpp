/*
 * Couples trackbars and number fields to the current water settings and to the deep-sea factor and
 * caustics bits of the ground viewer. A moved trackbar arrives in OnNotify, is mapped through its
 * row in kWaterSliders and shown by ShowSlider; a typed number arrives in OnCommand as EN_CHANGE
 * and goes on to CommandEdited. m_updating is raised around writes to controls that feed values
 * back, so that neither path takes them for input. OnInitDialog copies the water values first, and
 * kCancel puts that copy back.
 */
#include "editor/level/CWaterDialog.h"

#include "editor/DialogFields.h"
#include "environment/ground/GroundViewer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace DialogFields;

namespace {
using W = WaterSettings;
using Slider = CWaterDialog::Slider;
// Leaves std::min without effect in rows that need no cap.
constexpr float kUncapped = std::numeric_limits<float>::max();
constexpr int kWaterFixed = 5;

// Step and factor are reciprocals and must change together: alpha at position 255 gives 255 x
// 0.003921569, about 1.0. In the squared rows they apply to the root, so the 0 to 320 of W::Power
// covers 0 to 32 x 32 = 1024.
const std::array<Slider, 14> kWaterSliders = {{
    {1022, 0, 100, W::BumpSpeed, 0.1F, 10.0F, kUncapped, false, 1030, Slider::kValue},
    {1023, 0, 50, W::BumpRadius, 0.001F, 1000.0F, kUncapped, false, 1031, Slider::kValue},
    {1024, 0, 255, W::Alpha, 0.003921569F, 255.0F, kUncapped, false, 1032, Slider::kPosition},
    {1183, 0, 2000, W::Gloss, 0.01F, 100.0F, kUncapped, false, 1271, Slider::kPosition},
    {1272, 0, 320, W::Power, 0.1F, 10.0F, kUncapped, true, 1273, Slider::kWholeValue},
    {1184, 0, 300, W::IndependentGloss, 0.01F, 100.0F, kUncapped, false, 1275, Slider::kPosition},
    {1274, 8, 256, W::IndependentPower, 1.0F, 1.0F, kUncapped, true, 1276, Slider::kWholeValue},
    {1284, 1, 2000, W::Norm1TexScale, 0.005F, 200.0F, 2000.0F, false, 1290, Slider::kFiveDecimals},
    {1285, 1, 2000, W::Norm1Mix, 0.001F, 999.99994F, 2000.0F, false, 1293, Slider::kFiveDecimals},
    {1286, 1, 2000, W::Norm2TexScale, 0.005F, 200.0F, 2000.0F, false, 1291, Slider::kFiveDecimals},
    {1287, 1, 2000, W::Norm2Mix, 0.001F, 999.99994F, 2000.0F, false, 1292, Slider::kFiveDecimals},
    {1288, 1, 2000, W::ReflectScale, 0.0001F, 10000.0F, 2000.0F, false, 1295,
     Slider::kFiveDecimals},
    {1289, 1, 2000, W::RefractScale, 0.0001F, 10000.0F, 2000.0F, false, 1294,
     Slider::kFiveDecimals},
    {1298, 1, 2000, W::BumpStrength, 0.002F, 499.99997F, 2000.0F, false, 1299,
     Slider::kFiveDecimals},
}};
// Must stay the reciprocal of the 100000 in DeepSeaPosition; positions 1 to 1000 cover 0.00001 to
// 0.01.
constexpr float kDeepSeaStep = 0.00001F;

LONG WaterSliderPosition(const Slider& slider, float value)
{
    if (slider.squared)
    {
        // A negative value is lifted to 0, since its root would be NaN. A value of 100 gives 10 x
        // 10.0, position 100.
        return ToPosition(std::sqrt(std::max(value, 0.0F)) * slider.factor);
    }
    // The cap acts before the conversion to a whole position: a value of 15 with factor 200 gives
    // 3000 and ends at 2000.
    return ToPosition(std::min(value * slider.factor, slider.cap));
}

float WaterSliderValue(const Slider& slider, LONG position)
{
    const float scaled = static_cast<float>(position) * slider.step;
    return slider.squared ? scaled * scaled : scaled;
}

LONG DeepSeaPosition(float value)
{
    return ToPosition(std::min(value * 100000.0F, 1000.0F));
}
} // namespace

int CWaterDialog::OnInitDialog(WPARAM, LPARAM)
{
    const WaterSettings& water = WATERSETTINGS();
    m_saved = water.current;
    m_savedMotion1 = water.currentMotion1;
    m_savedMotion2 = water.currentMotion2;
    const HWND window = GetWindow();
    PlaceSliders();
    WriteMotionsAndFactors(m_savedMotion1, m_savedMotion2, m_saved[W::ReflectZero],
                           m_saved[W::ReflectOne]);
    // The lock starts ticked without deriving the second factor from the first: the stored value
    // is shown and kept until the first factor is edited or the lock is ticked anew.
    SetChecked(window, kLockToMin, true);
    EnableWindow(GetDlgItem(window, kReflectOne), FALSE);
    const GroundViewer& ground = GROUNDVIEWER();
    // All three bits must be set for the box to read as on; 0x3 shows as off.
    SetChecked(window, kCaustics, (ground.flags & kCausticsFlags) == kCausticsFlags);
    m_updating = true;
    SetTrackbarRange(window, kDeepSea, 1, 1000);
    SetNumber(window, kDeepSeaEdit, ground.deepSeaFactor, kWaterFixed);
    SetTrackbarPos(window, kDeepSea, DeepSeaPosition(ground.deepSeaFactor));
    m_updating = false;
    return 1;
}

void CWaterDialog::PlaceSliders()
{
    // Placing a trackbar notifies; those notifications must not round the
    // values to the trackbars' steps.
    m_updating = true;
    const WaterSettings& water = WATERSETTINGS();
    for (const Slider& slider : kWaterSliders)
    {
        SetTrackbarRange(GetWindow(), slider.id, slider.low, slider.high);
        SetTrackbarPos(GetWindow(), slider.id,
                       WaterSliderPosition(slider, water.current[slider.value]));
        ShowSlider(slider);
    }
    m_updating = false;
}

// Runs after the trackbar has been set, as the kPosition rows read their number back from it.
// Whole values are truncated, so 99.9 shows as 99.
void CWaterDialog::ShowSlider(const Slider& slider)
{
    const float value = WATERSETTINGS().current[slider.value];
    switch (slider.shows)
    {
    case Slider::kValue:
        SetNumber(GetWindow(), slider.display, value, kDefaultForm);
        break;
    case Slider::kPosition:
        SetNumber(GetWindow(), slider.display, GetTrackbarPos(GetWindow(), slider.id), 0);
        break;
    case Slider::kWholeValue:
        SetNumber(GetWindow(), slider.display, ToPosition(value), 0);
        break;
    case Slider::kFiveDecimals:
        SetNumber(GetWindow(), slider.display, value, kWaterFixed);
        break;
    }
}

void CWaterDialog::WriteMotionsAndFactors(const WaterSettings::Motion& first,
                                          const WaterSettings::Motion& second, float zero,
                                          float one)
{
    // The edits show rounded texts; the values keep their exact form.
    m_updating = true;
    const HWND window = GetWindow();
    // Without the flag, filling this edit would make CommandEdited reread both fields of the pair
    // and store the old text of kMotion1Y over its value.
    SetNumber(window, kMotion1X, first.x, kWaterFixed);
    SetNumber(window, kMotion1Y, first.y, kWaterFixed);
    SetNumber(window, kMotion2X, second.x, kWaterFixed);
    SetNumber(window, kMotion2Y, second.y, kWaterFixed);
    SetNumber(window, kReflectZero, zero, kWaterFixed);
    SetNumber(window, kReflectOne, one, kWaterFixed);
    m_updating = false;
}

int CWaterDialog::OnNotify(WPARAM, LPARAM lParam)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_updating || !header)
    {
        return 1;
    }
    const int id = static_cast<int>(header->idFrom);
    const LONG position = GetTrackbarPos(GetWindow(), id);
    if (id == kDeepSea)
    {
        SetDeepSea(static_cast<float>(position) * kDeepSeaStep, false);
        return 1;
    }
    const auto slider = std::find_if(kWaterSliders.begin(), kWaterSliders.end(),
                                     [id](const Slider& entry) { return entry.id == id; });
    if (slider == kWaterSliders.end())
    {
        return 1;
    }
    WaterSettings& water = WATERSETTINGS();
    water.current[slider->value] = WaterSliderValue(*slider, position);
    if (id == kTransparency)
    {
        // Keeps the underwater alpha 0.6 above W::Alpha, up to 1.0: 0.3 gives 0.9 and 0.5 gives
        // 1.0.
        water.current[W::UnderwaterAlpha] = std::min(water.current[W::Alpha] + 0.6F, 1.0F);
    }
    ShowSlider(*slider);
    return 1;
}

// Stores the value as given and brings the other control into line: a typed number moves the
// trackbar, a moved trackbar writes the edit. A typed 0.02 is stored in full although the trackbar
// stops at 1000, which stands for 0.01; without m_updating, a notification from it would store
// that 0.01 instead.
void CWaterDialog::SetDeepSea(float value, bool moveTrackbar)
{
    GROUNDVIEWER().deepSeaFactor = value;
    m_updating = true;
    if (moveTrackbar)
    {
        SetTrackbarPos(GetWindow(), kDeepSea, DeepSeaPosition(value));
    }
    else
    {
        SetNumber(GetWindow(), kDeepSeaEdit, value, kWaterFixed);
    }
    m_updating = false;
}

// Ties the second factor to the first as 1 - zero, so 0.2 gives 0.8, and disables its edit.
// Unlocking keeps the last value and just opens the edit again.
void CWaterDialog::LockReflectOne(bool locked)
{
    const HWND window = GetWindow();
    if (locked)
    {
        // Starting from the stored value covers a field whose text is no number.
        float zero = WATERSETTINGS().current[W::ReflectZero];
        GetNumber(window, kReflectZero, zero);
        WATERSETTINGS().current[W::ReflectOne] = 1.0F - zero;
        m_updating = true;
        SetNumber(window, kReflectOne, 1.0F - zero, kWaterFixed);
        m_updating = false;
    }
    EnableWindow(GetDlgItem(window, kReflectOne), locked ? FALSE : TRUE);
}

// Returns true when the id is one of the edits handled here, even if its text is no number yet and
// nothing was stored.
bool CWaterDialog::CommandEdited(int id)
{
    const HWND window = GetWindow();
    WaterSettings& water = WATERSETTINGS();
    switch (id)
    {
    case kMotion1X:
    case kMotion1Y:
        GetNumber(window, kMotion1X, water.currentMotion1.x);
        GetNumber(window, kMotion1Y, water.currentMotion1.y);
        return true;
    case kMotion2X:
    case kMotion2Y:
        GetNumber(window, kMotion2X, water.currentMotion2.x);
        GetNumber(window, kMotion2Y, water.currentMotion2.y);
        return true;
    case kReflectZero:
        GetNumber(window, kReflectZero, water.current[W::ReflectZero]);
        if (IsChecked(window, kLockToMin))
        {
            LockReflectOne(true);
        }
        return true;
    case kReflectOne:
        if (!IsChecked(window, kLockToMin))
        {
            GetNumber(window, kReflectOne, water.current[W::ReflectOne]);
        }
        return true;
    case kDeepSeaEdit: {
        float value = GROUNDVIEWER().deepSeaFactor;
        if (GetNumber(window, kDeepSeaEdit, value))
        {
            SetDeepSea(value, true);
        }
        return true;
    }
    default:
        return false;
    }
}

int CWaterDialog::OnCommand(WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    // The notification code is tested before the id: text changes end here, while clicks carry
    // another code and go on to the switch.
    if (HIWORD(wParam) == EN_CHANGE)
    {
        return !m_updating && CommandEdited(id) ? 1 : 0;
    }
    switch (id)
    {
    case kLockToMin:
        LockReflectOne(IsChecked(GetWindow(), kLockToMin));
        return 1;
    case kCaustics: {
        uint32_t& flags = GROUNDVIEWER().flags;
        // Touches this one bit and leaves the other caustics flags as they are: ticking turns 0x3
        // into 0x7, unticking turns it back.
        flags = IsChecked(GetWindow(), kCaustics) ? (flags | kCausticsEnable)
                                                  : (flags & ~kCausticsEnable);
        return 1;
    }
    case kOk:
        // The close box's way out; the values stay as they are.
        SendMessageW(GetWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return 1;
    case kCancel: {
        // The deep-sea value and the caustics switch stay as they are.
        WaterSettings& water = WATERSETTINGS();
        // The values go back before PlaceSliders, which reads them from the settings.
        water.current = m_saved;
        water.currentMotion1 = m_savedMotion1;
        water.currentMotion2 = m_savedMotion2;
        PlaceSliders();
        WriteMotionsAndFactors(m_savedMotion1, m_savedMotion2, m_saved[W::ReflectZero],
                               m_saved[W::ReflectOne]);
        SetChecked(GetWindow(), kLockToMin, true);
        EnableWindow(GetDlgItem(GetWindow(), kReflectOne), FALSE);
        return 1;
    }
    default:
        return 0;
    }
}
