/*
 * Ties fourteen trackbars, their number fields and six check boxes to the post-processing
 * settings. The table kPostSliders drives both directions: PlaceSliders turns the values of the
 * current level into positions, and OnNotify turns all positions back into values. Values go
 * straight into the shared settings, while the four switches go through the graphic system and are
 * skipped when there is none. OnInitDialog copies values and switches before it touches a control,
 * and kCancel writes that copy back.
 */
#include "editor/level/CPostProcessDialog.h"

#include "app/options/OptionTargets.h"
#include "editor/DialogFields.h"
#include "graphics/GraphicsServices.h"
#include "graphics/effects/PostProcessingLink.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"

#include <algorithm>
#include <array>

using namespace DialogFields;

namespace {
using P = PostProcessSettings;
using PostSlider = CPostProcessDialog::Slider;

// Scale is the reciprocal of step, so the two must change together. Ray decay shows the offset at
// work: position 500 gives 500 x 0.0002 + 0.8 = 0.9, and its 0 to 1000 covers 0.8 to 1.0. Focus
// distance starts at position 1, which keeps it at 20 or more.
const std::array<PostSlider, 14> kPostSliders = {{
    {1020, 0, 2500, 1025, &P::luminance, 0.01F, 100.0F, 0.0F},
    {1023, 0, 500, 1028, &P::threshold, 0.01F, 100.0F, 0.0F},
    {1024, 0, 100, 1029, &P::colorOffset, 0.01F, 100.0F, 0.0F},
    {1021, 0, 300, 1026, &P::contrast, 0.01F, 100.0F, 0.0F},
    {1022, 0, 300, 1027, &P::brightness, 0.01F, 100.0F, 0.0F},
    {1034, 1, 1000, 1268, &P::focusDistance, 20.0F, 0.05F, 0.0F},
    {1030, 0, 2000, 1212, &P::focusArea, 8.0F, 0.125F, 0.0F},
    {1031, 0, 3000, 1213, &P::nearFade, 8.0F, 0.125F, 0.0F},
    {1032, 0, 3000, 1214, &P::farFade, 8.0F, 0.125F, 0.0F},
    {1033, 0, 100, 1215, &P::maxBlur, 0.01F, 100.0F, 0.0F},
    {1314, 0, 1000, 1318, &P::rayDensity, 0.001F, 1000.0F, 0.0F},
    {1315, 0, 1000, 1319, &P::rayWeight, 0.001F, 1000.0F, 0.0F},
    {1316, 0, 1000, 1320, &P::rayDecay, 0.0002F, 5000.0F, 0.8F},
    {1317, 0, 1000, 1321, &P::rayExposure, 0.001F, 1000.0F, 0.0F},
}};

// The graphic system's index of the effect a check box switches.
int32_t EffectOfCheck(int control)
{
    // The order must match the indices 0, 1 and 2 in ApplySwitches. A control outside the list
    // would yield 3.
    constexpr std::array<int, 3> kEffectChecks = {CPostProcessDialog::kBlooming,
                                                  CPostProcessDialog::kDepthOfField,
                                                  CPostProcessDialog::kVolumeLights};
    return static_cast<int32_t>(std::find(kEffectChecks.begin(), kEffectChecks.end(), control) -
                                kEffectChecks.begin());
}

// Post-processing values of the settings that "Cancel" restores.
void CopyPostValues(const PostProcessSettings& from, PostProcessSettings& to)
{
    // Each member is copied with the values of all levels, so a restore also holds if the preset
    // has changed since.
    for (const PostSlider& slider : kPostSliders)
    {
        to.*slider.values = from.*slider.values;
    }
    to.doubleBlur = from.doubleBlur;
    to.autofocus = from.autofocus;
}
} // namespace

size_t CPostProcessDialog::Level()
{
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    const int32_t preset = graphics ? graphics->GetPostProcessPreset() : 0;
    // A negative preset turns into a huge size_t and so lands, like a number that is too high, on
    // the last level.
    return std::min(static_cast<size_t>(preset), PostProcessSettings::kLevels - 1);
}

// Reports an effect as on when the post-processing link is created, post-processing is switched on
// and the effect's bit is set both in the capabilities and in the options. With post-processing
// off, the three effects therefore read as off whatever their own option bits say.
CPostProcessDialog::Switches CPostProcessDialog::ReadSwitches()
{
    const GraphicSettings& settings = GRAPHICSETTINGS();
    const PostProcessingLink* post = InstalledGraphicSlots().post;
    const bool effects =
        post && post->IsCreated() && (settings.options & kFeaturePostProcessing) != 0;
    const auto effect = [&settings, effects](uint32_t bit) {
        return effects && (settings.capabilities & bit) != 0 && (settings.options & bit) != 0;
    };
    Switches switches;
    switches.post = (settings.options & kFeaturePostProcessing) != 0;
    switches.bloom = effect(kFeatureBlooming);
    switches.depthOfField = effect(kFeatureDepthOfField);
    switches.volumeLights = effect(kFeatureVolumeLight);
    return switches;
}

