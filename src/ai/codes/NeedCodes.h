#pragma once
// The need code table: a name per need code, the need parameters and the
// interned variable keys of every need, built once at start-up and read-only
// afterwards. Readers index the tables by code; no key text is built while
// the game runs. Codes passed in lie in 0..kCount - 1.

#include "core/Strings.h"
#include "objects/variables/HashKey.h"
#include "objects/variables/VariableTypes.h"

#include <bitset>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

class NeedCodes
{
public:
    static constexpr int32_t kCount = NEED_CODE_COUNT;
    static constexpr int32_t kAnimCount = ANIM_CODE_COUNT;

    NeedCodes() = delete;

    // Sizes every table with zeros and no names or keys, then sets the names.
    static bool _Initialize();
    // Fills the parameters and interns the key families; always true.
    static bool Build();
    static void Release();

    // Counts the times the tables were sized anew: a cache of what the keys name on objects
    // knows by it that the keys may have changed.
    static uint32_t Edition() { return s_edition; }

    // True for a list need.
    static bool IsFlagSet(NeedCode code) { return ListFlags[code]; }
    // The code of a name (exact, bytewise); false when the name is unknown.
    static bool FindCode(std::string_view name, NeedCode& code);
    // The need whose satisfaction key this is; 0 when it is none.
    static NeedCode SatKeyCode(HashKey key);

    static std::vector<String> Name;
    static std::map<String, NeedCode, std::less<>> NameMap;
    static std::bitset<kCount> ListFlags;
    static std::bitset<kCount> PriorityFlags;
    static std::vector<AnimCode> DefaultAnim;
    static std::vector<float> Threshold;
    static std::vector<float> InitialSatisfaction;
    // Per animation code: the need the animation serves.
    static std::vector<NeedCode> AnimNeed;
    static std::map<HashKey, NeedCode> SatKeyCodes;

    // Key families; a slot without a key holds 0.
    static std::vector<HashKey> NeedKey;
    static std::vector<HashKey> SatKey;
    static std::vector<HashKey> UseKey;
    static std::vector<HashKey> SpeedKey;
    static std::vector<HashKey> OfferKey;
    static std::vector<HashKey> ProdKey;
    static std::vector<HashKey> PosKey;
    static std::vector<HashKey> ListKey;
    static std::vector<HashKey> ListValueKey;
    static std::vector<HashKey> ListPosKey;
    static std::vector<HashKey> SoundSatisfiedKey;
    static std::vector<HashKey> IndicationSatisfiedKey;
    static std::vector<HashKey> IndicationIncreaseKey;

private:
    static uint32_t s_edition;
};

// The code's name; empty for a nameless code.
String GetNeedName(NeedCode code);
// The variable names of a need: the family's text followed by the code's name.
String MakeNeedName(NeedCode code);
String MakeSatName(NeedCode code);
String MakeUseName(NeedCode code);
String MakeSpeedName(NeedCode code);
String MakeOfferName(NeedCode code);
String MakeProdName(NeedCode code);
String MakePosName(NeedCode code);
String MakeListName(NeedCode code);
String MakeListValueName(NeedCode code);
String MakeListPosName(NeedCode code);
