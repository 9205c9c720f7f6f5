/*
 * Fills a set of parallel tables, indexed by animation code, from the constant code tables, and
 * answers questions about a code from them. Build is the full setup: it calls _Initialize, which
 * empties and sizes the tables and fills in the names, and then adds kinds, hash keys, transitions
 * and fallbacks. Names and kinds must be there before the keys, which are made from them. The
 * table lookups do not check their index, so a code must lie in 0..kCount - 1 and the tables must
 * be filled.
 */
#include "ai/codes/AnimCodes.h"

#include "ai/codes/CodeTableData.h"
#include "objects/variables/HashKeyCache.h"

std::vector<String> AnimCodes::Name;
// std::less<> lets FindCode search with a string_view.
std::map<String, AnimCode, std::less<>> AnimCodes::NameMap;
std::vector<uint8_t> AnimCodes::Kind;
std::vector<AnimCode> AnimCodes::FallbackCode;
std::vector<AnimCode> AnimCodes::BaseCode;
std::bitset<AnimCodes::kCount> AnimCodes::LoopSound;
std::bitset<AnimCodes::kCount> AnimCodes::TurnFlags;
std::array<std::vector<int32_t>, AnimCodes::transCount> AnimCodes::TransitionMode;
std::vector<HashKey> AnimCodes::MoveKey;
std::vector<HashKey> AnimCodes::OffsetKey;
std::vector<HashKey> AnimCodes::HeadingKey;
std::vector<HashKey> AnimCodes::InteractorOffsetKey;
std::vector<HashKey> AnimCodes::InteractorHeadingKey;
std::vector<HashKey> AnimCodes::SoundKey;
std::vector<HashKey> AnimCodes::TimeKey;
std::vector<HashKey> AnimCodes::TimeFromStandKey;
std::vector<HashKey> AnimCodes::TimeToStandKey;
std::vector<HashKey> AnimCodes::TimeFromWaterStandKey;
std::vector<HashKey> AnimCodes::TimeToWaterStandKey;
std::vector<HashKey> AnimCodes::TimeFromFlyStandKey;
std::vector<HashKey> AnimCodes::TimeToFlyStandKey;
std::vector<HashKey> AnimCodes::TimeFromRunKey;
std::vector<HashKey> AnimCodes::TimeToRunKey;
std::vector<HashKey> AnimCodes::DistanceToStandKey;
std::vector<HashKey> AnimCodes::DistanceToWaterStandKey;
std::vector<HashKey> AnimCodes::TriggerKey;

namespace {
// A key family: its table, the texts around the name, and whether only the
// walking codes have it.
struct AnimKeyFamily
{
    std::vector<HashKey>* keys;
    // The key text is prefix, name, suffix: for a code named "walk", "time" and "2stand" give
    // "timewalk2stand".
    const char* prefix;
    const char* suffix;
    bool walkingOnly;
};

// In the order the builder interns them.
const AnimKeyFamily kAnimKeyFamilies[] = {
    {&AnimCodes::MoveKey, "move", "", false},
    {&AnimCodes::OffsetKey, "offset", "", false},
    {&AnimCodes::HeadingKey, "heading", "", false},
    {&AnimCodes::InteractorOffsetKey, "interactoroffset", "", false},
    {&AnimCodes::InteractorHeadingKey, "interactorheading", "", false},
    {&AnimCodes::SoundKey, "sound", "", false},
    {&AnimCodes::TimeKey, "time", "", false},
    {&AnimCodes::TimeFromStandKey, "timestand2", "", false},
    {&AnimCodes::TimeToStandKey, "time", "2stand", false},
    {&AnimCodes::TimeFromWaterStandKey, "timewstand2", "", false},
    {&AnimCodes::TimeToWaterStandKey, "time", "2wstand", false},
    {&AnimCodes::TimeFromFlyStandKey, "timefstand2", "", false},
    {&AnimCodes::TimeToFlyStandKey, "time", "2fstand", false},
    {&AnimCodes::TimeFromRunKey, "timerun2", "", true},
    {&AnimCodes::TimeToRunKey, "time", "2run", true},
    {&AnimCodes::DistanceToStandKey, "distance", "2stand", false},
    {&AnimCodes::DistanceToWaterStandKey, "distance", "2wstand", false},
    {&AnimCodes::TriggerKey, "trigger", "", false},
};
} // namespace

