#pragma once
// The tag tree of an XML document: levels of named entries, each a child
// level, one typed value or a vector of typed values. Loading reads a whole
// file (plain, or in the "COMP" container), lower-cases it and parses it;
// saving writes the levels with their entries in ascending byte order of the
// names, optionally in the "COMP" container.

#include "core/Strings.h"
#include "core/xml/XMLArena.h"
#include "core/xml/XMLEntryMap.h"
#include "core/xml/XMLTypes.h"
#include "core/xml/XMLValueText.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <string_view>
#include <vector>

class XMLLevel
{
public:
    // A level on its own keeps its entries on the heap; the levels of a tree
    // keep them in the tree's arena.
    XMLLevel() = default;
    explicit XMLLevel(std::pmr::memory_resource* memory) : entries(memory) {}

    // Iterated in byte order of the names; lookups take any narrow text.
    XMLEntryMap entries;
};

class XML
{
public:
    // Nesting deeper than this is refused as damaged input.
    static constexpr int kMaxDepth = 256;
    // Files larger than this are no document of the program.
    static constexpr size_t kMaxFileSize = 256u * 1024u * 1024u;

    XML() = default;
    virtual ~XML() = default;
    XML(const XML&) = delete;
    XML& operator=(const XML&) = delete;

    // Reads and parses a file into the tree. False when it cannot be read or
    // decompressed, and when its text is damaged (truncated, unbalanced or
    // too deep): then the console log names the file and line, and the tree
    // keeps what was parsed.
    bool Load(const WString& path);
    // Loads the bytes of a file as Load does after reading it; source names
    // the file in the log.
    bool LoadFromMemory(std::string_view bytes, std::u16string_view source);

    // Writes the tree to the file, in the container when compress is set and
    // the text can be packed, else as plain text.
    // With releaseWhileSaving (always set) the tree is empty afterwards.
    bool Save(const WString& path);
    // The text of the whole tree as Save writes it before compressing.
    String WriteText();

    void Clear(XMLLevel* level);
    // The new child level of that name, or null when the name is taken.
    XMLLevel* AddChild(std::string_view name, XMLLevel* level);
    // The child level of that name, or null: a missing name is logged as
    // "xml-tag # not found" unless quiet; an entry that is no level is not.
    XMLLevel* FindChild(XMLLevel* level, std::string_view name, bool quiet);

    template <typename T> XMLLevel* SetValue(std::string_view name, const T& value, XMLLevel* level)
    {
        constexpr int32_t code = GetTypeCode<T>();
        if constexpr (code == kXMLNoType)
        {
            return nullptr;
        }
        else
        {
            XMLLevel& target = LevelOrRoot(level);
            XMLEntry& entry = target.entries[String(name)];
            entry.data.template emplace<T>(value);
            entry.type = code;
            entry.isVector = false;
            return &target;
        }
    }

    template <typename T>
    XMLLevel* GetValue(XMLLevel* level, T& value, std::string_view name, bool quiet)
    {
        XMLLevel& target = LevelOrRoot(level);
        XMLEntry* entry = Find(target, name, quiet);
        constexpr int32_t code = GetTypeCode<T>();
        if (!entry || code == kXMLNoType || entry->isVector || entry->type != code)
        {
            return nullptr;
        }
        if constexpr (code != kXMLNoType)
        {
            const T* stored = std::get_if<T>(&entry->data);
            if (!stored)
            {
                return nullptr;
            }
            value = *stored;
        }
        return &target;
    }

    // A new, empty vector entry; null when the name is taken (logged as
    // "xml-tag # not found").
    template <typename T> XMLEntry* CreateVector(XMLLevel* level, std::string_view name)
    {
        constexpr int32_t code = GetTypeCode<T>();
        if constexpr (code == kXMLNoType)
        {
            return nullptr;
        }
        else
        {
            XMLLevel& target = LevelOrRoot(level);
            if (target.entries.find(name) != target.entries.end())
            {
                LogNotFound(name);
                return nullptr;
            }
            XMLEntry& entry = target.entries[String(name)];
            entry.data.template emplace<std::vector<T>>();
            entry.type = code;
            entry.isVector = true;
            return &entry;
        }
    }

    XMLLevel& Root() { return m_root; }

    bool GetCompress() const { return m_compress; }
    void SetCompress(bool compress) { m_compress = compress; }

    static void LogNotFound(std::string_view name);

private:
    class Parser;

    XMLLevel& LevelOrRoot(XMLLevel* level) { return level ? *level : m_root; }
    XMLEntry* Find(XMLLevel& level, std::string_view name, bool quiet);
    void WriteLevel(XMLLevel& level, int depth, String& out);

    // Declared before the root, whose entries it holds, so that it outlives them.
    XMLArena m_arena;
    XMLLevel m_root{&m_arena};
    bool m_compress = false;
    const bool m_releaseWhileSaving = true;
};
