#pragma once
// Turning a time into a value of a key array. The hinted forms are what
// interpolators call every frame: the hint is the index of the key the last
// search ended at, so steady playback moves on from there instead of
// searching from the start.

#include "engine/animation/keys/NiAnimationKey.h"

#include <cstdint>

// Plain evaluation: the default of the value type for no keys, the end values
// outside the key range, otherwise a search from key 0. The result is written
// to an object of the value type.
void EvaluateKeys(KeyValueType type, float time, NiAnimationKey* keys, KeyKind kind, uint32_t count,
                  uint8_t keySize, void* result);
// The hinted search; count is at least 1. Two keys of the same time make a
// segment of no length, which gives the later key's value.
void EvaluateKeysWithHint(KeyValueType type, float time, NiAnimationKey* keys, KeyKind kind,
                          uint32_t count, uint32_t& hint, uint8_t keySize, void* result);

float EvaluateFloatKeys(float time, NiAnimationKey* keys, KeyKind kind, uint32_t count,
                        uint8_t keySize);
float EvaluateFloatKeysWithHint(float time, NiAnimationKey* keys, KeyKind kind, uint32_t count,
                                uint32_t& hint, uint8_t keySize);
NiPoint3 EvaluatePoint3Keys(float time, NiAnimationKey* keys, KeyKind kind, uint32_t count,
                            uint8_t keySize);
NiPoint3 EvaluatePoint3KeysWithHint(float time, NiAnimationKey* keys, KeyKind kind, uint32_t count,
                                    uint32_t& hint, uint8_t keySize);
NiRotQuat EvaluateRotationKeys(float time, NiAnimationKey* keys, KeyKind kind, uint32_t count,
                               uint8_t keySize);
NiRotQuat EvaluateRotationKeysWithHint(float time, NiAnimationKey* keys, KeyKind kind,
                                       uint32_t count, uint32_t& hint, uint8_t keySize);
NiColorA EvaluateColorKeys(float time, NiAnimationKey* keys, KeyKind kind, uint32_t count,
                           uint8_t keySize);
NiColorA EvaluateColorKeysWithHint(float time, NiAnimationKey* keys, KeyKind kind, uint32_t count,
                                   uint32_t& hint, uint8_t keySize);
bool EvaluateBoolKeys(float time, NiAnimationKey* keys, KeyKind kind, uint32_t count,
                      uint8_t keySize);
bool EvaluateBoolKeysWithHint(float time, NiAnimationKey* keys, KeyKind kind, uint32_t count,
                              uint32_t& hint, uint8_t keySize);

// The index a key at this time would take: that of the first later key, or
// count. False when a key has exactly this time.
bool FindKeyInsertIndex(float time, const NiAnimationKey* keys, uint32_t count, uint8_t keySize,
                        uint32_t& index);
