/*
 * Finds the credits file of a language and turns its bytes into headings and bodies. Load tries
 * the folders in order and passes the first usable content to Parse, which decodes it and then
 * walks it line by line.
 */
#include "screens/frontend/CreditsText.h"

#include "core/files/FileAccess.h"

#include <algorithm>

namespace {

// A credits file larger than this is not a credits file.
constexpr size_t kMaxCreditsBytes = 4 * 1024 * 1024;

std::u16string CreditsUnits(std::string_view bytes)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    {
        // The low byte comes first: 0x41 0x00 becomes 0x0041, "A". The casts to uint8_t keep bytes
        // from 0x80 up from being sign-extended, and an odd last byte is ignored.
        units.push_back(static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) |
                                              (static_cast<uint8_t>(bytes[i + 1]) << 8)));
    }
    if (!units.empty() && units.front() == u'\xFEFF')
    {
        units.erase(0, 1);
    }
    return units;
}

} // namespace

bool CreditsText::Parse(std::string_view bytes)
{
    headings.clear();
    bodies.clear();
    const std::u16string units = CreditsUnits(bytes);
    bool inBlock = false;
    size_t start = 0;
    while (start < units.size())
    {
        size_t end = units.find(u'\n', start);
        end = end == std::u16string::npos ? units.size() : end;
        const size_t length = std::min(end - start, kMaxLine);
        std::u16string line = units.substr(start, length);
        // A cut line resumes where it was cut, otherwise reading goes on past the line feed: 4500
        // characters are read as 2000, 2000 and 500.
        start = length < end - start ? start + length : end + 1;
        // This runs before the carriage return is removed, so a blank CR LF line has length 1 and
        // ends the block.
        if (line.size() < 2)
        {
            inBlock = false;
            continue;
        }
        if (line.back() == u'\r')
        {
            line.pop_back();
        }
        if (!inBlock)
        {
            // Both lists grow together, so a heading and its body share one index even when the
            // body stays empty.
            headings.emplace_back(line);
            bodies.emplace_back();
            inBlock = true;
        }
        else
        {
            bodies.back() += line + u"\n";
        }
    }
    return !headings.empty();
}

bool CreditsText::Load(const WStringList& textFolders, std::u16string_view language)
{
    const WString fileName = u"credits_" + WString(language) + u".txt";
    for (const WString& folder : textFolders)
    {
        std::string bytes;
        if (ReadWholeFile(folder + u"\\" + fileName, kMaxCreditsBytes, bytes) ==
                FileReadResult::Read &&
            !bytes.empty())
        {
            Parse(bytes);
            return true;
        }
    }
    return false;
}
