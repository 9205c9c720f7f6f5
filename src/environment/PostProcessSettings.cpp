/*
 * Fills the post-process values from two tables that tie each float field to its record key and
 * its two defaults, and copies one level out as a preset. SetDefaults and LoadLevel walk the same
 * tables, so a new float needs a table row and a line in GetPreset. The double blur and autofocus
 * flags are not floats and are handled by hand beside the tables.
 */
#include "environment/PostProcessSettings.h"

#include "objects/Config.h"

#include <algorithm>
#include <span>

namespace {

// One float field of every level with its static and load defaults and key.
struct PostProcessFloat
{
    // Points to a whole per-level array, so a value is reached as (settings.*field)[level].
    PostProcessSettings::Floats PostProcessSettings::*field;
    float staticDefault;
    float loadDefault;
    const char* key;
};

// In the order of the record's keys; "dof_doubleblur" comes after the
// maximum blur.
constexpr PostProcessFloat kBloomAndFocusFloats[] = {
    {&PostProcessSettings::contrast, 1.47f, 1.02f, "contrast"},
    {&PostProcessSettings::brightness, 0.09f, 0.38f, "brightness"},
    {&PostProcessSettings::luminance, 20.0f, 11.41f, "luminance"},
    {&PostProcessSettings::threshold, 1.19f, 0.3f, "threshold"},
    {&PostProcessSettings::colorOffset, 0.52f, 0.41f, "coloroffset"},
    {&PostProcessSettings::focusDistance, 1500.0f, 1502.0f, "dof_focusdistance"},
    {&PostProcessSettings::focusArea, 1000.0f, 1000.0f, "dof_focusarea"},
    {&PostProcessSettings::nearFade, 1000.0f, 1000.0f, "dof_nearfade"},
    {&PostProcessSettings::farFade, 2000.0f, 2000.0f, "dof_farfade"},
    {&PostProcessSettings::maxBlur, 1.0f, 1.0f, "dof_maxblur"},
};
constexpr PostProcessFloat kLightRayFloats[] = {
    {&PostProcessSettings::rayDensity, 0.95f, 0.95f, "gr_density"},
    {&PostProcessSettings::rayWeight, 0.85f, 0.85f, "gr_weight"},
    {&PostProcessSettings::rayDecay, 0.95f, 0.95f, "gr_decay"},
    {&PostProcessSettings::rayExposure, 0.05f, 0.05f, "gr_exposure"},
};

} // namespace

void PostProcessSettings::SetDefaults()
{
    for (size_t level = 0; level < kLevels; ++level)
    {
        // The tables differ in length, so spans give them one type to loop over.
        for (const auto group : {std::span<const PostProcessFloat>(kBloomAndFocusFloats),
                                 std::span<const PostProcessFloat>(kLightRayFloats)})
        {
            for (const PostProcessFloat& value : group)
            {
                (this->*value.field)[level] = value.staticDefault;
            }
        }
        doubleBlur[level] = true;
    }
    autofocus = false;
    selectedLevel = 0;
}

PostProcessPreset PostProcessSettings::GetPreset(uint32_t index) const
{
    // An index of 7 becomes 2, the last level, so no array is read past its end.
    const size_t level = std::min<size_t>(index, kLevels - 1);
    PostProcessPreset preset;
    preset.contrast = contrast[level];
    preset.brightness = brightness[level];
    preset.luminance = luminance[level];
    preset.threshold = threshold[level];
    preset.colorOffset = colorOffset[level];
    preset.focusDistance = focusDistance[level];
    preset.focusArea = focusArea[level];
    preset.nearFading = nearFade[level];
    preset.farFading = farFade[level];
    preset.maxBlur = maxBlur[level];
    preset.doubleBlur = doubleBlur[level];
    preset.rayDensity = rayDensity[level];
    preset.rayWeight = rayWeight[level];
    preset.rayDecay = rayDecay[level];
    preset.rayExposure = rayExposure[level];
    return preset;
}

// The keys do not name the level, so each level reads the same entries. The value is stored before
// the check, so a failing key still overwrites its own field while later fields keep what they
// had.
bool PostProcessSettings::LoadLevel(DataRef& record, size_t level)
{
    bool found = false;
    const auto read = [&](std::span<const PostProcessFloat> values) {
        for (const PostProcessFloat& value : values)
        {
            (this->*value.field)[level] = record.Get<float>(value.key, found, value.loadDefault);
            if (!found)
            {
                return false;
            }
        }
        return true;
    };
    if (!read(kBloomAndFocusFloats))
    {
        return false;
    }
    doubleBlur[level] = record.Get<bool>("dof_doubleblur", found, true);
    // The light-ray keys are read only when the double blur key succeeded.
    return found && read(kLightRayFloats);
}

void PostProcessSettings::Load(PostProcessSettings& settings)
{
    Config record(u"postprocess", u".");
    // Without a record the current values stay: contrast remains 1.47 after construction, whereas
    // a record lacking the key gives 1.02.
    if (!record.GetObject())
    {
        return;
    }
    for (size_t level = 0; level < kLevels; ++level)
    {
        if (!settings.LoadLevel(record, level))
        {
            return;
        }
    }
    bool found = false;
    // Reached only when all levels loaded; after an early stop autofocus keeps its former value.
    settings.autofocus = record.Get<bool>("dof_autofocus", found, true);
}
