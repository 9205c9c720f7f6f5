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
#include "engine/animation/interp/NiKeyDataField.h"
#include "engine/main/stream/NiFieldObject.h"

#include <tuple>

template <class Derived, class Data, class Traits>
class NiSingleKeyInterpolator : public NiFieldObject<Derived, NiKeyBasedInterpolator>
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
        if (time == this->m_fLastTime)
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
        this->m_fLastTime = time;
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
        return this->GetSequenceCopyWithData(start, end, m_spData.Get(),
                                             &NiSingleKeyInterpolator::SetData);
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

    Stored m_kValue;
    NiRefPtr<Data> m_spData;
    uint32_t m_uiLastIdx = 0;

private:
    friend NiFieldObject<Derived, NiKeyBasedInterpolator>;
    static constexpr auto Fields()
    {
        using Self = NiSingleKeyInterpolator;
        return std::tuple{
            NiTraitsField<Traits>(&Self::m_kValue),
            NiKeyDataField(&Self::m_spData, Traits::DataLabel),
            // The key search's hint goes with a copy.
            NiField(&Self::m_uiLastIdx, nullptr).CopyOnly(),
        };
    }
};
