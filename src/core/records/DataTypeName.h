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

// The names of the plain value types; null for any other type.
template <typename T> inline constexpr const char* kPlainTypeName = nullptr;
template <> inline constexpr const char* kPlainTypeName<String> = "string";
template <> inline constexpr const char* kPlainTypeName<WString> = "wstring";
template <> inline constexpr const char* kPlainTypeName<bool> = "bool";
template <> inline constexpr const char* kPlainTypeName<char> = "char";
template <> inline constexpr const char* kPlainTypeName<signed char> = "char";
template <> inline constexpr const char* kPlainTypeName<unsigned char> = "uchar";
template <> inline constexpr const char* kPlainTypeName<int16_t> = "short";
template <> inline constexpr const char* kPlainTypeName<uint16_t> = "ushort";
template <> inline constexpr const char* kPlainTypeName<int32_t> = "long";
template <> inline constexpr const char* kPlainTypeName<uint32_t> = "ulong";
template <> inline constexpr const char* kPlainTypeName<float> = "float";
template <> inline constexpr const char* kPlainTypeName<double> = "double";
template <> inline constexpr const char* kPlainTypeName<RecordPoint3> = "vec3float";
template <> inline constexpr const char* kPlainTypeName<RecordColor> = "color3";
template <> inline constexpr const char* kPlainTypeName<RecordColorA> = "color4";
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
    else if constexpr (detail::kPlainTypeName<T> != nullptr)
    {
        return detail::kPlainTypeName<T>;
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
