/*
 * Owns, loads, saves, compares and cuts one array of keys whose concrete type is known only by
 * value type and kind. KeyTypeOps supplies the operations for that pair, so type, kind, count and
 * key size must always describe the current array. New arrays come in through AdoptKeys, with
 * Release before it when the old array is still owned.
 */
#include "engine/animation/data/NiKeyChannel.h"

#include "engine/animation/keys/KeyRange.h"
#include "engine/animation/keys/KeyTypeOps.h"
#include "engine/main/object/NiDebugText.h"
#include "engine/main/stream/NiSceneStream.h"

// Keys differ in size by type and kind, so the step is m_ucKeySize; plain indexing of the base
// pointer would miss the keys.
const NiAnimationKey* NiKeyChannel::KeyAt(uint32_t index) const
{
    return KeyTypeOps::KeyAt(m_pkKeys, index, m_ucKeySize);
}

void NiKeyChannel::Release()
{
    // Deletion goes by the type and kind the array was made with, so this must run before m_eKind
    // changes. Count and kind are left for AdoptKeys to set.
    KeyTypeOps::DeleteArray(m_eType, m_eKind, m_pkKeys);
    m_pkKeys = nullptr;
}

void NiKeyChannel::ReplaceKeys(NiAnimationKey* keys, uint32_t count, KeyKind kind)
{
    // Handing back the array already held must do nothing, or Release would delete the keys about
    // to be adopted.
    if (keys == m_pkKeys && count == m_uiNumKeys && kind == m_eKind)
    {
        return;
    }
    Release();
    AdoptKeys(keys, count, kind);
}

void NiKeyChannel::AdoptKeys(NiAnimationKey* keys, uint32_t count, KeyKind kind)
{
    if (keys && count)
    {
        m_pkKeys = keys;
        m_uiNumKeys = count;
        m_eKind = kind;
        m_ucKeySize = KeyTypeOps::KeySize(m_eType, kind);
        return;
    }
    m_pkKeys = nullptr;
    m_uiNumKeys = 0;
    m_eKind = KEY_NONE;
    m_ucKeySize = 0;
}

void NiKeyChannel::Load(NiSceneStream& stream, bool fillDerived, KeyKind kindOfOldFiles)
{
    const uint32_t count = stream.ReadU32();
    if (count == 0 || stream.IsDamaged())
    {
        return;
    }
    const uint32_t kind = kindOfOldFiles != KEY_NONE ? kindOfOldFiles : stream.ReadU32();
    NiAnimationKey* keys = KeyTypeOps::LoadArray(stream, m_eType, kind, count, fillDerived,
                                                 "key data names a key kind that has no keys");
    // A refused array leaves the channel's former keys in place.
    if (keys)
    {
        ReplaceKeys(keys, count, static_cast<KeyKind>(kind));
    }
}

void NiKeyChannel::Save(NiSceneStream& stream) const
{
    // The kind is written only when there are keys, as Load expects: an empty channel is just a
    // count of 0.
    stream.WriteU32(m_uiNumKeys);
    if (m_uiNumKeys)
    {
        stream.WriteU32(m_eKind);
        KeyTypeOps::GetRow(m_eType, m_eKind).m_pfnSaveArray(stream, m_pkKeys, m_uiNumKeys);
    }
}

bool NiKeyChannel::IsEqual(const NiKeyChannel& other) const
{
    // Equal kinds and sizes let one row and one step serve both arrays below.
    if (m_uiNumKeys != other.m_uiNumKeys || m_eKind != other.m_eKind ||
        m_ucKeySize != other.m_ucKeySize)
    {
        return false;
    }
    const KeyTypeOps::Row& row = KeyTypeOps::GetRow(m_eType, m_eKind);
    for (uint32_t i = 0; i < m_uiNumKeys; ++i)
    {
        if (!row.m_pfnIsEqual(KeyTypeOps::KeyAt(m_pkKeys, i, m_ucKeySize),
                              KeyTypeOps::KeyAt(other.m_pkKeys, i, m_ucKeySize)))
        {
            return false;
        }
    }
    return true;
}

void NiKeyChannel::AddDebugString(std::vector<std::string>& strings, const char* label) const
{
    strings.push_back(NiDebugString(label, m_uiNumKeys));
}

void NiKeyChannel::CutFrom(const NiKeyChannel& source, float begin, float end)
{
    if (!source.m_uiNumKeys)
    {
        return;
    }
    NiAnimationKey* keys = nullptr;
    uint32_t count = 0;
    CutKeysToRange(m_eType, source.m_eKind, source.m_pkKeys, source.m_uiNumKeys, begin, end, keys,
                   count);
    // A cut that leaves no keys empties this channel, whatever it held before.
    ReplaceKeys(keys, count, source.m_eKind);
}

void NiKeyChannel::InsertRangeEnds(float begin, float end)
{
    if (!m_uiNumKeys)
    {
        return;
    }
    // InsertKey releases the arrays it replaces itself.
    NiAnimationKey* keys = m_pkKeys;
    uint32_t count = m_uiNumKeys;
    InsertRangeEndKeys(m_eType, m_eKind, keys, count, begin, end);
    // ReplaceKeys would release m_pkKeys here, which the insertion may already have released.
    AdoptKeys(keys, count, m_eKind);
}
