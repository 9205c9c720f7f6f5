/*
 * Turns the text of a list file into entries keyed by lower-case level name, in two passes over
 * the same bytes: the lines give each level its position, then the ini keys set or clear its
 * available flag. Both passes lower-case the name, so they meet in the same entry. Reading adds to
 * the entries already there, so a fresh list needs Clear first.
 */
#include "game/level/LevelList.h"

#include "core/StringConvert.h"
#include "core/files/FileAccess.h"
#include "core/files/IniFile.h"

#include <algorithm>
#include <string>

namespace {
// Changes A to Z only and leaves other bytes alone, so the result does not depend on the locale.
String LowerAscii(std::string_view text)
{
    String lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}
} // namespace

bool LevelList::Read(std::u16string_view path)
{
    std::string bytes;
    if (ReadWholeFile(path, IniFile::kMaxFileSize, bytes) != FileReadResult::Read)
    {
        return false;
    }
    return ReadBytes(bytes);
}

bool LevelList::ReadBytes(std::string_view bytes)
{
    // The lines give the order of the levels.
    uint16_t order = 0;
    size_t start = 0;
    while (start < bytes.size())
    {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
        {
            end = bytes.size();
        }
        std::string_view line = bytes.substr(start, end - start);
        // Without a final line break end is the size, so start moves past it and the loop stops.
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
        {
            line.remove_suffix(1);
        }
        if (line.empty())
        {
            continue;
        }
        const std::string_view name = line.substr(0, line.find_first_of("\t= "));
        if (!name.empty())
        {
            m_entries[LowerAscii(name)].order = order;
        }
        // A line that starts with a blank or "=" has no name but still takes a position.
        ++order;
    }
    // The ini values give the availability.
    IniFile ini;
    if (!ini.ReadBytes(bytes, false))
    {
        return false;
    }
    ini.BeginSectionKeys("");
    const String* key = nullptr;
    const StringList* values = nullptr;
    while (ini.NextKey(key, values))
    {
        if (key->empty())
        {
            continue;
        }
        // A bare key makes its level available.
        const bool bare = values->empty() || (values->size() == 1 && values->front().empty());
        const bool available = bare || StringToBool(values->front());
        LevelEntry& entry = m_entries[LowerAscii(*key)];
        // Only the available bit changes: flags 3 (available and finished) become 2 when the value
        // is false.
        entry.flags = available ? entry.flags | LevelEntry::kAvailable
                                : entry.flags & ~LevelEntry::kAvailable;
    }
    return true;
}

LevelEntry* LevelList::Find(std::string_view name)
{
    const auto found = m_entries.find(name);
    return found == m_entries.end() ? nullptr : &found->second;
}

bool LevelList::GetNames(StringList& names) const
{
    // One slot per entry; a slot that no entry's order points at stays an empty string.
    names.assign(m_entries.size(), String());
    for (const auto& [name, entry] : m_entries)
    {
        // Orders past the list's size come from hand-edited lists; they are dropped.
        if (entry.order < names.size())
        {
            names[entry.order] = name;
        }
    }
    return !names.empty();
}
