/*
 * Turns ini text into ordered tables of keys and value lists, and those tables back into text.
 * Reading expands the bytes if needed, cuts them at line feeds and hands each line to ParseLine,
 * which marks characters as quoted or plain before it looks for brackets, equals signs and commas.
 * Lookups and edits share one selection, so with sections on a section must be picked before a
 * key, and a key before its values. Parsing moves the same section pointer, so a section line in
 * the text changes the selection. Writing rebuilds the text from the tables and quotes what the
 * parser would otherwise drop or split.
 */
#include "core/files/IniFile.h"

#include "core/ErrorImpl.h"
#include "core/files/Compression.h"
#include "core/files/FileAccess.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {
constexpr char kIniSourceFile[] = "Source\\IniFile";
constexpr std::string_view kImportKey = "import";

// One character of a cleaned line. A quote leaves a mark without a character,
// so that "" still counts as a (empty) value.
struct Cell
{
    char c;
    bool quoted;
    bool mark;
};

using Cells = std::vector<Cell>;

// Records for each kept character whether it stood in quotes, so later searches can tell a
// separator from the same character inside a value. An unclosed quote keeps the rest of the line
// quoted, and "//" there starts no comment.
Cells CleanCells(std::string_view line)
{
    Cells cells;
    cells.reserve(line.size());
    bool inQuotes = false;
    // Parse cuts at LF, so the CR of a CR LF line end still arrives here. A second CR on the line
    // is kept as a character.
    bool crRemoved = false;
    for (size_t i = 0; i < line.size(); ++i)
    {
        const char c = line[i];
        // The first CR goes wherever it stands, inside quotes too.
        if (c == '\r' && !crRemoved)
        {
            crRemoved = true;
            continue;
        }
        if (c == '"')
        {
            // Doubling counts only inside quotes: "a""b" gives a"b, while "" on its own opens and
            // closes, leaving two marks and no character.
            if (inQuotes && i + 1 < line.size() && line[i + 1] == '"')
            {
                cells.push_back({'"', true, false});
                ++i;
                continue;
            }
            inQuotes = !inQuotes;
            cells.push_back({0, true, true});
            continue;
        }
        if (inQuotes)
        {
            cells.push_back({c, true, false});
            continue;
        }
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/')
        {
            break;
        }
        if (c == ' ' || c == '\t')
        {
            continue;
        }
        cells.push_back({c, false, false});
    }
    return cells;
}

String Text(Cells::const_iterator begin, Cells::const_iterator end)
{
    String text;
    for (auto it = begin; it != end; ++it)
    {
        if (!it->mark)
        {
            text += it->c;
        }
    }
    return text;
}

// Marks are flagged as quoted, so the search passes over them as well as over quoted text. Gives
// end when there is no match.
Cells::const_iterator FindPlain(Cells::const_iterator begin, Cells::const_iterator end, char c)
{
    return std::find_if(begin, end, [c](const Cell& cell) { return !cell.quoted && cell.c == c; });
}

// Splits a value text at the commas outside quotes. Two commas in a row give an
// empty value between them; a comma at the end adds nothing unless quotes follow it.
void SplitValues(Cells::const_iterator begin, Cells::const_iterator end, StringList& values)
{
    auto start = begin;
    while (true)
    {
        const auto comma = FindPlain(start, end, ',');
        if (comma == end)
        {
            // With start == begin the whole value text is empty, so "k=" still gives one empty
            // value. "k=a," gives just a, but k=a,"" gives a and an empty value, because the two
            // marks make start differ from end.
            if (start != end || start == begin)
            {
                values.push_back(Text(start, end));
            }
            return;
        }
        values.push_back(Text(start, comma));
        start = comma + 1;
    }
}

// A line break cannot be written: the reader ends the line at an LF (what follows would
// read as a key or section of its own) and drops a line's first CR, even inside quotes.
// Texts are written without them, so what is written reads back as written.
String WithoutLineBreaks(std::string_view text)
{
    String kept;
    kept.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return c != '\r' && c != '\n'; });
    return kept;
}

