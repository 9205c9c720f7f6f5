#pragma once
// One owned key array of a data object with its count, kind and key size,
// and the stream form every data object shares: the count, then (when not 0)
// the kind and the keys.

#include "engine/animation/keys/KeyValueIO.h"
#include "engine/animation/keys/NiAnimationKey.h"

#include <cstdint>
#include <string>
#include <vector>

class NiSceneStream;

class NiKeyChannel
{
public:
    NiKeyChannel() = default;
    explicit NiKeyChannel(KeyValueType type) : m_eType(type) {}
    ~NiKeyChannel() { Release(); }
    NiKeyChannel(const NiKeyChannel&) = delete;
    NiKeyChannel& operator=(const NiKeyChannel&) = delete;

    KeyValueType GetValueType() const { return m_eType; }
    // Only for a channel that holds no keys yet.
    void SetValueType(KeyValueType type) { m_eType = type; }
    uint32_t GetNumKeys() const { return m_uiNumKeys; }
    NiAnimationKey* GetKeys() const { return m_pkKeys; }
    KeyKind GetKeyKind() const { return m_eKind; }
    uint8_t GetKeySize() const { return m_ucKeySize; }

    // Takes the array (releasing the current one); a null array or a count
    // of 0 empties the channel.
    void ReplaceKeys(NiAnimationKey* keys, uint32_t count, KeyKind kind);
    // As ReplaceKeys, but the current array has already passed to another
    // owner and is not released.
    void AdoptKeys(NiAnimationKey* keys, uint32_t count, KeyKind kind);

    // A count of 0 reads nothing more and leaves the channel as it was.
    // kindOfOldFiles, when not KEY_NONE, is the kind of files that store
    // none. A kind without keys of this value type, or keys past the end of
    // the stream, refuse the load.
    void Load(NiSceneStream& stream, bool fillDerived, KeyKind kindOfOldFiles = KEY_NONE);
    void Save(NiSceneStream& stream) const;
    bool IsEqual(const NiKeyChannel& other) const;
    void AddDebugString(std::vector<std::string>& strings, const char* label) const;

    // This channel becomes the source's keys in [begin, end], re-timed to
    // begin; an empty source leaves this channel as it is.
    void CutFrom(const NiKeyChannel& source, float begin, float end);
    void InsertRangeEnds(float begin, float end);

    // True, with the value, when the keys can give only that one value: a
    // single key (an Euler record excepted), or Linear or Step keys that
    // all equal the first.
    template <class Value> bool GetSingleValue(Value& value) const
    {
        if (m_uiNumKeys == 0 || m_eKind == KEY_EULER)
        {
            return false;
        }
        const auto* first = static_cast<const NiValueKey<Value>*>(m_pkKeys);
        if (m_uiNumKeys > 1 && m_eKind != KEY_LINEAR && m_eKind != KEY_STEP)
        {
            return false;
        }
        for (uint32_t i = 1; i < m_uiNumKeys; ++i)
        {
            const auto* key = static_cast<const NiValueKey<Value>*>(KeyAt(i));
            if (!KeyValueIO::Same(key->m_kValue, first->m_kValue))
            {
                return false;
            }
        }
        value = first->m_kValue;
        return true;
    }

private:
    const NiAnimationKey* KeyAt(uint32_t index) const;
    void Release();

    KeyValueType m_eType = KEY_FLOAT;
    uint32_t m_uiNumKeys = 0;
    NiAnimationKey* m_pkKeys = nullptr;
    KeyKind m_eKind = KEY_NONE;
    uint8_t m_ucKeySize = 0;
};
