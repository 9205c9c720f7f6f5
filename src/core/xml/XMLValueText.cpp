/*
 * Converts typed values to the text between XML tags and back. Scalars go through AppendScalar and
 * ParseScalar, which pick a text form by type at compile time. Vectors go through AppendElement
 * and ParseVector, which pass each element through a 64-bit pattern and write its bytes as hex.
 * Both directions share the escape test, the hex helpers and the element width, so a change to one
 * side must be matched on the other or saved files stop reading back.
 */
#include "core/xml/XMLValueText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace xmltext {
namespace {
constexpr char kHexDigits[] = "0123456789abcdef";

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Bytes that would end a value's word or break its element.
bool NeedsEscape(unsigned char c)
{
    // The parameter must be unsigned: as a negative signed char, a byte from 0x80 up would pass
    // the first test and be escaped. As it stands, such bytes are written unchanged.
    return c <= 0x20 || c == 0x7f || c == '%' || c == '<' || c == '>';
}

// A hex digit as the files' decoder has always read it: below 'W' a decimal
// digit, otherwise a lower-case letter. Other characters give meaningless
// values, never a fault.
unsigned HexValue(char c)
{
    const unsigned code = static_cast<unsigned char>(c);
    return code < 'W' ? code - '0' : code - 'a' + 10;
}

unsigned char HexByte(const char* two)
{
    // Needs two readable characters. The mask and the cast cut off what a wrong digit adds beyond
    // its place.
    return static_cast<unsigned char>((HexValue(two[0]) << 4) | (HexValue(two[1]) & 0xF));
}

// Stricter than HexValue, so that an escape is recognised only in the form the writer produces;
// "%3C" with its capital stays plain text.
bool IsLowerHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

void AppendHexByte(String& out, unsigned char byte)
{
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xF];
}

// The number at the start of the text after white space and an optional "+".
template <typename N> N ParseNumber(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
    {
        ++i;
    }
    // std::from_chars accepts neither leading white space nor a plus sign, so both are stepped
    // over first.
    if (i < text.size() && text[i] == '+')
    {
        ++i;
    }
    N value{};
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    // A number out of range also gives 0 and is not clamped: "70000" read as int16_t is 0.
    return error == std::errc() ? value : N{};
}

template <typename N> void AppendNumber(String& out, N value)
{
    char buffer[64];
    // The result is not checked, as 64 characters hold any 64-bit integer with its sign.
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

template <typename T>
constexpr size_t kElementWidth = std::is_same_v<T, XMLInt> || std::is_same_v<T, XMLUInt>
                                     ? 4
                                     : sizeof(T);

// The value's bit pattern in the low bytes of a 64-bit number. AppendFloat also uses it to compare
// two floating-point values exactly.
template <typename T> uint64_t ElementBits(const T& value)
{
    if constexpr (std::is_same_v<T, XMLInt> || std::is_same_v<T, XMLUInt>)
    {
        return static_cast<uint32_t>(value.value);
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        return value ? 1 : 0;
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        return std::bit_cast<uint32_t>(value);
    }
    else if constexpr (std::is_same_v<T, double>)
    {
        return std::bit_cast<uint64_t>(value);
    }
    else
    {
        // Going through the unsigned type of the same width keeps the sign from spreading into the
        // upper bytes: -2 as int16_t becomes 0xfffe.
        return static_cast<std::make_unsigned_t<T>>(value);
    }
}

// The inverse of ElementBits; for bool any nonzero byte counts as true.
template <typename T> T ElementFromBits(uint64_t bits)
{
    if constexpr (std::is_same_v<T, XMLInt>)
    {
        return XMLInt{static_cast<int32_t>(static_cast<uint32_t>(bits))};
    }
    else if constexpr (std::is_same_v<T, XMLUInt>)
    {
        return XMLUInt{static_cast<uint32_t>(bits)};
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        return bits != 0;
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        return std::bit_cast<float>(static_cast<uint32_t>(bits));
    }
    else if constexpr (std::is_same_v<T, double>)
    {
        return std::bit_cast<double>(bits);
    }
    else
    {
        return static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
    }
}
// Six significant digits, as files have always held them, when that reads
// back as the same value; otherwise the shortest text that does, so that a
// saved park loads as it was.
template <typename F> void AppendFloat(String& out, F value)
{
    char buffer[64];
    char* const end = buffer + sizeof(buffer);
    std::to_chars_result result = std::to_chars(buffer, end, value, std::chars_format::general, 6);
    F back{};
    // Comparing bits instead of values also tells -0 from 0. For the float 1234567, six digits
    // give 1.23457e+06, which reads back as 1234570, so the longer form is needed.
    const bool exact = std::from_chars(buffer, result.ptr, back).ec == std::errc() &&
                       ElementBits(back) == ElementBits(value);
    // A NaN may read back with other bits, and more digits would not help, so its first text is
    // kept.
    if (!exact && !std::isnan(value))
    {
        result = std::to_chars(buffer, end, value, std::chars_format::general);
    }
    out.append(buffer, result.ptr);
}
} // namespace

