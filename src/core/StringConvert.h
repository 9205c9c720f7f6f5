#pragma once
// Conversions between narrow text (Windows-1252), wide text (UTF-16) and values.

#include "core/Strings.h"

#include <cstdint>
#include <string_view>
#include <type_traits>

// Each byte becomes one character through Windows-1252.
WString NarrowToWide(std::string_view narrow);
WString ToWideString(std::string_view narrow);

// Each character becomes one byte: the Windows-1252 byte where the character
// has one, otherwise its low eight bits.
String WideToNarrow(std::u16string_view wide);
String WStringToString(std::u16string_view wide);
void AssignWideToNarrow(String& target, std::u16string_view wide);

// A value in the stream's default form: decimal integers, bool as "1"/"0",
// floating point with six significant digits in the shorter of fixed and
// exponent notation.
template <typename T> String ToString(T value)
{
    OStringStream out;
    if constexpr (std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char>)
    {
        out << static_cast<int>(value);
    }
    else
    {
        out << value;
    }
    return out.str();
}

inline String IntToString(int value)
{
    return ToString(value);
}

template <typename T> WString ToWString(T value)
{
    if constexpr (std::is_convertible_v<T, std::u16string_view>)
    {
        return WString(std::u16string_view(value));
    }
    else
    {
        return NarrowToWide(ToString(value));
    }
}

inline WString FloatToWString(float value)
{
    return ToWString(value);
}

// The number at the start of the text after white space; 0 when there is none.
uint32_t StringToULong(std::u16string_view text);
// "1" is true and "0" false, after white space; false when there is no number.
bool StringToBool(std::string_view text);

// Appends the non-empty pieces of text between characters of delimiters.
void SplitString(std::u16string_view text, std::u16string_view delimiters, WStringList& list);

// Lower-cases A to Z only, as every comparison of names does.
String ToLowerAscii(std::string_view text);
WString ToLowerAscii(std::u16string_view text);
