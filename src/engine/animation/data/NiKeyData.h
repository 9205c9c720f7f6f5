#pragma once
// The data objects that own key channels: the stream form is each channel in
// turn, comparison is channel by channel. Copies share the object itself; a
// range copy is a new object holding the keys of a time span.
//
// Derived names its channels' value types (ChannelTypes), their labels in
// the debug listing (ChannelLabels) and whether loading computes the keys'
// derived values (FillsDerived).

#include "engine/animation/data/NiKeyChannel.h"
#include "engine/main/object/NiDebugText.h"
#include "engine/main/object/NiObject.h"

#include <array>
#include <cstddef>

template <class Derived, size_t N> class NiKeyData : public NiObject
{
public:
    static constexpr size_t ChannelCount = N;

    NiKeyChannel& GetChannel(size_t index) { return m_akChannels[index]; }
    const NiKeyChannel& GetChannel(size_t index) const { return m_akChannels[index]; }

    // The one channel of a single-channel object.
    uint32_t GetNumKeys() const requires(N == 1) { return m_akChannels[0].GetNumKeys(); }
    NiAnimationKey* GetKeys() const requires(N == 1) { return m_akChannels[0].GetKeys(); }
    KeyKind GetKeyKind() const requires(N == 1) { return m_akChannels[0].GetKeyKind(); }
    uint8_t GetKeySize() const requires(N == 1) { return m_akChannels[0].GetKeySize(); }
    void ReplaceKeys(NiAnimationKey* keys, uint32_t count, KeyKind kind) requires(N == 1)
    {
        m_akChannels[0].ReplaceKeys(keys, count, kind);
    }

    // A deep copy whose channels hold the keys of [begin, end], re-timed so
    // that begin becomes 0.
    NiRefPtr<Derived> CreateRangeCopy(float begin, float end) const
    {
        NiRefPtr<NiObject> copy = const_cast<NiKeyData*>(this)->CreateDeepCopy();
        Derived* data = NiDynamicCast<Derived>(copy);
        for (size_t i = 0; data && i < N; ++i)
        {
            data->m_akChannels[i].CutFrom(m_akChannels[i], begin, end);
        }
        return data;
    }
    // Keys at begin and end in every channel that has keys.
    void InsertRangeEnds(float begin, float end)
    {
        for (NiKeyChannel& channel : m_akChannels)
        {
            channel.InsertRangeEnds(begin, end);
        }
    }

    void LoadBinary(NiSceneStream& stream) override
    {
        NiObject::LoadBinary(stream);
        for (NiKeyChannel& channel : m_akChannels)
        {
            channel.Load(stream, Derived::FillsDerived);
        }
    }
    void SaveBinary(NiSceneStream& stream) override
    {
        NiObject::SaveBinary(stream);
        for (const NiKeyChannel& channel : m_akChannels)
        {
            channel.Save(stream);
        }
    }
    bool IsEqual(const NiObject* other) const override
    {
        const auto* data = NiDynamicCast<Derived>(const_cast<NiObject*>(other));
        if (!NiObject::IsEqual(other) || !data)
        {
            return false;
        }
        for (size_t i = 0; i < N; ++i)
        {
            if (!m_akChannels[i].IsEqual(data->m_akChannels[i]))
            {
                return false;
            }
        }
        return true;
    }
    void GetDebugStrings(NiDebugStrings& strings) const override
    {
        NiObject::GetDebugStrings(strings);
        strings.push_back(NiDebugClassHeader(GetClassName()));
        for (size_t i = 0; i < N; ++i)
        {
            m_akChannels[i].AddDebugString(strings, Derived::ChannelLabels[i]);
        }
    }

protected:
    NiKeyData()
    {
        for (size_t i = 0; i < N; ++i)
        {
            m_akChannels[i].SetValueType(Derived::ChannelTypes[i]);
        }
    }

    std::array<NiKeyChannel, N> m_akChannels;
};