bool AnimCodes::_Initialize()
{
    // Without this, names from an earlier run would survive in NameMap, which is only added to
    // below.
    Release();
    Name.assign(kCount, String());
    Kind.assign(kCount, kindOther);
    FallbackCode.assign(kCount, ANIM_NONE);
    BaseCode.assign(kCount, ANIM_NONE);
    for (std::vector<int32_t>& table : TransitionMode)
    {
        table.assign(kCount, 0);
    }
    for (const AnimKeyFamily& family : kAnimKeyFamilies)
    {
        // 0 marks a missing key. Codes without a name keep it, as do codes that are not walking in
        // the walkingOnly families.
        family.keys->assign(kCount, 0);
    }
    for (int32_t code = 0; code < kCount; ++code)
    {
        // A null name is a gap in the table: Name stays empty there and NameMap gets no entry.
        if (const char* name = codetables::kAnimNames[code])
        {
            Name[code] = name;
            // A later code replaces an earlier one of the same name.
            NameMap.insert_or_assign(String(name), static_cast<AnimCode>(code));
        }
    }
    // Removals come before additions, so a name in both lists ends up with the added code. Both
    // change NameMap alone, so the name FindCode accepts for a code can differ from the one
    // GetAnimName returns.
    for (const char* name : codetables::kAnimMapRemoved)
    {
        NameMap.erase(String(name));
    }
    for (const auto& [name, code] : codetables::kAnimMapAdded)
    {
        NameMap.insert_or_assign(String(name), static_cast<AnimCode>(code));
    }
    return true;
}

bool AnimCodes::Build()
{
    _Initialize();
    for (int32_t code = 0; code < kCount; ++code)
    {
        // Filled in a loop of its own, because the key loop below reads Kind to skip the
        // walkingOnly families.
        Kind[code] = codetables::kAnimKind[code];
        TurnFlags[code] = codetables::kAnimTurn[code] != 0;
    }
    for (int32_t code = 0; code < kCount; ++code)
    {
        // A code without a name would otherwise intern the bare prefix and suffix, such as "move",
        // as its key.
        if (Name[code].empty())
        {
            continue;
        }
        for (const AnimKeyFamily& family : kAnimKeyFamilies)
        {
            if (family.walkingOnly && Kind[code] != kindWalking)
            {
                continue;
            }
            String text(family.prefix);
            text += Name[code];
            text += family.suffix;
            (*family.keys)[code] = HashKeyCache::LookupOrAdd(text);
        }
    }
    for (int32_t table = 0; table < transCount; ++table)
    {
        for (int32_t code = 0; code < kCount; ++code)
        {
            TransitionMode[table][code] = codetables::kAnimTransition[table][code];
        }
    }
    for (int32_t code = 0; code < kCount; ++code)
    {
        LoopSound[code] = codetables::kAnimLoopSound[code] != 0;
        FallbackCode[code] = static_cast<AnimCode>(codetables::kAnimFallback[code]);
        BaseCode[code] = static_cast<AnimCode>(codetables::kAnimBase[code]);
    }
    return true;
}

// The vectors end up empty while the bitsets keep their size with all bits off, so lookups by code
// must wait for the next Build.
void AnimCodes::Release()
{
    Name.clear();
    NameMap.clear();
    Kind.clear();
    FallbackCode.clear();
    BaseCode.clear();
    LoopSound.reset();
    TurnFlags.reset();
    for (std::vector<int32_t>& table : TransitionMode)
    {
        table.clear();
    }
    for (const AnimKeyFamily& family : kAnimKeyFamilies)
    {
        family.keys->clear();
    }
}

// ANIM_NONE is the answer for an unknown name, and also for any name while the tables are empty.
AnimCode AnimCodes::FindCode(std::string_view name)
{
    const auto found = NameMap.find(name);
    return found == NameMap.end() ? ANIM_NONE : found->second;
}

// Reads the constant table directly, so unlike the lookups around it this one works before Build.
AnimCode AnimCodes::ToWaterCode(AnimCode code)
{
    return static_cast<AnimCode>(codetables::kAnimToWater[code]);
}

bool AnimCodes::IsWaterAnim(AnimCode code)
{
    const uint8_t kind = Kind[code];
    return kind == kindInWater || kind == kindSwimming || kind == kindDiving;
}

// Not written as the negation of IsWaterAnim: for a kind that neither function lists, both return
// false. Codes that _Initialize has only sized count as land, since they start as kindOther.
bool AnimCodes::IsLandAnim(AnimCode code)
{
    const uint8_t kind = Kind[code];
    return kind == kindOther || kind == kindWalking || kind == kindSeated;
}

bool AnimCodes::IsRideTrickAnim(AnimCode code)
{
    // Both ends belong to the range, which relies on these codes being consecutive; renumbering
    // them means changing the bounds.
    return code >= 388 && code <= 398;
}

// Empty for a code that has no name in the table.
String GetAnimName(AnimCode code)
{
    return AnimCodes::Name[code];
}
