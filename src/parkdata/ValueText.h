#pragma once
// The data-file type names of the variable value types and the text forms of
// single values that the game writes into records, XML and messages.

#include "core/StringConvert.h"
#include "core/Strings.h"
#include "core/records/DataTypeName.h"
#include "engine/main/math/NiColor.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/variables/VariableTypes.h"

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace detail {
// The value types that a data file can declare by a name of their own.
template <typename T>
inline constexpr bool kHasDataFileName =
    std::is_same_v<T, int32_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, int8_t> ||
    std::is_same_v<T, uint32_t> || std::is_same_v<T, uint16_t> || std::is_same_v<T, uint8_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, String> ||
    std::is_same_v<T, WString> || std::is_same_v<T, bool>;
} // namespace detail

// The name under which the type table declares values of T; the engine's
// point and colours go by the names of their record forms. A type that no
// data file can declare answers its run-time type name, which no data file
// uses, so it never matches a declared type.
template <typename T> String GetDataTypeName()
{
    if constexpr (std::is_same_v<T, NiPoint3>)
    {
        return "vec3float";
    }
    else if constexpr (std::is_same_v<T, NiColorA>)
    {
        return "color4";
    }
    else if constexpr (std::is_same_v<T, NiColor>)
    {
        return "color3";
    }
    else if constexpr (detail::kHasDataFileName<T>)
    {
        return DataTypeName<T>();
    }
    else if constexpr (detail::IsVector<T>::value)
    {
        using Element = typename detail::IsVector<T>::Element;
        if constexpr (detail::kHasDataFileName<Element>)
        {
            return DataTypeName<T>();
        }
        else
        {
            return typeid(T).name();
        }
    }
    else
    {
        return typeid(T).name();
    }
}

// A point as its three coordinates in the stream's default notation, joined
// by ',' without spaces.
inline String ToString(const NiPoint3& point)
{
    return ToString(point.x) + "," + ToString(point.y) + "," + ToString(point.z);
}
