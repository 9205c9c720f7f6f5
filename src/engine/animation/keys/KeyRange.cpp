/*
 * Cuts key arrays to a time range and inserts keys at the ends of a range. Plain channels are
 * handled directly on their array. An Euler rotation channel is a single record whose real keys
 * sit in three float arrays, so the same plain helpers run once per axis and the record is kept
 * consistent around them.
 */
#include "engine/animation/keys/KeyRange.h"

#include "engine/animation/keys/EulerRotationKey.h"
#include "engine/animation/keys/KeyTypeOps.h"

namespace {
bool IsEulerChannel(KeyValueType type, KeyKind kind)
{
    return type == KEY_ROTATION && kind == KEY_EULER;
}

// Copies the keys from begin to end, both included, and shifts them so that begin becomes time 0.
// The scan relies on ascending times. Keys at 0, 1, 2 and 3 cut to 1..2 give first 1, last 3 and
// two copies at times 0 and 1. The caller owns the new array.
void CutPlainKeys(KeyValueType type, KeyKind kind, NiAnimationKey* keys, uint32_t count,
                  float begin, float end, NiAnimationKey*& cutKeys, uint32_t& cutCount)
{
    // Set before any return, so an empty source, a kind without a create function or a range
    // without keys all report no keys.
    cutKeys = nullptr;
    cutCount = 0;
    const KeyTypeOps::Row& row = KeyTypeOps::GetRow(type, kind);
    if (!keys || !row.m_pfnCreateArray)
    {
        return;
    }
    uint32_t first = 0;
    while (first < count && KeyTypeOps::KeyAt(keys, first, row.m_ucKeySize)->m_fTime < begin)
    {
        ++first;
    }
    uint32_t last = first;
    while (last < count && KeyTypeOps::KeyAt(keys, last, row.m_ucKeySize)->m_fTime <= end)
    {
        ++last;
    }
    if (last == first)
    {
        return;
    }
    cutCount = last - first;
    cutKeys = row.m_pfnCreateArray(cutCount);
    for (uint32_t i = 0; i < cutCount; ++i)
    {
        NiAnimationKey* copy = KeyTypeOps::KeyAt(cutKeys, i, row.m_ucKeySize);
        row.m_pfnCopyKey(copy, KeyTypeOps::KeyAt(keys, first + i, row.m_ucKeySize));
        copy->m_fTime -= begin;
    }
}

void InsertPlainRangeEnds(KeyValueType type, KeyKind kind, NiAnimationKey*& keys, uint32_t& count,
                          float begin, float end)
{
    const KeyTypeOps::Row& row = KeyTypeOps::GetRow(type, kind);
    // A single key already at the start is left alone, so a constant channel does not grow a
    // second key.
    if (!row.m_pfnInsertKey || (count == 1 && keys && keys->m_fTime == begin))
    {
        return;
    }
    row.m_pfnInsertKey(begin, keys, count);
    row.m_pfnInsertKey(end, keys, count);
}
} // namespace

void CutKeysToRange(KeyValueType type, KeyKind kind, NiAnimationKey* keys, uint32_t count,
                    float begin, float end, NiAnimationKey*& cutKeys, uint32_t& cutCount)
{
    if (!IsEulerChannel(type, kind))
    {
        CutPlainKeys(type, kind, keys, count, begin, end, cutKeys, cutCount);
        return;
    }
    cutKeys = nullptr;
    cutCount = 0;
    if (!keys || count == 0)
    {
        return;
    }
    const auto& source = *static_cast<EulerRotationKey*>(keys);
    uint32_t counts[EulerRotationKey::AxisCount] = {};
    NiAnimationKey* arrays[EulerRotationKey::AxisCount] = {};
    for (uint32_t axis = 0; axis < EulerRotationKey::AxisCount; ++axis)
    {
        CutPlainKeys(KEY_FLOAT, source.m_aeKind[axis], source.m_apkKeys[axis],
                     source.m_auiNumKeys[axis], begin, end, arrays[axis], counts[axis]);
    }
    // The record is an array of one, like the one InsertRangeEndKeys creates, and it exists even
    // when every axis came out empty. SetAxes takes over the cut arrays, so they are not freed
    // here.
    auto* cut = new EulerRotationKey[1];
    cut->SetAxes(counts, source.m_aeKind, arrays);
    cutKeys = cut;
    cutCount = 1;
}

void InsertRangeEndKeys(KeyValueType type, KeyKind kind, NiAnimationKey*& keys, uint32_t& count,
                        float begin, float end)
{
    if (!IsEulerChannel(type, kind))
    {
        InsertPlainRangeEnds(type, kind, keys, count, begin, end);
        return;
    }
    if (!keys || count == 0)
    {
        // An empty channel gets a record without axis keys; the loop below then inserts nothing
        // into it.
        keys = new EulerRotationKey[1];
        count = 1;
    }
    auto& record = *static_cast<EulerRotationKey*>(keys);
    for (uint32_t axis = 0; axis < EulerRotationKey::AxisCount; ++axis)
    {
        // An axis without keys stays empty and so keeps contributing angle 0.
        if (record.m_auiNumKeys[axis])
        {
            InsertPlainRangeEnds(KEY_FLOAT, record.m_aeKind[axis], record.m_apkKeys[axis],
                                 record.m_auiNumKeys[axis], begin, end);
            record.m_aucKeySize[axis] = KeyTypeOps::KeySize(KEY_FLOAT, record.m_aeKind[axis]);
        }
        // Inserting can shift key positions, so the old search hint no longer fits.
        record.m_auiLastIndex[axis] = 0;
    }
}
