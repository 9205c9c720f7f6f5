#pragma once
// One value attached to a named object. Derived is the real engine class: it
// declares its class record and names its value in debug output with
// ValueLabel; its source file instantiates the field methods with
// `template class NiFieldObject<Derived, NiByValueExtraData>;`.

#include "engine/main/extradata/NiByValueExtraData.h"
#include "engine/main/stream/NiFieldObject.h"

#include <tuple>

template <class Derived, class T>
class NiValueExtraData : public NiFieldObject<Derived, NiByValueExtraData>
{
public:
    NiValueExtraData() = default;
    explicit NiValueExtraData(T value) : m_kValue(value) {}

    T GetValue() const { return m_kValue; }
    void SetValue(T value) { m_kValue = value; }

private:
    friend NiFieldObject<Derived, NiByValueExtraData>;
    static constexpr auto Fields()
    {
        return std::tuple{NiField(&NiValueExtraData::m_kValue, Derived::ValueLabel)};
    }

    T m_kValue{};
};
