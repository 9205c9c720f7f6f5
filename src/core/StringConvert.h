#pragma once
// Conversions between narrow text (Windows-1252), wide text (UTF-16) and values.

#include "core/Strings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

// Each byte becomes one character through Windows-1252.
WString NarrowToWide(std::string_view narrow);
WString ToWideString(std::string_view narrow);
// The same into the target, reusing its storage.
void AssignNarrowToWide(WString& target, std::string_view narrow);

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

// The decimal integer at the start of a narrow text after white space, as the
// stream extraction reads it: its sign and magnitude (held at 2^64 - 1);
// `found` is false when no digit follows.
struct LeadingInteger
{
    uint64_t magnitude = 0;
    bool negative = false;
    bool found = false;
};
LeadingInteger ReadLeadingInteger(std::string_view text);
// A floating-point number at the start of the text by the stream extraction; 0 without one.
double ReadLeadingDouble(std::string_view text);

// A value of T given as text, the way quest and option files give values: the
// number at the start of the text after white space, the rest ignored; 0 (false)
// when there is none. Signed integers are read in 32 bits (64 for int64_t) and
// held at the ends of that range; unsigned ones are read in 32 bits, a minus
// wrapping and a magnitude past 32 bits giving the largest value. Integers
// narrower than 32 bits then keep their low bits, so "300" is 44 as an uint8_t
// and "65" is 65 as an int8_t. A bool is false for 0 and true for any other
// number; narrow text is taken as it stands, wide text through Windows-1252.
template <typename T> T StringTo(std::string_view text)
{
    if constexpr (std::is_same_v<T, String>)
    {
        return String(text);
    }
    else if constexpr (std::is_same_v<T, WString>)
    {
        return NarrowToWide(text);
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        // Held at the ends of T's range, as the extraction into T holds it.
        const double value = ReadLeadingDouble(text);
        constexpr double kLargest = std::numeric_limits<T>::max();
        return static_cast<T>(std::clamp(value, -kLargest, kLargest));
    }
    else
    {
        static_assert(std::is_integral_v<T>, "StringTo reads numbers and text");
        const LeadingInteger read = ReadLeadingInteger(text);
        if constexpr (std::is_same_v<T, bool>)
        {
            return read.magnitude != 0;
        }
        else if constexpr (std::is_same_v<T, int64_t>)
        {
            constexpr uint64_t kMaxPositive = uint64_t(INT64_MAX);
            if (read.negative)
            {
                return read.magnitude > kMaxPositive ? INT64_MIN
                                                     : -static_cast<int64_t>(read.magnitude);
            }
            return static_cast<int64_t>(std::min(read.magnitude, kMaxPositive));
        }
        else if constexpr (std::is_signed_v<T>)
        {
            const int64_t wide =
                read.negative
                    ? -static_cast<int64_t>(std::min<uint64_t>(read.magnitude, uint64_t(1) << 31))
                    : static_cast<int64_t>(std::min<uint64_t>(read.magnitude, INT32_MAX));
            return static_cast<T>(static_cast<std::make_unsigned_t<T>>(wide));
        }
        else
        {
            uint32_t bits = UINT32_MAX;
            if (read.magnitude <= UINT32_MAX)
            {
                const uint32_t magnitude = static_cast<uint32_t>(read.magnitude);
                bits = read.negative ? 0u - magnitude : magnitude;
            }
            return static_cast<T>(bits);
        }
    }
}

// Cuts the first piece off the work text: the characters before the first
// separator, which goes with them. False, with an empty piece, once the work
// text is empty, so ",4,,6," gives "", "4", "", "6" and then false.
bool NextToken(WString& work, WString& piece, char16_t separator);

// One whole number of a location or settings text, read as StringTo reads it:
// FromString<uint8_t>, <uint16_t>, <int32_t> and <uint32_t> ("-1" gives 255,
// 65535, -1 and 4294967295; no number gives 0).
template <typename T> T FromString(const String& text)
{
    static_assert(std::is_integral_v<T> && sizeof(T) <= 4, "FromString reads whole numbers");
    return StringTo<T>(std::string_view(text.data(), text.size()));
}

// Appends the non-empty pieces of text between characters of delimiters.
void SplitString(std::u16string_view text, std::u16string_view delimiters, WStringList& list);

// Lower-cases A to Z only, as every comparison of names does.
String ToLowerAscii(std::string_view text);
WString ToLowerAscii(std::u16string_view text);
