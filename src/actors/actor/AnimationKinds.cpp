/*
 * Translates animation codes between land, water and fallback forms by table lookup, with the
 * range check as the shared gate in front of each table read. The water and fallback tables are
 * read as given, while the land table is derived once by inverting the water table and then laying
 * a fixed list of extra pairs over it.
 */
#include "actors/actor/AnimationKinds.h"

#include "ai/codes/AnimCodes.h"
#include "ai/codes/CodeTableData.h"

#include <array>

namespace {
// Forms that the water table does not give back.
struct LandForm
{
    AnimCode form;
    AnimCode land;
};
constexpr LandForm kExtraLandForms[] = {
    {ANIM_WSTOP, ANIM_STOP},         {ANIM_FSTAND, ANIM_STAND},
    {ANIM_FTURNLEFT, ANIM_TURNLEFT}, {ANIM_FTURNRIGHT, ANIM_TURNRIGHT},
    {ANIM_FLY, ANIM_WALK},           {ANIM_FLYUP, ANIM_WALK},
    {ANIM_FLYDOWN, ANIM_STAND},      {ANIM_CLIMB, ANIM_WALK},
    {ANIM_WALKUP, ANIM_WALK},        {ANIM_WALKDOWN, ANIM_WALK},
    {ANIM_WDEAD, ANIM_DEAD},         {ANIM_WNARCOTIZED, ANIM_NARCOTIZED},
};

// The land form of every table code: the lowest code whose water form it is, then the extras.
std::array<int16_t, AnimCodes::kCount> BuildLandForms()
{
    std::array<int16_t, AnimCodes::kCount> land{};
    // Start with each code as its own land form, so codes that neither later pass touches map to
    // themselves.
    for (int32_t code = 0; code < AnimCodes::kCount; ++code)
    {
        land[code] = int16_t(code);
    }
    // Runs downwards so that the lowest code writes last: if 5 and 9 shared one water form, 9
    // would be stored first and then replaced by 5.
    for (int32_t code = AnimCodes::kCount - 1; code >= 0; --code)
    {
        const int32_t water = codetables::kAnimToWater[code];
        if (water != code && water >= 0 && water < AnimCodes::kCount)
        {
            land[water] = int16_t(code);
        }
    }
    // Applied after the inversion, so an extra pair wins over whatever the water table gave for
    // the same form.
    for (const LandForm& extra : kExtraLandForms)
    {
        land[extra.form] = int16_t(extra.land);
    }
    return land;
}
} // namespace

bool IsTableAnimCode(int32_t code)
{
    return code >= 0 && code < AnimCodes::kCount;
}

AnimCode WaterAnimCode(AnimCode code)
{
    return IsTableAnimCode(code) ? AnimCode(codetables::kAnimToWater[size_t(code)]) : code;
}

AnimCode LandAnimCode(AnimCode code)
{
    // Built on the first call and kept for later ones.
    static const std::array<int16_t, AnimCodes::kCount> kLandForms = BuildLandForms();
    return IsTableAnimCode(code) ? AnimCode(kLandForms[code]) : code;
}

AnimCode FallbackAnimCode(AnimCode code)
{
    // The fallback table has a size of its own, so it is checked besides the common code range.
    if (!IsTableAnimCode(code) || size_t(code) >= AnimCodes::FallbackCode.size())
    {
        return ANIM_STAND;
    }
    return AnimCodes::FallbackCode[code];
}
