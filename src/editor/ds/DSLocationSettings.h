#pragma once
// The location-wide settings of a handheld ("DS") location file, the "global"
// section: game mode, light, fog, shop and language lists, the neighbouring
// location and the music. One record lives for the whole run; every load
// starts from its reset values. The scale between the two editions, the
// DS-to-PC factor, lives here as well.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "core/files/IniFile.h"

#include <array>
#include <cstdint>

struct DSLocationSettings
{
    static constexpr float kDefaultFactor = 16.0F;
    static constexpr float kMinFactor = 1.0F;
    static constexpr float kMaxFactor = 20.0F;

    void Reset();
    // Adds the section "global" to the ini and writes the keys into it; the
    // colour channels reduced to 0..31, the light direction in DS axes.
    bool WriteGlobalSection(IniFile& ini, float factor) const;
    // Reads a "global" section of a file; keys the section lacks get their
    // reset values (game mode and camera direction stay as they are). A value
    // that holds no number reads as 0.
    void ReadGlobalSection(const IniFile::KeyTable& section, float factor);

    String gamemode = "interact";
    std::array<uint8_t, 3> ambient{};
    std::array<uint8_t, 3> light0color{};
    // Park axes.
    std::array<float, 3> light0direction{0.0F, -1.0F, 0.0F};
    String fogblend = "coloralpha";
    uint16_t fogstart = 0;
    std::array<uint8_t, 4> fogcolor{};
    uint8_t fogdensity = 0;
    bool fogenable = false;
    bool saveonleave = false;
    int32_t defaultcamdirection = 90;
    StringList shop;
    StringList languagedata;
    String prevlocation;
    String stagemusic;
};

// The scale between the handheld edition and this program, kept in [1, 20].
class DSScale
{
public:
    float GetFactor() const { return m_factor; }
    // A factor outside [1, 20] is held to it; an undefined one is refused.
    void SetFactor(float factor);

private:
    float m_factor = DSLocationSettings::kDefaultFactor;
};

inline DSLocationSettings& DSLOCATIONSETTINGS()
{
    return Singleton<DSLocationSettings>::Instance();
}

inline DSScale& DSSCALE()
{
    return Singleton<DSScale>::Instance();
}
