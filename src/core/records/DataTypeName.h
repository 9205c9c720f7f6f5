#pragma once
// The type name under which a value type is declared in the data type table,
// and the datatype keyword that quest files give for it.

#include "core/Strings.h"
#include "core/records/RecordValue.h"

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace detail {
template <typename T> struct IsVector : std::false_type
{
};

template <typename E, typename A> struct IsVector<std::vector<E, A>> : std::true_type
{
    using Element = E;
};
} // namespace detail

// The data type name and stored texts of a value type that a later layer
// defines (core cannot name it). A specialisation gives
//   static String Name();
//   static void AppendTexts(const T& value, StringList& texts);
template <typename T> struct DataValueForm;

template <typename T>
concept HasDataValueForm = requires(const T& value, StringList& texts)
{
    {
        DataValueForm<T>::Name()
        } -> std::convertible_to<String>;
    DataValueForm<T>::AppendTexts(value, texts);
};

template <typename T> String DataTypeName()
{
    // The 64-bit names are fixed texts of their own that the files use.
    if constexpr (std::is_same_v<T, std::vector<int64_t>>)
    {
        return "class STDvector<__int64>";
    }
    else if constexpr (std::is_same_v<T, int64_t>)
    {
        return "__int64";
    }
    else if constexpr (detail::IsVector<T>::value)
    {
        using Element = typename detail::IsVector<T>::Element;
        if constexpr (HasDataValueForm<Element>)
        {
            // Lower case and without blanks, as the type table holds its names; none
            // of the names a record copies.
            return "stdvector<" + DataValueForm<Element>::Name() + ">";
        }
        else
        {
            return DataTypeName<Element>() + "_vector";
        }
    }
    else if constexpr (std::is_same_v<T, String>)
    {
        return "string";
    }
    else if constexpr (std::is_same_v<T, WString>)
    {
        return "wstring";
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        return "bool";
    }
    else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, signed char>)
    {
        return "char";
    }
    else if constexpr (std::is_same_v<T, unsigned char>)
    {
        return "uchar";
    }
    else if constexpr (std::is_same_v<T, int16_t>)
    {
        return "short";
    }
    else if constexpr (std::is_same_v<T, uint16_t>)
    {
        return "ushort";
    }
    else if constexpr (std::is_same_v<T, int32_t>)
    {
        return "long";
    }
    else if constexpr (std::is_same_v<T, uint32_t>)
    {
        return "ulong";
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        return "float";
    }
    else if constexpr (std::is_same_v<T, double>)
    {
        return "double";
    }
    else if constexpr (std::is_same_v<T, RecordPoint3>)
    {
        return "vec3float";
    }
    else if constexpr (std::is_same_v<T, RecordColor>)
    {
        return "color3";
    }
    else if constexpr (std::is_same_v<T, RecordColorA>)
    {
        return "color4";
    }
    else if constexpr (HasDataValueForm<T>)
    {
        return DataValueForm<T>::Name();
    }
    else
    {
        static_assert(!sizeof(T), "no data type name for this value type");
    }
}
