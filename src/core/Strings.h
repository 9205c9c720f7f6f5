#pragma once
// The program's string types. Narrow strings hold text in the ANSI code page
// (Windows-1252); wide strings hold UTF-16 code units. Both, and the string
// streams over them, draw their memory from the string pool.

#include "core/memory/StrAllocator.h"

#include <sstream>
#include <string>
#include <vector>

using String = std::basic_string<char, std::char_traits<char>, StrAllocator<char>>;
using WString = std::basic_string<char16_t, std::char_traits<char16_t>, StrAllocator<char16_t>>;

using StringStream = std::basic_stringstream<char, std::char_traits<char>, StrAllocator<char>>;
using OStringStream = std::basic_ostringstream<char, std::char_traits<char>, StrAllocator<char>>;
using IStringStream = std::basic_istringstream<char, std::char_traits<char>, StrAllocator<char>>;

using StringList = std::vector<String>;
using WStringList = std::vector<WString>;

// The input stream used to parse values out of narrow text.
class s2vstream : public IStringStream
{
public:
    explicit s2vstream(const String& text) : IStringStream(text) {}
};
