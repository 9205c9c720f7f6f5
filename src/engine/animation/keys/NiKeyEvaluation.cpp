/*
 * Finds the keys around a time and blends them into a value, for arrays whose record type is known
 * just by value type, kind and stride. EvaluateKeys handles empty arrays and times outside the
 * range, then passes the rest to EvaluateKeysWithHint with a fresh hint of 0. That search picks a
 * segment and calls the Interpolate function of the pair's KeyTypeOps row. Key times must ascend,
 * as both the segment search and FindKeyInsertIndex scan forward and stop at the first key late
 * enough.
 */
#include "engine/animation/keys/NiKeyEvaluation.h"

#include "engine/animation/keys/EulerRotationKey.h"
#include "engine/animation/keys/KeyTypeOps.h"
#include "engine/animation/keys/KeyValueIO.h"

namespace {
float KeyTime(const NiAnimationKey* keys, uint32_t index, uint8_t keySize)
{
    return KeyTypeOps::KeyAt(keys, index, keySize)->m_fTime;
}

// Works for each kind of a value type because its records begin with NiValueKey<Value>; the stride
// skips whatever tangents or controls follow. The result must point to an object of exactly this
// Value.
template <class Value>
void CopyKeyValue(const NiAnimationKey* keys, uint32_t index, uint8_t keySize, void* result)
{
    *static_cast<Value*>(result) =
        static_cast<const NiValueKey<Value>*>(KeyTypeOps::KeyAt(keys, index, keySize))->m_kValue;
}

void KeyValueAt(KeyValueType type, const NiAnimationKey* keys, uint32_t index, uint8_t keySize,
                void* result)
{
    switch (type)
    {
    case KEY_FLOAT:
        return CopyKeyValue<float>(keys, index, keySize, result);
    case KEY_POINT3:
        return CopyKeyValue<NiPoint3>(keys, index, keySize, result);
    case KEY_ROTATION:
        return CopyKeyValue<NiRotQuat>(keys, index, keySize, result);
    case KEY_COLOR:
        return CopyKeyValue<NiColorA>(keys, index, keySize, result);
    case KEY_BOOL:
        return CopyKeyValue<bool>(keys, index, keySize, result);
    // A type without a case, such as 4, leaves the result unwritten.
    default:
        return;
    }
}

void DefaultValue(KeyValueType type, void* result)
{
    switch (type)
    {
    case KEY_FLOAT:
        *static_cast<float*>(result) = 0.0f;
        return;
    case KEY_POINT3:
        *static_cast<NiPoint3*>(result) = NiPoint3(0.0f, 0.0f, 0.0f);
        return;
    case KEY_ROTATION:
        *static_cast<NiRotQuat*>(result) = KeyValueIO::Default<NiRotQuat>();
        return;
    case KEY_COLOR:
        *static_cast<NiColorA*>(result) = KeyValueIO::Default<NiColorA>();
        return;
    case KEY_BOOL:
        *static_cast<bool*>(result) = false;
        return;
    default:
        return;
    }
}

bool IsEuler(KeyValueType type, KeyKind kind)
{
    return type == KEY_ROTATION && kind == KEY_EULER;
}
} // namespace

void EvaluateKeys(KeyValueType type, float time, NiAnimationKey* keys, KeyKind kind, uint32_t count,
                  uint8_t keySize, void* result)
{
    if (count == 0 || !keys)
    {
        DefaultValue(type, result);
        return;
    }
    // Comes before the time checks because an Euler channel is a record that evaluates itself, not
    // an array to be searched by key time.
    if (IsEuler(type, kind))
    {
        *static_cast<NiRotQuat*>(result) = static_cast<EulerRotationKey*>(keys)->Evaluate(time);
        return;
    }
    // The search below does not clamp at the front: with keys at 1 and 3, time 0 would give u =
    // -0.5 and extrapolate.
    if (time < KeyTime(keys, 0, keySize))
    {
        KeyValueAt(type, keys, 0, keySize, result);
        return;
    }
    if (time > KeyTime(keys, count - 1, keySize))
    {
        KeyValueAt(type, keys, count - 1, keySize, result);
        return;
    }
    uint32_t hint = 0;
    EvaluateKeysWithHint(type, time, keys, kind, count, hint, keySize, result);
}

void EvaluateKeysWithHint(KeyValueType type, float time, NiAnimationKey* keys, KeyKind kind,
                          uint32_t count, uint32_t& hint, uint8_t keySize, void* result)
{
    if (IsEuler(type, kind))
    {
        *static_cast<NiRotQuat*>(result) = static_cast<EulerRotationKey*>(keys)->Evaluate(time);
        return;
    }
    if (count == 1)
    {
        KeyValueAt(type, keys, 0, keySize, result);
        return;
    }
    // A hint beyond the array, or one whose key lies after the time, as when playback loops back,
    // restarts the search at key 0.
    if (hint >= count || time < KeyTime(keys, hint, keySize))
    {
        hint = 0;
    }
    uint32_t next = hint + 1;
    // Stops at the first key not earlier than the time. With keys at 0, 1, 2 and 3, hint 0 and
    // time 2.5, next ends at 3, so the hint becomes 2 and u is 0.5. A time of exactly 2 stops at
    // next = 2 and gives u = 1 on the segment before it.
    while (next < count && KeyTime(keys, next, keySize) < time)
    {
        ++next;
    }
    if (next >= count)
    {
        // Keeping the last key as the hint lets later calls past the end finish without a scan.
        hint = count - 1;
        KeyValueAt(type, keys, hint, keySize, result);
        return;
    }
    hint = next - 1;
    const float span = KeyTime(keys, next, keySize) - KeyTime(keys, hint, keySize);
    const KeyTypeOps::InterpolateFunction interpolate =
        KeyTypeOps::GetRow(type, kind).m_pfnInterpolate;
    // Tested before the division by span. A pair whose row has no Interpolate also takes the next
    // key's value.
    if (span == 0.0f || !interpolate)
    {
        KeyValueAt(type, keys, next, keySize, result);
        return;
    }
    const float u = (time - KeyTime(keys, hint, keySize)) / span;
    interpolate(u, KeyTypeOps::KeyAt(keys, hint, keySize), KeyTypeOps::KeyAt(keys, next, keySize),
                result);
}

bool FindKeyInsertIndex(float time, const NiAnimationKey* keys, uint32_t count, uint8_t keySize,
                        uint32_t& index)
{
    // The output index is the loop counter itself, so it is written on failure too. For times 0, 1
    // and 3, time 2 gives index 2, time 5 gives 3, and time 1 returns false with index 1. An empty
    // array gives index 0 and true.
    for (index = 0; index < count; ++index)
    {
        const float keyTime = KeyTime(keys, index, keySize);
        if (keyTime == time)
        {
            return false;
        }
        if (keyTime > time)
        {
            return true;
        }
    }
    return true;
}
