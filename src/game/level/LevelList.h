#pragma once
// One list of levels as a list file gives it ("LevelAccess.ini" for the
// campaign's missions, "Free.ini" for the free-play maps): per lower-case
// level name its line's position and the player's flags for it.

#include "core/Strings.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

struct LevelEntry
{
    static constexpr uint32_t kAvailable = 1;
    static constexpr uint32_t kFinished = 2;
    // Only while set does resetting the level delete the player's save of it.
    static constexpr uint32_t kResettable = 4;

    uint16_t order = 0;
    uint32_t flags = 0;
};

class LevelList
{
public:
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view name) const
        {
            return std::hash<std::string_view>()(name);
        }
    };
    using EntryMap = std::unordered_map<String, LevelEntry, NameHash, std::equal_to<>>;

    // Every non-empty line names a level (up to the first tab, "=" or blank,
    // lower-cased) in the line's order; the ini value of its key, true when it
    // has none, sets the available flag. False when the file cannot be read.
    bool Read(std::u16string_view path);
    // Reads the same from the file's bytes.
    bool ReadBytes(std::string_view bytes);

    // The entry of the name, created with order 0 and no flags when missing.
    LevelEntry& operator[](const String& name) { return m_entries[name]; }
    LevelEntry* Find(std::string_view name);
    const EntryMap& Entries() const { return m_entries; }
    size_t Size() const { return m_entries.size(); }
    void Clear() { m_entries.clear(); }
    // The names by their order; true when there is at least one.
    bool GetNames(StringList& names) const;

private:
    EntryMap m_entries;
};
