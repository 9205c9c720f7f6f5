/*
 * Converts text one character to one byte and back through a single Windows-1252 table, and reads
 * numbers, flags and pieces out of text. Wide text is narrowed before a number is parsed from it.
 * The stream readers and the hand-written integer reader treat values out of range differently, so
 * they are not interchangeable.
 */
#include "core/StringConvert.h"

#include <algorithm>
#include <cctype>

namespace {
// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves
// undefined map to the control character of the same value, as Windows does.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t ByteToChar(unsigned char byte)
{
    return (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : byte;
}

char CharToByte(char16_t c)
{
    // Characters 0x80 to 0x9F are looked up as well, since the table holds five of them as
    // themselves. 0x20AC is found at index 0 and gives byte 0x80; 0x0416 is not found and falls
    // through to 0x16.
    if (c >= 0x100 || (c >= 0x80 && c < 0xA0))
    {
        const auto* found = std::find(std::begin(kHighControls), std::end(kHighControls), c);
        if (found != std::end(kHighControls))
        {
            return static_cast<char>(0x80 + (found - std::begin(kHighControls)));
        }
    }
    return static_cast<char>(c & 0xFF);
}

template <typename Char>
std::basic_string<Char, std::char_traits<Char>, StrAllocator<Char>>
LowerAscii(std::basic_string_view<Char> text)
{
    std::basic_string<Char, std::char_traits<Char>, StrAllocator<Char>> lower(text);
    for (auto& c : lower)
    {
        if (c >= 'A' && c <= 'Z')
        {
            c = static_cast<Char>(c - 'A' + 'a');
        }
    }
    return lower;
}
} // namespace

WString NarrowToWide(std::string_view narrow)
{
    WString wide;
    AssignNarrowToWide(wide, narrow);
    return wide;
}

void AssignNarrowToWide(WString& target, std::string_view narrow)
{
    target.resize(narrow.size());
    std::transform(narrow.begin(), narrow.end(), target.begin(),
                   [](char c) { return ByteToChar(static_cast<unsigned char>(c)); });
}

WString ToWideString(std::string_view narrow)
{
    return NarrowToWide(narrow);
}

String WideToNarrow(std::u16string_view wide)
{
    String narrow(wide.size(), '\0');
    std::transform(wide.begin(), wide.end(), narrow.begin(), CharToByte);
    return narrow;
}

String WStringToString(std::u16string_view wide)
{
    return WideToNarrow(wide);
}

void AssignWideToNarrow(String& target, std::u16string_view wide)
{
    target = WideToNarrow(wide);
}

uint32_t StringToULong(std::u16string_view text)
{
    s2vstream in(WideToNarrow(text));
    uint32_t value = 0;
    in >> value;
    // A number too large also sets fail, so "4294967296" gives 0 here, while StringTo<uint32_t>
    // gives 4294967295 for it.
    return in.fail() ? 0 : value;
}

LeadingInteger ReadLeadingInteger(std::string_view text)
{
    LeadingInteger read;
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
    {
        ++at;
    }
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
    {
        read.negative = text[at] == '-';
        ++at;
    }
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    {
        const uint64_t digit = static_cast<uint64_t>(text[at] - '0');
        // The test comes before the multiplication so that nothing wraps. After
        // 1844674407370955161 a digit 5 still fits exactly, while a 6 gives UINT64_MAX; from there
        // each further digit keeps it at that value.
        read.magnitude =
            read.magnitude > (UINT64_MAX - digit) / 10 ? UINT64_MAX : read.magnitude * 10 + digit;
        read.found = true;
    }
    if (!read.found)
    {
        // A sign without a digit is no number, so "-x" leaves the same result as empty text.
        read.negative = false;
    }
    return read;
}

double ReadLeadingDouble(std::string_view text)
{
    s2vstream in{String(text)};
    double value = 0.0;
    in >> value;
    // No fail check is needed: a failed extraction stores 0, and an overflow stores the largest
    // double of that sign.
    return value;
}

bool StringToBool(std::string_view text)
{
    s2vstream in{String(text)};
    bool value = false;
    in >> value;
    // Extraction into a bool takes only 0 and 1. For "2" it stores true but sets fail, so the
    // result is false, unlike StringTo<bool>.
    return !in.fail() && value;
}

void SplitString(std::u16string_view text, std::u16string_view delimiters, WStringList& list)
{
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = text.find_first_of(delimiters, start);
        if (end == std::u16string_view::npos)
        {
            end = text.size();
        }
        if (end > start)
        {
            list.emplace_back(text.substr(start, end - start));
        }
        // When no delimiter was left, end is the text's size, so this steps past it and ends the
        // loop. "a;;b;" split at ";" adds "a" and "b".
        start = end + 1;
    }
}

String ToLowerAscii(std::string_view text)
{
    return LowerAscii(text);
}

WString ToLowerAscii(std::u16string_view text)
{
    return LowerAscii(text);
}

bool NextToken(WString& work, WString& piece, char16_t separator)
{
    if (work.empty())
    {
        piece.clear();
        return false;
    }
    const size_t found = work.find(separator);
    if (found == WString::npos)
    {
        piece = std::move(work);
        // A moved-from string has no guaranteed content; the next call relies on work being empty
        // to return false.
        work.clear();
        return true;
    }
    piece.assign(work, 0, found);
    work.erase(0, found + 1);
    return true;
}