std::string_view FirstWord(std::string_view text)
{
    size_t begin = 0;
    while (begin < text.size() && IsSpace(text[begin]))
    {
        ++begin;
    }
    size_t end = begin;
    while (end < text.size() && !IsSpace(text[end]))
    {
        ++end;
    }
    return text.substr(begin, end - begin);
}

// Adds to the end of out and never clears it, so callers can build a longer text piece by piece.
template <typename T> void AppendScalar(String& out, const T& value)
{
    if constexpr (std::is_same_v<T, String>)
    {
        for (char c : value)
        {
            if (NeedsEscape(static_cast<unsigned char>(c)))
            {
                out += '%';
                AppendHexByte(out, static_cast<unsigned char>(c));
            }
            else
            {
                out += c;
            }
        }
    }
    else if constexpr (std::is_same_v<T, WString>)
    {
        for (char16_t unit : value)
        {
            // Low byte first: the letter A, 0x0041, becomes "4100".
            AppendHexByte(out, static_cast<unsigned char>(unit & 0xFF));
            AppendHexByte(out, static_cast<unsigned char>(unit >> 8));
        }
    }
    else if constexpr (std::is_same_v<T, XMLInt> || std::is_same_v<T, XMLUInt>)
    {
        AppendNumber(out, value.value);
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        out += value ? '1' : '0';
    }
    else if constexpr (std::is_same_v<T, int8_t> || std::is_same_v<T, uint8_t>)
    {
        AppendNumber(out, static_cast<int>(value));
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        AppendFloat(out, value);
    }
    else
    {
        AppendNumber(out, value);
    }
}

// Replaces value in every case; text that cannot be read gives 0, false or an empty string instead
// of an error.
template <typename T> void ParseScalar(std::string_view text, T& value)
{
    if constexpr (std::is_same_v<T, String>)
    {
        const std::string_view word = FirstWord(text);
        value.clear();
        value.reserve(word.size());
        for (size_t i = 0; i < word.size(); ++i)
        {
            if (word[i] == '%' && i + 2 < word.size() && IsLowerHex(word[i + 1]) &&
                IsLowerHex(word[i + 2]))
            {
                const unsigned char byte = HexByte(&word[i + 1]);
                // Only bytes the writer would escape are decoded, so "%41" stays three characters.
                // A string that really holds "%20" was written as "%2520" and comes back intact,
                // because reading goes on after the decoded "%".
                if (NeedsEscape(byte))
                {
                    value += static_cast<char>(byte);
                    i += 2;
                    continue;
                }
            }
            value += word[i];
        }
    }
    else if constexpr (std::is_same_v<T, WString>)
    {
        const std::string_view word = FirstWord(text);
        value.clear();
        // Takes whole groups of four digits; one to three left over at the end are dropped.
        for (size_t i = 0; i + 4 <= word.size(); i += 4)
        {
            value += static_cast<char16_t>(HexByte(&word[i]) | (HexByte(&word[i + 2]) << 8));
        }
    }
    else if constexpr (std::is_same_v<T, XMLInt> || std::is_same_v<T, XMLUInt>)
    {
        value.value = ParseNumber<decltype(value.value)>(text);
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        // Only 1 is true, so "2" reads as false, unlike a bool inside a vector.
        value = ParseNumber<int>(text) == 1;
    }
    else if constexpr (std::is_same_v<T, int8_t> || std::is_same_v<T, uint8_t>)
    {
        const int number = ParseNumber<int>(text);
        // Parsed as int first and then checked against the narrow range: "300" for a uint8_t gives
        // 0, not the wrapped value 44.
        const bool fits =
            number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max();
        value = fits ? static_cast<T>(number) : T{};
    }
    else
    {
        value = ParseNumber<T>(text);
    }
}

