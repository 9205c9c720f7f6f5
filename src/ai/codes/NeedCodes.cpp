/*
 * Turns the generated need data into tables indexed by need code and interns the variable keys
 * derived from each need's name. Build starts with _Initialize, which drops the old contents,
 * sizes the tables and sets the names. Flags come next and keys after them, because keys are
 * composed from names and the list families are filtered by flag. The Make functions compose the
 * same texts on demand, and the two maps lead back from a name or a satisfaction key to its code.
 */
#include "ai/codes/NeedCodes.h"

#include "ai/codes/CodeTableData.h"
#include "objects/HotVariables.h"
#include "objects/variables/HashKeyCache.h"
#include "objects/variables/VariableHotPlaces.h"
#include "objects/variables/VariableTypes.h"

std::vector<String> NeedCodes::Name;
std::map<String, NeedCode, std::less<>> NeedCodes::NameMap;
std::bitset<NeedCodes::kCount> NeedCodes::ListFlags;
std::bitset<NeedCodes::kCount> NeedCodes::PriorityFlags;
std::vector<AnimCode> NeedCodes::DefaultAnim;
std::vector<float> NeedCodes::Threshold;
std::vector<float> NeedCodes::InitialSatisfaction;
std::vector<NeedCode> NeedCodes::AnimNeed;
std::map<HashKey, NeedCode> NeedCodes::SatKeyCodes;
std::vector<HashKey> NeedCodes::NeedKey;
std::vector<HashKey> NeedCodes::SatKey;
std::vector<HashKey> NeedCodes::UseKey;
std::vector<HashKey> NeedCodes::SpeedKey;
std::vector<HashKey> NeedCodes::OfferKey;
std::vector<HashKey> NeedCodes::ProdKey;
std::vector<HashKey> NeedCodes::PosKey;
std::vector<HashKey> NeedCodes::ListKey;
std::vector<HashKey> NeedCodes::ListValueKey;
std::vector<HashKey> NeedCodes::ListPosKey;
std::vector<HashKey> NeedCodes::SoundSatisfiedKey;
std::vector<HashKey> NeedCodes::IndicationSatisfiedKey;
std::vector<HashKey> NeedCodes::IndicationIncreaseKey;
uint32_t NeedCodes::s_edition = 0;

namespace {
// Both _Initialize and Release walk this list, so a key family belongs here as soon as it is
// declared: one left out would still be empty when InternFamily writes to it by index.
std::vector<HashKey>* const kNeedKeyFamilies[] = {&NeedCodes::NeedKey,
                                                  &NeedCodes::SatKey,
                                                  &NeedCodes::UseKey,
                                                  &NeedCodes::SpeedKey,
                                                  &NeedCodes::OfferKey,
                                                  &NeedCodes::ProdKey,
                                                  &NeedCodes::PosKey,
                                                  &NeedCodes::ListKey,
                                                  &NeedCodes::ListValueKey,
                                                  &NeedCodes::ListPosKey,
                                                  &NeedCodes::SoundSatisfiedKey,
                                                  &NeedCodes::IndicationSatisfiedKey,
                                                  &NeedCodes::IndicationIncreaseKey};

// Joins the parts with no separator: "list", a need named "abc" and "value" give "listabcvalue". A
// nameless code yields only prefix and suffix, so all nameless codes share one text.
String Compose(std::string_view prefix, NeedCode code, std::string_view suffix = {})
{
    String text(prefix);
    text += NeedCodes::Name[code];
    text += suffix;
    return text;
}

// Interns one family's key for each code the filter accepts.
template <typename Filter>
void InternFamily(std::vector<HashKey>& family, std::string_view prefix, std::string_view suffix,
                  Filter accepts)
{
    // Rejected codes keep the 0 that _Initialize stored. The family must already hold kCount
    // entries, because the loop assigns and never appends.
    for (int32_t code = 0; code < NeedCodes::kCount; ++code)
    {
        if (accepts(code))
        {
            family[code] =
                HashKeyCache::LookupOrAdd(Compose(prefix, static_cast<NeedCode>(code), suffix));
        }
    }
}
} // namespace

bool NeedCodes::_Initialize()
{
    // The maps have to be emptied first: emplace below would keep an old entry for a name instead
    // of replacing it.
    Release();
    ++s_edition;
    Name.assign(kCount, String());
    DefaultAnim.assign(kCount, ANIM_NONE);
    Threshold.assign(kCount, 0.0f);
    InitialSatisfaction.assign(kCount, 0.0f);
    AnimNeed.assign(kAnimCount, NEED_NONE);
    for (std::vector<HashKey>* family : kNeedKeyFamilies)
    {
        family->assign(kCount, 0);
    }
    for (int32_t code = 0; code < kCount; ++code)
    {
        // A null entry marks a nameless code: its Name stays empty and NameMap gets no entry for
        // it.
        if (const char* name = codetables::kNeedNames[code])
        {
            Name[code] = name;
            // If two codes had the same name, the lower one would keep it here, as emplace does
            // not overwrite.
            NameMap.emplace(name, static_cast<NeedCode>(code));
        }
    }
    return true;
}

