#pragma once
// The animation code table: a name per animation code, the posture kinds,
// fallback and base codes, sound and turn flags, transition modes and the
// interned keys of every named code's per-object parameters. Built once at
// start-up, read-only afterwards. Codes passed in lie in 0..kCount - 1.

#include "core/Strings.h"
#include "objects/variables/HashKey.h"
#include "objects/variables/VariableTypes.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

class AnimCodes
{
public:
    static constexpr int32_t kCount = ANIM_CODE_COUNT;

    // Postures and media of AnimCodes::Kind.
    enum KindValue : uint8_t
    {
        kindOther = 0,
        kindInWater = 1,
        kindWalking = 2,
        kindSwimming = 3,
        kindDiving = 4,
        kindFlying = 5,
        kindJumping = 6,
        kindSeated = 7,
    };

    // The eight transition mode tables.
    enum Transition
    {
        transFromStand,
        transFromWaterStand,
        transFromFlyStand,
        transFromRun,
        transToStand,
        transToWaterStand,
        transToFlyStand,
        transToRun,
        transCount
    };

    AnimCodes() = delete;

    static bool _Initialize();
    static bool Build();
    static void Release();

    // The code of a name (exact, bytewise); 0 when the name is unknown.
    static AnimCode FindCode(std::string_view name);
    static AnimCode ToWaterCode(AnimCode code);
    static bool IsWaterAnim(AnimCode code);
    static bool IsLandAnim(AnimCode code);
    // The one query that checks its range: false at kCount and above.
    static bool IsSeatedAnim(AnimCode code);
    static bool IsEnterLeaveAnim(AnimCode code);
    static bool IsRideTrickAnim(AnimCode code);

    static std::vector<String> Name;
    static std::map<String, AnimCode, std::less<>> NameMap;
    static std::vector<uint8_t> Kind;
    static std::vector<AnimCode> FallbackCode;
    static std::vector<AnimCode> BaseCode;
    static std::bitset<kCount> LoopSound;
    static std::bitset<kCount> TurnFlags;
    static std::array<std::vector<int32_t>, transCount> TransitionMode;

    // Key families of the named codes; a slot without a key holds 0.
    static std::vector<HashKey> MoveKey;
    static std::vector<HashKey> OffsetKey;
    static std::vector<HashKey> HeadingKey;
    static std::vector<HashKey> InteractorOffsetKey;
    static std::vector<HashKey> InteractorHeadingKey;
    static std::vector<HashKey> SoundKey;
    static std::vector<HashKey> TimeKey;
    static std::vector<HashKey> TimeFromStandKey;
    static std::vector<HashKey> TimeToStandKey;
    static std::vector<HashKey> TimeFromWaterStandKey;
    static std::vector<HashKey> TimeToWaterStandKey;
    static std::vector<HashKey> TimeFromFlyStandKey;
    static std::vector<HashKey> TimeToFlyStandKey;
    static std::vector<HashKey> TimeFromRunKey;
    static std::vector<HashKey> TimeToRunKey;
    static std::vector<HashKey> DistanceToStandKey;
    static std::vector<HashKey> DistanceToWaterStandKey;
    static std::vector<HashKey> TriggerKey;
};

// Inline: the motion step asks both of every actor on every step.
inline bool AnimCodes::IsSeatedAnim(AnimCode code)
{
    return code >= 0 && code < kCount && Kind[code] == kindSeated;
}

inline bool AnimCodes::IsEnterLeaveAnim(AnimCode code)
{
    return code == ANIM_JUMP || (code >= 450 && code <= 489);
}

// The code's name; empty for a nameless code.
String GetAnimName(AnimCode code);