template <typename T> void AppendElement(String& out, const T& value)
{
    const uint64_t bits = ElementBits(value);
    for (size_t i = 0; i < kElementWidth<T>; ++i)
    {
        // Shifting takes the lowest byte first whatever the byte order of the machine: the int32_t
        // 258 is 0x0102 and becomes "02010000".
        AppendHexByte(out, static_cast<unsigned char>(bits >> (8 * i)));
    }
}

template <typename T> void ParseVector(std::string_view text, std::vector<T>& values)
{
    // White space is not skipped here, so the text must start at the first digit, or every element
    // after it is read shifted.
    constexpr size_t digits = 2 * kElementWidth<T>;
    values.clear();
    values.reserve(text.size() / digits);
    // An incomplete last element is dropped: ten digits of int32_t text give one value, and the
    // last two are ignored.
    for (size_t at = 0; at + digits <= text.size(); at += digits)
    {
        uint64_t bits = 0;
        for (size_t i = 0; i < kElementWidth<T>; ++i)
        {
            // Widened before the shift, since bytes five to eight of a 64-bit element would be
            // shifted out of an int.
            bits |= uint64_t(HexByte(&text[at + 2 * i])) << (8 * i);
        }
        values.push_back(ElementFromBits<T>(bits));
    }
}

// The header only declares the templates, so each type in use must be instantiated here; one left
// out compiles at the caller but fails to link.
#define TOLVENAR_XML_SCALAR(T)                                                                     \
    template void AppendScalar<T>(String&, const T&);                                              \
    template void ParseScalar<T>(std::string_view, T&);
#define TOLVENAR_XML_VECTOR(T)                                                                     \
    TOLVENAR_XML_SCALAR(T)                                                                         \
    template void AppendElement<T>(String&, const T&);                                             \
    template void ParseVector<T>(std::string_view, std::vector<T>&);

// The two string types get the scalar pair only, since ElementBits has no fixed-width pattern for
// them.
TOLVENAR_XML_VECTOR(int32_t)
TOLVENAR_XML_VECTOR(int16_t)
TOLVENAR_XML_VECTOR(int8_t)
TOLVENAR_XML_VECTOR(float)
TOLVENAR_XML_VECTOR(double)
TOLVENAR_XML_SCALAR(String)
TOLVENAR_XML_SCALAR(WString)
TOLVENAR_XML_VECTOR(bool)
TOLVENAR_XML_VECTOR(uint32_t)
TOLVENAR_XML_VECTOR(uint16_t)
TOLVENAR_XML_VECTOR(uint8_t)
TOLVENAR_XML_VECTOR(XMLInt)
TOLVENAR_XML_VECTOR(XMLUInt)
TOLVENAR_XML_VECTOR(int64_t)
TOLVENAR_XML_VECTOR(uint64_t)
} // namespace xmltext
