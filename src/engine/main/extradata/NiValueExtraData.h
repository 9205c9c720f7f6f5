#pragma once
// One value attached to a named object. Derived is the real engine class: it
// declares its class record and names its value in debug output with
// ValueLabel.

#include "engine/main/extradata/NiExtraData.h"
#include "engine/main/extradata/NiExtraDataValue.h"
#include "engine/main/object/NiDebugText.h"

template <class Derived, class T> class NiValueExtraData : public NiExtraData
{
public:
    NiValueExtraData() = default;
    explicit NiValueExtraData(T value) : m_kValue(value) {}

    T GetValue() const { return m_kValue; }
    void SetValue(T value) { m_kValue = value; }

    NiObject* CreateCopy(NiCloneContext& context) override
    {
        auto* copy = new Derived(m_kValue);
        CopyFieldsTo(copy, context);
        return copy;
    }

    void LoadBinary(NiSceneStream& stream) override
    {
        NiExtraData::LoadBinary(stream);
        m_kValue = ReadExtraDataValue<T>(stream);
    }

    void SaveBinary(NiSceneStream& stream) override
    {
        NiExtraData::SaveBinary(stream);
        WriteExtraDataValue<T>(stream, m_kValue);
    }

    // Only the values are compared, not the names.
    bool IsEqual(const NiObject* other) const override
    {
        const NiObject* base = other;
        const auto* extra = static_cast<const NiValueExtraData*>(
            NiDynamicCast<Derived>(const_cast<NiObject*>(base)));
        return extra && extra->m_kValue == m_kValue;
    }

    void GetDebugStrings(NiDebugStrings& strings) const override
    {
        NiExtraData::GetDebugStrings(strings);
        strings.push_back(NiDebugClassHeader(Derived::ms_kClassRecord.GetName()));
        strings.push_back(NiDebugString(Derived::ValueLabel, m_kValue));
    }

private:
    T m_kValue{};
};