bool NeedCodes::Build()
{
    _Initialize();
    for (int32_t code = 0; code < kCount; ++code)
    {
        ListFlags[code] = codetables::kNeedListFlags[code] != 0;
        PriorityFlags[code] = codetables::kNeedPriorityFlags[code] != 0;
    }

    const auto all = [](int32_t) { return true; };
    // Nameless codes are accepted too, so their slot holds the key of the bare prefix, not 0.
    InternFamily(NeedKey, "need", {}, all);
    InternFamily(SatKey, "sat", {}, all);
    // If codes 3 and 7 were both nameless, both would have the key of "sat" and SatKeyCode would
    // answer 7 for it.
    for (int32_t code = 0; code < kCount; ++code)
    {
        // A later code replaces an earlier one under a shared (nameless) key.
        SatKeyCodes[SatKey[code]] = static_cast<NeedCode>(code);
    }
    InternFamily(UseKey, "use", {}, all);
    InternFamily(SpeedKey, "speed", {}, all);
    InternFamily(OfferKey, "offer", {}, all);
    InternFamily(ProdKey, "prod", {}, all);

    const auto listNeed = [](int32_t code) { return ListFlags[code]; };
    InternFamily(ListKey, "list", {}, listNeed);
    InternFamily(ListValueKey, "list", "value", listNeed);
    InternFamily(ListPosKey, "list", "pos", listNeed);
    InternFamily(PosKey, "pos", {}, all);

    for (int32_t code = 0; code < kCount; ++code)
    {
        DefaultAnim[code] = static_cast<AnimCode>(codetables::kNeedDefaultAnim[code]);
        Threshold[code] = codetables::kNeedThreshold[code];
        InitialSatisfaction[code] = codetables::kNeedInitialSatisfaction[code];
    }
    for (int32_t code = 0; code < kAnimCount; ++code)
    {
        AnimNeed[code] = static_cast<NeedCode>(codetables::kAnimNeed[code]);
    }

    // The last three families skip nameless codes, whose slots therefore stay 0, unlike those of
    // the families interned for all codes.
    const auto named = [](int32_t code) { return !Name[code].empty(); };
    for (int32_t code = 0; code < kCount; ++code)
    {
        if (named(code))
        {
            // The need step reads each need's rate and satisfaction on every actor: side by
            // side they take a few cache lines of an actor instead of one or two a need.
            VariableHotPlaces::DeclareRun(kTableIndex<float>, NeedKey[code], kNeedValuesRun);
            VariableHotPlaces::DeclareRun(kTableIndex<float>, SatKey[code], kNeedValuesRun);
            const auto need = static_cast<NeedCode>(code);
            SoundSatisfiedKey[code] = HashKeyCache::LookupOrAdd(Compose("soundsatisfied", need));
            IndicationSatisfiedKey[code] =
                HashKeyCache::LookupOrAdd(Compose("indicationsatisfied", need));
            IndicationIncreaseKey[code] =
                HashKeyCache::LookupOrAdd(Compose("indicationsatisfactionincrease", need));
        }
    }
    return true;
}

// Leaves the edition as it is. Afterwards the lookups by name and by key find nothing, while
// indexing a table by code is out of bounds until the tables are sized again.
void NeedCodes::Release()
{
    Name.clear();
    NameMap.clear();
    ListFlags.reset();
    PriorityFlags.reset();
    DefaultAnim.clear();
    Threshold.clear();
    InitialSatisfaction.clear();
    AnimNeed.clear();
    SatKeyCodes.clear();
    for (std::vector<HashKey>* family : kNeedKeyFamilies)
    {
        family->clear();
    }
}

bool NeedCodes::FindCode(std::string_view name, NeedCode& code)
{
    // The transparent comparison of std::less<> lets the map be searched with the view as it is.
    // On a miss, code keeps the caller's value.
    const auto found = NameMap.find(name);
    if (found == NameMap.end())
    {
        return false;
    }
    code = found->second;
    return true;
}

NeedCode NeedCodes::SatKeyCode(HashKey key)
{
    const auto found = SatKeyCodes.find(key);
    return found == SatKeyCodes.end() ? NEED_NONE : found->second;
}

String GetNeedName(NeedCode code)
{
    return NeedCodes::Name[code];
}

// Composes a new String on each call, with the text Build interned for NeedKey. The other Make
// functions pair with their families likewise.
String MakeNeedName(NeedCode code)
{
    return Compose("need", code);
}

String MakeSatName(NeedCode code)
{
    return Compose("sat", code);
}

String MakeUseName(NeedCode code)
{
    return Compose("use", code);
}

String MakeSpeedName(NeedCode code)
{
    return Compose("speed", code);
}

String MakeOfferName(NeedCode code)
{
    return Compose("offer", code);
}

String MakeProdName(NeedCode code)
{
    return Compose("prod", code);
}

String MakePosName(NeedCode code)
{
    return Compose("pos", code);
}

String MakeListName(NeedCode code)
{
    return Compose("list", code);
}

// Gives a text for any code, although ListValueKey holds a key for list needs only.
String MakeListValueName(NeedCode code)
{
    return Compose("list", code, "value");
}

String MakeListPosName(NeedCode code)
{
    return Compose("list", code, "pos");
}
