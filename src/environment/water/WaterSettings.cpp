/*
 * Fills the base values in layers and copies them to the current ones. SetDefaults has to run
 * before LoadBase, because a key the record lacks keeps the value already in base, and
 * ResetCurrent comes last to make the result take effect. The tables of keys and defaults are both
 * indexed by the enum Value.
 */
#include "environment/water/WaterSettings.h"

#include "objects/Config.h"

// The order must match the enum Value and kDefaults; a key out of place would load its number into
// another value.
const std::array<const char*, WaterSettings::ValueCount> WaterSettings::kKeys = {
    "alpha",          "power",       "gloss",          "independent_power", "independent_gloss",
    "bump_speed",     "bump_radius", "waterheight",    "norm1_texscale",    "norm1_mix",
    "norm2_texscale", "norm2_mix",   "bumpstrength",   "reflectscale",      "refractscale",
    "reflect_zero",   "reflect_one", "underwateralpha"};

const WaterSettings::Values WaterSettings::kDefaults = {
    0.5f,  256.0f, 1.0f, 10000.0f, 0.36f,  3.0f,   0.01f,    -100.0f,  2.3f,
    0.74f, 4.3f,   0.5f, 2.0f,     0.075f, 0.018f, 0.12037f, 0.87963f, 0.75f};

namespace {

// A normal map's motion from a point setting of the record, when it has one.
void ReadWaterMotion(Config& record, const char* key, WaterSettings::Motion& motion)
{
    if (!record.HasVariable<NiPoint3>(key))
    {
        return;
    }
    bool found = false;
    // The motion held so far is the fallback, and the point's z is ignored.
    const NiPoint3 value = record.Get<NiPoint3>(key, found, NiPoint3(motion.x, motion.y, 0.0f));
    motion = {value.x, value.y};
}

} // namespace

void WaterSettings::SetDefaults()
{
    base = kDefaults;
    baseMotion1 = kDefaultMotion1;
    baseMotion2 = kDefaultMotion2;
}

void WaterSettings::LoadBase()
{
    Config record(u"water", u"environment");
    if (!record.GetObject())
    {
        return;
    }
    bool found = false;
    // Alpha has the first index and UnderwaterAlpha the last, so the fallback below already sees
    // the record's alpha; the default alpha of 0.5 gives 1.1.
    for (size_t i = 0; i < ValueCount; ++i)
    {
        if (record.HasVariable<float>(kKeys[i]))
        {
            base[i] = record.Get<float>(kKeys[i], found, base[i]);
        }
        else if (i == UnderwaterAlpha)
        {
            // Seen from below, the water is more opaque than from above.
            base[i] = base[Alpha] + 0.6f;
        }
    }
    // This runs after the loop because it needs the final ReflectZero: 0.2 there makes ReflectOne
    // 0.8, whatever the record's own key says.
    if (record.Get<bool>("reflect_sum_one", found, false))
    {
        base[ReflectOne] = 1.0f - base[ReflectZero];
    }
    else
    {
        base[ReflectOne] = record.Get<float>(kKeys[ReflectOne], found, base[ReflectOne]);
    }
    ReadWaterMotion(record, "norm1_movement", baseMotion1);
    ReadWaterMotion(record, "norm2_movement", baseMotion2);
}

void WaterSettings::ResetCurrent()
{
    // These are copies, so later changes to the current values leave the base untouched; the
    // colour is not reset here.
    current = base;
    currentMotion1 = baseMotion1;
    currentMotion2 = baseMotion2;
    flags = {};
}
