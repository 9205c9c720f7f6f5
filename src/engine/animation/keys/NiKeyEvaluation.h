#pragma once
// Turning a time into a value of a key array. The hinted forms are what
// interpolators call every frame: the hint is the index of the key the last
// search ended at, so steady playback moves on from there instead of
// searching from the start.

#include "engine/animation/keys/KeyValueIO.h"
#include "engine/animation/keys/NiAnimationKey.h"

#include <cstdint>

// The value type of keys that hold values of type Value.
template <class Value> constexpr KeyValueType KeyValueTypeOf = KEY_FLOAT;
template <> inline constexpr KeyValueType KeyValueTypeOf<NiPoint3> = KEY_POINT3;
template <> inline constexpr KeyValueType KeyValueTypeOf<NiRotQuat> = KEY_ROTATION;
template <> inline constexpr KeyValueType KeyValueTypeOf<NiColorA> = KEY_COLOR;
template <> inline constexpr KeyValueType KeyValueTypeOf<bool> = KEY_BOOL;

// Plain evaluation: the default of the value type for no keys, the end values
// outside the key range, otherwise a search from key 0. The result is written
// to an object of the value type.
void EvaluateKeys(KeyValueType type, float time, NiAnimationKey* keys, KeyKind kind, uint32_t count,
                  uint8_t keySize, void* result);
// The hinted search; count is at least 1. Two keys of the same time make a
// segment of no length, which gives the later key's value.
void EvaluateKeysWithHint(KeyValueType type, float time, NiAnimationKey* keys, KeyKind kind,
                          uint32_t count, uint32_t& hint, uint8_t keySize, void* result);

// The same, for a result of the value type of the keys.
template <class Value>
Value EvaluateKeys(float time, NiAnimationKey* keys, KeyKind kind, uint32_t count, uint8_t keySize)
{
    Value result{};
    EvaluateKeys(KeyValueTypeOf<Value>, time, keys, kind, count, keySize, &result);
    return result;
}
template <class Value>
Value EvaluateKeysWithHint(float time, NiAnimationKey* keys, KeyKind kind, uint32_t count,
                           uint32_t& hint, uint8_t keySize)
{
    Value result = KeyValueIO::Default<Value>();
    EvaluateKeysWithHint(KeyValueTypeOf<Value>, time, keys, kind, count, hint, keySize, &result);
    return result;
}

// The index a key at this time would take: that of the first later key, or
// count. False when a key has exactly this time.
bool FindKeyInsertIndex(float time, const NiAnimationKey* keys, uint32_t count, uint8_t keySize,
                        uint32_t& index);
