#pragma once
// Ini files: optional "[section]" lines, "key = value, value" lines, bare
// "key" lines and "//" comments. Each key holds a list of text values; a key
// given twice collects the values of both lines. Files may be plain text or
// in the "COMP" container. Values are not interpreted here.
//
// Outside double quotes, spaces and tabs are dropped, "//" starts a comment and
// "," separates values. Inside double quotes everything is kept as written and
// a doubled quote stands for one quote character, so the writer can store any
// value that holds no line break and read it back unchanged.

#include "core/Strings.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

class IniFile
{
public:
    // A map that keeps its entries in the order they were first added, which is
    // the order of the file for what was read.
    template <typename T> class OrderedTable
    {
    public:
        struct Entry
        {
            String name;
            T value;
        };

        T* Find(std::string_view name)
        {
            const auto found = m_index.find(name);
            return found == m_index.end() ? nullptr : &m_entries[found->second].value;
        }
        const T* Find(std::string_view name) const
        {
            const auto found = m_index.find(name);
            return found == m_index.end() ? nullptr : &m_entries[found->second].value;
        }
        T& FindOrAdd(std::string_view name)
        {
            if (T* existing = Find(name))
            {
                return *existing;
            }
            m_entries.push_back(Entry{String(name), T()});
            m_index.emplace(m_entries.back().name, m_entries.size() - 1);
            return m_entries.back().value;
        }
        void Clear()
        {
            m_index.clear();
            m_entries.clear();
        }
        size_t Size() const { return m_entries.size(); }
        bool Empty() const { return m_entries.empty(); }
        auto begin() const { return m_entries.begin(); }
        auto end() const { return m_entries.end(); }
        auto begin() { return m_entries.begin(); }
        auto end() { return m_entries.end(); }

    private:
        struct Hash
        {
            using is_transparent = void;
            size_t operator()(std::string_view text) const
            {
                return std::hash<std::string_view>()(text);
            }
        };
        struct Equal
        {
            using is_transparent = void;
            bool operator()(std::string_view a, std::string_view b) const { return a == b; }
        };

        // A deque keeps references to its entries valid as it grows.
        std::deque<Entry> m_entries;
        std::unordered_map<String, size_t, Hash, Equal> m_index;
    };

    using KeyTable = OrderedTable<StringList>;
    using SectionTable = OrderedTable<KeyTable>;

    // Larger files are no ini file of the program and are refused unread.
    static constexpr size_t kMaxFileSize = size_t{16} << 20;

    explicit IniFile(bool sections = false);
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;
    virtual ~IniFile();

    // Reads the file unless this object has already loaded the same path.
    bool Open(std::u16string_view path, bool unicode, bool sections, bool compressedOnly);
    // False only when the file cannot be read or expanded, is larger than
    // kMaxFileSize, or is plain text while compressedOnly is set. Each refusal
    // of a file that is there is logged with its name; a missing file is not.
    bool Read(std::u16string_view path, bool compressedOnly);
    // Reads the bytes of a file already in memory, as Read does; refusals name
    // the path of the last Read.
    bool ReadBytes(std::string_view bytes, bool compressedOnly);
    // Writes a new file and renames it over the old one, so a failure leaves
    // the old file as it was. False, with an error entry, when it cannot be written.
    bool Write(std::u16string_view path, bool sorted);
    // The text Write puts in the file: CR LF line ends, values quoted where needed.
    String BuildText(bool sorted) const;

    bool SelectSection(std::string_view name);
    void AddSection(std::string_view name);
    bool SelectKey(std::string_view key);
    size_t CountValues(std::string_view key);
    // The value at index of the selected key; an empty text past the end.
    const String& GetValue(size_t index);
    // Every value of the key in the file's order (selecting it); none when the key is missing.
    StringList GetValues(std::string_view key);
    // Selects the key, creating it without values when missing.
    bool AddKey(std::string_view key);
    // Appends to the values of the key last selected; false when there is none.
    bool AddValue(std::string_view value);

    // Starts a walk over the keys of a section (of the file with sections off).
    void BeginSectionKeys(std::string_view name);
    // The next key of the walk; false at the end.
    bool NextKey(const String*& key, const StringList*& values);

    const KeyTable& GetDefaultKeys() const { return m_defaultKeys; }
    const SectionTable& GetSections() const { return m_sections; }
    // The last non-empty value of a key "import"; empty when there was none.
    const String& GetImportName() const { return m_importName; }
    const WString& GetPath() const { return m_path; }
    bool IsLoaded() const { return m_loaded; }
    bool HasSections() const { return m_useSections; }

    // One line of the file as the reader sees it: comment cut, first CR, spaces
    // and tabs outside quotes dropped, quotes removed.
    static String CleanLine(std::string_view line);

    // A key or value as it must be written to read back unchanged.
    static String QuoteText(std::string_view text);

private:
    void BeginRead();
    void LogRefusal(uint32_t line, std::string_view reason) const;
    // The text of the bytes, expanded when they are in the "COMP" container.
    bool ParseBytes(std::string_view bytes, bool compressedOnly);
    void Parse(std::string_view text);
    void ParseLine(std::string_view line);
    KeyTable& CurrentKeys();
    void WriteSection(const KeyTable& keys, bool sorted, String& out) const;

    StringList* m_currentValues = nullptr;
    KeyTable m_defaultKeys;
    KeyTable* m_currentSection = nullptr;
    SectionTable m_sections;
    String m_importName;
    const KeyTable* m_keyWalkTable = nullptr;
    size_t m_keyWalkIndex = 0;
    String m_text;
    WString m_path;
    bool m_unicode = false;
    bool m_useSections = false;
    bool m_loaded = false;
};
