#pragma once
// The text forms of game-object variable values, as the object editor shows
// them and reads them back: numbers in the stream's default form (characters
// as their codes, bool as 1/0), components joined by ",". A reader starts
// from zero (a cPosition from (0, 0, -1)) and keeps that for every part the
// text does not give, so a bad text never leaves a value undefined.

#include "core/StringConvert.h"
#include "objects/variables/VariableTypes.h"

#include <string_view>
#include <type_traits>

WString ConvertToWString(const NiPoint3& value);
WString ConvertToWString(const NiColor& value);
WString ConvertToWString(const NiColorA& value);
WString ConvertToWString(const cPosition& value);

template <typename T> WString ConvertToWString(const T& value)
{
    if constexpr (std::is_same_v<T, String>)
    {
        return NarrowToWide(value);
    }
    else if constexpr (std::is_same_v<T, WString>)
    {
        return value;
    }
    else if constexpr (std::is_same_v<T, GameInt>)
    {
        return ToWString(value.value);
    }
    else if constexpr (std::is_enum_v<T>)
    {
        return ToWString(static_cast<std::underlying_type_t<T>>(value));
    }
    else
    {
        return ToWString(value);
    }
}

// Compound readers: components separated by any one non-blank character.
NiPoint3 ReadPointText(std::u16string_view text);
NiColor ReadColorText(std::u16string_view text);
NiColorA ReadColorAText(std::u16string_view text);
cPosition ReadPositionText(std::u16string_view text);
// A numeric bool: exactly 1 is true; anything else, the words too, false.
bool ReadBoolText(std::u16string_view text);

template <typename T> T FromWString(std::u16string_view text)
{
    if constexpr (std::is_same_v<T, NiPoint3>)
    {
        return ReadPointText(text);
    }
    else if constexpr (std::is_same_v<T, NiColor>)
    {
        return ReadColorText(text);
    }
    else if constexpr (std::is_same_v<T, NiColorA>)
    {
        return ReadColorAText(text);
    }
    else if constexpr (std::is_same_v<T, cPosition>)
    {
        return ReadPositionText(text);
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        return ReadBoolText(text);
    }
    else if constexpr (std::is_same_v<T, String>)
    {
        return WStringToString(text);
    }
    else if constexpr (std::is_same_v<T, WString>)
    {
        return WString(text);
    }
    else if constexpr (std::is_same_v<T, GameInt>)
    {
        return GameInt(StringTo<int32_t>(WStringToString(text)));
    }
    else if constexpr (std::is_enum_v<T>)
    {
        return static_cast<T>(StringTo<std::underlying_type_t<T>>(WStringToString(text)));
    }
    else
    {
        return StringTo<T>(WStringToString(text));
    }
}
