#pragma once
// The interpolators of one key channel (rotation, point, float, colour and
// bool): a constant value used without keys, which also caches the last
// evaluated value, the shared key data and the key search's hint.
//
// Traits gives the stored value type (Stored), the update's output type
// (Output), the value type of the keys (Type), the invalid value, the
// validity test, the key evaluation, the value's stream form and the field
// labels of the debug listing.

#include "engine/animation/data/NiKeyChannel.h"
#include "engine/animation/interp/NiKeyBasedInterpolator.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiDebugText.h"
#include "engine/main/object/NiSameObjects.h"
#include "engine/main/stream/NiSceneStream.h"

template <class Derived, class Data, class Traits>
class NiSingleKeyInterpolator : public NiKeyBasedInterpolator
{
public:
    using Stored = typename Traits::Stored;
    using Output = typename Traits::Output;
    using NiInterpolator::Update;

    Data* GetData() const { return m_spData; }
    void SetData(Data* data)
    {
        m_spData = data;
        m_uiLastIdx = 0;
    }
    const Stored& GetPoseValue() const { return m_kValue; }
    // Drops the key data: the value holds at every time.
    void SetPoseValue(const Stored& value)
    {
        m_spData = nullptr;
        m_kValue = value;
    }

    bool Update(float time, NiObjectNET*, Output& value) override
    {
        if (time == m_fLastTime)
        {
            value = Traits::ToOutput(m_kValue);
            return Traits::IsValid(m_kValue);
        }
        if (m_spData && m_spData->GetNumKeys())
        {
            m_kValue = EvaluateKeyValue(time);
        }
        if (!Traits::IsValid(m_kValue))
        {
            return Traits::InvalidOutput(value);
        }
        value = Traits::ToOutput(m_kValue);
        m_fLastTime = time;
        return true;
    }

    uint16_t GetKeyChannelCount() const override { return 1; }
    uint32_t GetKeyContent(uint16_t) const override { return Traits::Type; }
    bool GetChannelPosed(uint16_t) const override { return !m_spData && Traits::IsValid(m_kValue); }

    void Collapse() override
    {
        if (!m_spData)
        {
            return;
        }
        const NiKeyChannel& keys = m_spData->GetChannel(0);
        typename Traits::KeyValue single{};
        if (keys.GetNumKeys() == 0)
        {
            m_kValue = Traits::Invalid();
        }
        else if (keys.GetSingleValue(single))
        {
            m_kValue = Stored(single);
        }
        else
        {
            return;
        }
        m_spData = nullptr;
    }
    void GuaranteeTimeRange(float start, float end) override
    {
        if (m_spData)
        {
            m_spData->InsertRangeEnds(start, end);
        }
    }
    NiRefPtr<NiInterpolator> GetSequenceInterpolator(float start, float end) override
    {
        return GetSequenceCopyWithData(start, end, m_spData.Get(),
                                       &NiSingleKeyInterpolator::SetData);
    }

    NiObject* CreateCopy(NiCloneContext& context) override
    {
        auto* copy = new Derived;
        CopyFieldsTo(copy, context);
        return copy;
    }
    void LoadBinary(NiSceneStream& stream) override
    {
        NiKeyBasedInterpolator::LoadBinary(stream);
        Traits::Read(stream, m_kValue);
        m_spData = stream.ReadLinkNowAs<Data>();
    }
    void SaveBinary(NiSceneStream& stream) override
    {
        NiKeyBasedInterpolator::SaveBinary(stream);
        Traits::Write(stream, m_kValue);
        stream.WriteLinkId(m_spData);
    }
    bool RegisterForStream(NiSceneStream& stream) override
    {
        if (!NiKeyBasedInterpolator::RegisterForStream(stream))
        {
            return false;
        }
        if (m_spData)
        {
            m_spData->RegisterForStream(stream);
        }
        return true;
    }
    bool IsEqual(const NiObject* other) const override
    {
        const auto* typed = NiDynamicCast<Derived>(const_cast<NiObject*>(other));
        return NiKeyBasedInterpolator::IsEqual(other) && typed &&
               Traits::Same(m_kValue, typed->m_kValue) && NiSameObject(m_spData, typed->m_spData);
    }
    void GetDebugStrings(NiDebugStrings& strings) const override
    {
        NiKeyBasedInterpolator::GetDebugStrings(strings);
        strings.push_back(NiDebugClassHeader(Derived::ms_kClassRecord.GetName()));
        strings.push_back(Traits::DebugValue(m_kValue));
        strings.push_back(NiDebugString(Traits::DataLabel, static_cast<const void*>(m_spData)));
    }

protected:
    NiSingleKeyInterpolator() : m_kValue(Traits::Invalid()) {}
    explicit NiSingleKeyInterpolator(Data* data) : NiSingleKeyInterpolator() { m_spData = data; }
    explicit NiSingleKeyInterpolator(const Stored& value) : m_kValue(value) {}

    // The keys' value at a new time; the bool timeline looks further.
    virtual Stored EvaluateKeyValue(float time)
    {
        const NiKeyChannel& keys = m_spData->GetChannel(0);
        return Stored(Traits::Evaluate(time, keys.GetKeys(), keys.GetKeyKind(), keys.GetNumKeys(),
                                       m_uiLastIdx, keys.GetKeySize()));
    }
    const NiKeyChannel* GetChannel(uint16_t) const override
    {
        return m_spData ? &m_spData->GetChannel(0) : nullptr;
    }
    void CopyFieldsTo(Derived* destination, NiCloneContext& context) const
    {
        NiObject::CopyFieldsTo(destination, context);
        destination->m_kValue = m_kValue;
        destination->m_spData = m_spData;
        destination->m_uiLastIdx = m_uiLastIdx;
    }

    Stored m_kValue;
    NiRefPtr<Data> m_spData;
    uint32_t m_uiLastIdx = 0;
};
