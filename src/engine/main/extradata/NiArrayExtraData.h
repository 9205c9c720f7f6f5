#pragma once
// A list of values attached to a named object. Derived is the real engine
// class: it declares its class record and names its values in debug output
// with ValueLabel ("<label>[<index>]"); its source file instantiates the field
// methods with `template class NiFieldObject<Derived, NiByValueExtraData>;`.

#include "engine/main/extradata/NiByValueExtraData.h"
#include "engine/main/object/NiDebugText.h"
#include "engine/main/stream/NiFieldObject.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

template <class Derived, class T>
class NiArrayExtraData : public NiFieldObject<Derived, NiByValueExtraData>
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

private:
    friend NiFieldObject<Derived, NiByValueExtraData>;
    static constexpr auto Fields()
    {
        return std::tuple{NiVectorField(&NiArrayExtraData::m_kValues, ValueLine, "m_uiSize")};
    }
    static std::string ValueLine(uint32_t index, const T& value)
    {
        return NiDebugString(NiDebugFormat("%s[%u]", Derived::ValueLabel, index).c_str(), value);
    }

    std::vector<T> m_kValues;
};
