#pragma once
// A list of values attached to a named object. Derived is the real engine
// class: it declares its class record and names its values in debug output
// with ValueLabel ("<label>[<index>]").

#include "engine/main/extradata/NiExtraData.h"
#include "engine/main/extradata/NiExtraDataValue.h"
#include "engine/main/object/NiDebugText.h"

#include <cstdint>
#include <string>
#include <vector>

template <class Derived, class T> class NiArrayExtraData : public NiExtraData
{
public:
    NiArrayExtraData() = default;
    NiArrayExtraData(uint32_t count, const T* values) { SetArray(count, values); }

    uint32_t GetSize() const { return static_cast<uint32_t>(m_kValues.size()); }
    const T* GetArray() const { return m_kValues.empty() ? nullptr : m_kValues.data(); }

    // An empty list when the count is 0 or the values are null.
    void SetArray(uint32_t count, const T* values)
    {
        if (count > 0 && values)
        {
            m_kValues.assign(values, values + count);
        }
        else
        {
            m_kValues.clear();
        }
    }

    // 0 for an index out of range.
    T GetValue(uint32_t index) const { return index < GetSize() ? m_kValues[index] : T{}; }

    // False for an index out of range.
    bool SetValue(uint32_t index, T value)
    {
        if (index >= GetSize())
        {
            return false;
        }
        m_kValues[index] = value;
        return true;
    }

    NiObject* CreateCopy(NiCloneContext& context) override
    {
        auto* copy = new Derived;
        CopyFieldsTo(copy, context);
        copy->SetArray(GetSize(), GetArray());
        return copy;
    }

    void LoadBinary(NiSceneStream& stream) override
    {
        NiExtraData::LoadBinary(stream);
        const uint32_t count = stream.ReadU32();
        // Grows as values arrive, so a count from a damaged file reserves
        // nothing absurd.
        m_kValues.clear();
        for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
        {
            m_kValues.push_back(ReadExtraDataValue<T>(stream));
        }
        if (stream.IsDamaged())
        {
            m_kValues.clear();
        }
    }

    void SaveBinary(NiSceneStream& stream) override
    {
        NiExtraData::SaveBinary(stream);
        stream.WriteU32(GetSize());
        for (T value : m_kValues)
        {
            WriteExtraDataValue<T>(stream, value);
        }
    }

    bool IsEqual(const NiObject* other) const override
    {
        const NiObject* base = other;
        const auto* extra = static_cast<const NiArrayExtraData*>(
            NiDynamicCast<Derived>(const_cast<NiObject*>(base)));
        return extra && extra->m_kValues == m_kValues;
    }

    void GetDebugStrings(NiDebugStrings& strings) const override
    {
        NiExtraData::GetDebugStrings(strings);
        strings.push_back(NiDebugClassHeader(Derived::ms_kClassRecord.GetName()));
        strings.push_back(NiDebugString("m_uiSize", GetSize()));
        for (uint32_t i = 0; i < GetSize(); ++i)
        {
            const std::string label = NiDebugFormat("%s[%u]", Derived::ValueLabel, i);
            strings.push_back(NiDebugString(label.c_str(), m_kValues[i]));
        }
    }

private:
    std::vector<T> m_kValues;
};
