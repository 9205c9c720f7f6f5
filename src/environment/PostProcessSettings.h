#pragma once
// The values of the bloom, depth-of-field and light-ray passes, one set per
// quality level (0, 1, 2); the graphics core picks the level. The static
// defaults hold until the first Load, which reads the record "postprocess"
// of the root data folder with its own defaults.

#include "core/Singleton.h"
#include "graphics/effects/PostProcessPresetLink.h"

#include <array>
#include <cstdint>

class DataRef;

class PostProcessSettings : public PostProcessPresetLink
{
public:
    static constexpr size_t kLevels = 3;
    using Floats = std::array<float, kLevels>;

    PostProcessSettings() { SetDefaults(); }

    // Every level takes the static defaults; autofocus off, level 0.
    void SetDefaults();
    // Reads the record "postprocess" of the folder "." into settings; a
    // missing key is written to the record with its load default. Reading
    // stops at the first key that can be neither read nor written.
    static void Load(PostProcessSettings& settings);

    // A level above 2 reads level 2.
    PostProcessPreset GetPreset(uint32_t index) const override;
    bool IsAutoFocus() const override { return autofocus; }

    Floats contrast{};
    Floats brightness{};
    Floats luminance{};
    Floats threshold{};
    Floats colorOffset{};
    Floats focusDistance{};
    Floats focusArea{};
    Floats nearFade{};
    Floats farFade{};
    Floats maxBlur{};
    std::array<bool, kLevels> doubleBlur{};
    bool autofocus = false;
    Floats rayDensity{};
    Floats rayWeight{};
    Floats rayDecay{};
    Floats rayExposure{};
    int32_t selectedLevel = 0;

private:
    // Reads the keys of one level; false when a key failed.
    bool LoadLevel(DataRef& record, size_t level);
};

inline PostProcessSettings& POSTPROCESSSETTINGS()
{
    return Singleton<PostProcessSettings>::Instance();
}