// Lists what CleanCells, SplitValues and ParseLine treat specially outside quotes; a new special
// character there has to be added here too. A single "/" needs no quotes.
bool NeedsQuotes(std::string_view text)
{
    return text.find_first_of(" \t\",=[]") != std::string_view::npos ||
           text.find("//") != std::string_view::npos;
}
} // namespace

IniFile::IniFile(bool sections) : m_useSections(sections) {}

IniFile::~IniFile() = default;

String IniFile::CleanLine(std::string_view line)
{
    const Cells cells = CleanCells(line);
    return Text(cells.begin(), cells.end());
}

// The text say "hi" becomes "say ""hi""". An empty text comes back empty, without quotes;
// WriteSection adds them where they matter.
String IniFile::QuoteText(std::string_view text)
{
    const String kept = WithoutLineBreaks(text);
    if (!NeedsQuotes(kept))
    {
        return kept;
    }
    String quoted = "\"";
    for (const char c : kept)
    {
        quoted += c;
        if (c == '"')
        {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

bool IniFile::Open(std::u16string_view path, bool unicode, bool sections, bool compressedOnly)
{
    // For a path already loaded the other arguments are ignored, and the modes of the earlier call
    // stay. After a failed read m_loaded is false, so the next call tries again.
    if (m_loaded && m_path == path)
    {
        return true;
    }
    m_unicode = unicode;
    m_useSections = sections;
    m_loaded = Read(path, compressedOnly);
    return m_loaded;
}

bool IniFile::Read(std::u16string_view path, bool compressedOnly)
{
    BeginRead();
    // Set before the file is read, so that a refusal names this file and not the one before.
    m_path = WString(path);
    std::string bytes;
    const FileReadResult result = ReadWholeFile(path, kMaxFileSize, bytes);
    if (result != FileReadResult::Read)
    {
        if (!IsMissingFile(result))
        {
            LogRefusal(__LINE__, FileReadReason(result));
        }
        return false;
    }
    return ParseBytes(bytes, compressedOnly);
}

bool IniFile::ReadBytes(std::string_view bytes, bool compressedOnly)
{
    BeginRead();
    return ParseBytes(bytes, compressedOnly);
}

// Empties just the selected section and value list. Other sections keep their entries, and what is
// read next is added to them.
void IniFile::BeginRead()
{
    if (m_currentValues)
    {
        m_currentValues->clear();
    }
    if (m_currentSection)
    {
        m_currentSection->Clear();
        // The selected list may have been an entry of the table just cleared, so the pointer must
        // not outlive it.
        m_currentValues = nullptr;
    }
    m_importName.clear();
}

void IniFile::LogRefusal(uint32_t line, std::string_view reason) const
{
    ERRORLOG()
        .At(kIniSourceFile, line)
        .Console(u"Ini file \"#\" cannot be read (#)", m_path, reason);
}

bool IniFile::ParseBytes(std::string_view bytes, bool compressedOnly)
{
    std::string_view text = bytes;
    // Declared outside the branch because text may point at its data until m_text has taken a
    // copy.
    Compression expanded;
    if (Compression::HasPrefix(bytes.data(), bytes.size()))
    {
        if (!expanded.ExpandFile(bytes.data(), bytes.size(), m_path))
        {
            return false;
        }
        text =
            std::string_view(reinterpret_cast<const char*>(expanded.GetData()), expanded.GetSize());
    }
    else if (compressedOnly)
    {
        LogRefusal(__LINE__, "not compressed");
        return false;
    }
    // The text ends at the first zero byte; without one, find gives npos and substr keeps
    // everything.
    m_text.assign(text.substr(0, text.find('\0')));
    if (!m_useSections)
    {
        m_currentSection = &m_defaultKeys;
    }
    Parse(m_text);
    return true;
}

void IniFile::Parse(std::string_view text)
{
    size_t start = 0;
    // The "<=" allows one last pass with an empty line when the text is empty or ends in LF, which
    // ParseLine ignores. For "a\nb" start goes 0, 2, 4 and the loop ends, as 4 is past the size of
    // 3.
    while (start <= text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
        {
            end = text.size();
        }
        ParseLine(text.substr(start, end - start));
        start = end + 1;
    }
}

// Keys met while no section is selected go to a section with an empty name. It is created only
// when such a key turns up, and BuildText writes it without a header.
IniFile::KeyTable& IniFile::CurrentKeys()
{
    if (!m_currentSection)
    {
        m_currentSection = &m_sections.FindOrAdd("");
    }
    return *m_currentSection;
}

void IniFile::ParseLine(std::string_view line)
{
    const Cells cells = CleanCells(line);
    if (m_useSections)
    {
        const auto open = FindPlain(cells.begin(), cells.end(), '[');
        const auto close = FindPlain(cells.begin(), cells.end(), ']');
        // Plain brackets anywhere on the line make it a section line, so k=[a] opens section "a"
        // and the rest of the line is dropped. This is why values with brackets are written in
        // quotes.
        if (open != cells.end() && close != cells.end())
        {
            m_currentSection =
                &m_sections.FindOrAdd(Text(open + 1, close > open ? close : cells.end()));
            return;
        }
    }
    const auto equals = FindPlain(cells.begin(), cells.end(), '=');
    if (equals == cells.end())
    {
        // Tests cells, not text, so a line of just "" is a key with an empty name, while a blank
        // or comment line adds nothing. Commas in a bare key do not split it.
        if (!cells.empty())
        {
            CurrentKeys().FindOrAdd(Text(cells.begin(), cells.end())).push_back(String());
        }
        return;
    }
    const String key = Text(cells.begin(), equals);
    StringList& values = CurrentKeys().FindOrAdd(key);
    // The key may already hold values from an earlier line; only those added from here on belong
    // to this one.
    const size_t first = values.size();
    SplitValues(equals + 1, cells.end(), values);
    if (key == kImportKey)
    {
        for (size_t i = first; i < values.size(); ++i)
        {
            if (!values[i].empty())
            {
                m_importName = values[i];
            }
        }
    }
}

// An unknown name leaves no section selected. The selected value list is not touched, so GetValue
// and AddValue keep to the earlier key until SelectKey or AddKey picks another.
bool IniFile::SelectSection(std::string_view name)
{
    if (!m_useSections)
    {
        return false;
    }
    m_currentSection = m_sections.Find(name);
    return m_currentSection != nullptr;
}

void IniFile::AddSection(std::string_view name)
{
    if (m_useSections)
    {
        m_currentSection = &m_sections.FindOrAdd(name);
    }
}

bool IniFile::SelectKey(std::string_view key)
{
    if (!m_useSections)
    {
        m_currentSection = &m_defaultKeys;
    }
    if (!m_currentSection)
    {
        return false;
    }
    // A key missing from the section clears the selection, so GetValue then gives an empty text
    // and AddValue returns false.
    m_currentValues = m_currentSection->Find(key);
    return m_currentValues != nullptr;
}

size_t IniFile::CountValues(std::string_view key)
{
    return SelectKey(key) ? m_currentValues->size() : 0;
}

StringList IniFile::GetValues(std::string_view key)
{
    return SelectKey(key) ? *m_currentValues : StringList();
}

const String& IniFile::GetValue(size_t index)
{
    // Static because the function returns a reference, which must stay valid after the call.
    static const String empty;
    if (!m_currentValues || index >= m_currentValues->size())
    {
        return empty;
    }
    return (*m_currentValues)[index];
}

bool IniFile::AddKey(std::string_view key)
{
    if (!m_useSections)
    {
        m_currentSection = &m_defaultKeys;
    }
    if (!m_currentSection)
    {
        return false;
    }
    // An existing key keeps its values: if it holds 1, AddValue with 2 makes the list 1, 2.
    m_currentValues = &m_currentSection->FindOrAdd(key);
    return true;
}

bool IniFile::AddValue(std::string_view value)
{
    if (!m_currentValues)
    {
        return false;
    }
    m_currentValues->emplace_back(value);
    return true;
}

void IniFile::BeginSectionKeys(std::string_view name)
{
    if (!m_useSections)
    {
        m_currentSection = &m_defaultKeys;
    }
    else
    {
        m_currentSection = m_sections.Find(name);
    }
    // The walk has its own table pointer and index, so selecting keys or sections meanwhile does
    // not move it. An unknown section gives a null table, and NextKey ends at once.
    m_keyWalkTable = m_currentSection;
    m_keyWalkIndex = 0;
}

bool IniFile::NextKey(const String*& key, const StringList*& values)
{
    if (!m_keyWalkTable || m_keyWalkIndex >= m_keyWalkTable->Size())
    {
        return false;
    }
    // An index is kept because adding to a deque invalidates its iterators. Keys added during the
    // walk are reached too, and the pointers handed out hold until the table is cleared.
    const auto& entry = *(m_keyWalkTable->begin() + static_cast<std::ptrdiff_t>(m_keyWalkIndex++));
    key = &entry.name;
    values = &entry.value;
    return true;
}

void IniFile::WriteSection(const KeyTable& keys, bool sorted, String& out) const
{
    StringList lines;
    for (const auto& [key, values] : keys)
    {
        // An empty key is written as "" so that its line is not taken for a blank one.
        const String name = WithoutLineBreaks(key);
        String line = name.empty() ? String("\"\"") : QuoteText(name);
        StringList texts;
        // Line breaks go before the tests for empty values below, so a value made only of line
        // breaks is treated as an empty one.
        texts.reserve(values.size());
        std::transform(values.begin(), values.end(), std::back_inserter(texts),
                       [](const String& value) { return WithoutLineBreaks(value); });
        // A lone empty value is the bare key; among several, an empty value is
        // written as "" so that its place in the list survives.
        if (!(texts.empty() || (texts.size() == 1 && texts[0].empty())))
        {
            line += '=';
            for (size_t i = 0; i < texts.size(); ++i)
            {
                if (i > 0)
                {
                    line += ',';
                }
                line += texts[i].empty() ? String("\"\"") : QuoteText(texts[i]);
            }
        }
        line += "\r\n";
        lines.push_back(std::move(line));
    }
    if (sorted)
    {
        // Whole finished lines are compared, so a quoted key sorts by its leading quote character.
        std::sort(lines.begin(), lines.end());
    }
    for (const auto& line : lines)
    {
        out += line;
    }
}

String IniFile::BuildText(bool sorted) const
{
    String text;
    if (m_useSections)
    {
        // Keys without a section must come first: after any header line the reader would count
        // them to that section.
        if (const KeyTable* unnamed = m_sections.Find(""))
        {
            WriteSection(*unnamed, sorted, text);
        }
        for (const auto& [name, keys] : m_sections)
        {
            if (!name.empty())
            {
                text += "[" + QuoteText(name) + "]\r\n";
                WriteSection(keys, sorted, text);
            }
        }
    }
    else
    {
        WriteSection(m_defaultKeys, sorted, text);
    }
    // A plain file must not begin like the compressed container: an empty pair
    // of quotes in front of a first key "COMP..." changes nothing for the reader.
    if (Compression::HasPrefix(text.data(), text.size()))
    {
        text.insert(0, "\"\"");
    }
    return text;
}

bool IniFile::Write(std::u16string_view path, bool sorted)
{
    if (m_unicode)
    {
        ERRORLOG().At(kIniSourceFile, __LINE__).Error("Unicode-Ini-Storage not yet supported!");
        return false;
    }
    const String text = BuildText(sorted);
    if (m_useSections)
    {
        // With sections on, a section has to be selected again after this call, even when writing
        // the file fails.
        m_currentSection = nullptr;
    }

    if (!WriteFileReplacing(path, {text}, FileBackup::None))
    {
        ERRORLOG()
            .At(kIniSourceFile, __LINE__)
            .Error("File \"#\" cannot be opened to write", WString(path));
        return false;
    }
    return true;
}