void CPostProcessDialog::ApplySwitches(const Switches& switches)
{
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    if (!graphics)
    {
        return;
    }
    graphics->SetPostProcessing(switches.post);
    graphics->SetPostProcessEffect(switches.bloom, 0);
    graphics->SetPostProcessEffect(switches.depthOfField, 1);
    graphics->SetPostProcessEffect(switches.volumeLights, 2);
}

int CPostProcessDialog::OnInitDialog(WPARAM, LPARAM)
{
    // Taken before a control is placed, so Cancel has the exact values and not ones rounded to
    // trackbar steps.
    CopyPostValues(POSTPROCESSSETTINGS(), m_saved);
    m_savedSwitches = ReadSwitches();
    PlaceSliders();
    CheckSwitches(m_savedSwitches);
    return 1;
}

void CPostProcessDialog::PlaceSliders()
{
    // Placing a trackbar notifies; those notifications must not round the
    // values to the trackbars' steps.
    m_updating = true;
    const HWND window = GetWindow();
    const PostProcessSettings& settings = POSTPROCESSSETTINGS();
    const size_t level = Level();
    for (const PostSlider& slider : kPostSliders)
    {
        const float value = (settings.*slider.values)[level];
        // The range comes first because a trackbar clamps a new position to the range it has at
        // that moment.
        SetTrackbarRange(window, slider.id, slider.low, slider.high);
        SetTrackbarPos(window, slider.id, ToPosition((value - slider.offset) * slider.scale));
    }
    SetChecked(window, kAutoFocus, settings.autofocus);
    SetChecked(window, kDoubleBlur, settings.doubleBlur[level]);
    m_updating = false;
}

void CPostProcessDialog::CheckSwitches(const Switches& switches)
{
    const HWND window = GetWindow();
    SetChecked(window, kPostProcessing, switches.post);
    SetChecked(window, kBlooming, switches.bloom);
    SetChecked(window, kDepthOfField, switches.depthOfField);
    SetChecked(window, kVolumeLights, switches.volumeLights);
}

// Does not ask which control has reported: all fourteen values are stored for the current level,
// then the switches. A value between two steps is thereby rounded even if its own trackbar was not
// moved: a luminance of 1.234 sits at position 123 and becomes 1.23.
int CPostProcessDialog::OnNotify(WPARAM, LPARAM)
{
    if (m_updating)
    {
        return 1;
    }
    const HWND window = GetWindow();
    PostProcessSettings& settings = POSTPROCESSSETTINGS();
    const size_t level = Level();
    m_updating = true;
    for (const PostSlider& slider : kPostSliders)
    {
        const float value =
            static_cast<float>(GetTrackbarPos(window, slider.id)) * slider.step + slider.offset;
        (settings.*slider.values)[level] = value;
        SetNumber(window, slider.edit, value, kDefaultForm);
    }
    m_updating = false;
    Switches switches;
    switches.post = IsChecked(window, kPostProcessing);
    switches.bloom = IsChecked(window, kBlooming);
    switches.depthOfField = IsChecked(window, kDepthOfField);
    switches.volumeLights = IsChecked(window, kVolumeLights);
    ApplySwitches(switches);
    return 1;
}

int CPostProcessDialog::OnCommand(WPARAM wParam, LPARAM)
{
    const HWND window = GetWindow();
    PostProcessSettings& settings = POSTPROCESSSETTINGS();
    const bool checked = IsChecked(window, LOWORD(wParam));
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    switch (LOWORD(wParam))
    {
    case kOk:
        // The close box's way out; the values stay as they are.
        SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 1;
    case kCancel:
        // PlaceSliders reads the shared settings, so they must hold the saved values before it
        // runs.
        CopyPostValues(m_saved, settings);
        ApplySwitches(m_savedSwitches);
        PlaceSliders();
        CheckSwitches(m_savedSwitches);
        return 1;
    case kLoadStandard:
        PostProcessSettings::Load(settings);
        PlaceSliders();
        // Auto focus and double blur go into the saved copy too: a later Cancel keeps the loaded
        // state of these two but takes the trackbar values back to those found at opening.
        m_saved.autofocus = settings.autofocus;
        m_saved.doubleBlur[Level()] = settings.doubleBlur[Level()];
        return 1;
    case kPostProcessing:
        if (graphics)
        {
            graphics->SetPostProcessing(checked);
        }
        return 1;
    case kBlooming:
    case kDepthOfField:
    case kVolumeLights:
        if (graphics)
        {
            graphics->SetPostProcessEffect(checked, EffectOfCheck(LOWORD(wParam)));
        }
        return 1;
    case kAutoFocus:
        settings.autofocus = checked;
        // Also written to the copy, as double blur is below, so Cancel does not undo these two
        // boxes.
        m_saved.autofocus = checked;
        return 1;
    case kDoubleBlur:
        settings.doubleBlur[Level()] = checked;
        m_saved.doubleBlur[Level()] = checked;
        return 1;
    default:
        return 0;
    }
}
