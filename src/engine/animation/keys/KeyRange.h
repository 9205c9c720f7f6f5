#pragma once
// Cutting a key array to a time range, as the data objects do to build a
// sub-sequence.

#include "engine/animation/keys/NiAnimationKey.h"

#include <cstdint>

// Copies of the keys with begin <= time <= end, their times made relative to
// begin; no array and count 0 when none lies in the range. An Euler channel
// gives one new record whose axes are cut the same way.
void CutKeysToRange(KeyValueType type, KeyKind kind, NiAnimationKey* keys, uint32_t count,
                    float begin, float end, NiAnimationKey*& cutKeys, uint32_t& cutCount);

// Adds keys at begin and at end (where none is yet) so that a cut keeps the
// values at the range's ends. A single key at begin is left alone.
void InsertRangeEndKeys(KeyValueType type, KeyKind kind, NiAnimationKey*& keys, uint32_t& count,
                        float begin, float end);
