/*
 * Reads the tab-separated text tables into a two-level map, folder key to label key to entry, and
 * answers lookups from it. Load fills the map through ReadTextFile. Two independent pointers into
 * the map then steer the lookups: SelectFolder sets the one behind GetText, GetTextEntry and
 * HasText, while FindEntry sets the one behind HasEntryKey and GetEntryText. Keys are stored
 * lower-cased, so each lookup lower-cases its argument first. GetText also records the labels it
 * misses, which IsLabelOfOtherText consults.
 */
#include "core/LanguageImpl.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/DatabaseFile.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {
// The values index kColumnNames and the column table in ReadTextFile, so the order here must match
// that of the names; kTextColumnCount stays last because it gives the size.
enum TextColumn
{
    kFolder,
    kLabel,
    kTextual,
    kTextualPlural,
    kHint,
    kAudio,
    kDescription,
    kScope,
    kTextColumnCount
};

constexpr std::array<std::u16string_view, kTextColumnCount> kColumnNames = {
    u"folder", u"label", u"textual", u"textualplural", u"hint", u"audio", u"description", u"scope"};

std::u16string_view View(const char16_t* text)
{
    return text ? std::u16string_view(text) : std::u16string_view();
}

// Each tag shrinks to one character and the search goes on from there: "a<br>b" becomes "a", line
// feed, "b". The tag must not be empty, as an empty one matches everywhere and the loop would not
// end.
void ReplaceLineBreaks(WString& text, std::u16string_view tag)
{
    // A line feed cannot complete a new tag, so one pass finds them all.
    for (size_t at = text.find(tag); at != WString::npos; at = text.find(tag, at))
    {
        text.replace(at, tag.size(), 1, u'\n');
    }
}
} // namespace

LanguageImpl::LanguageImpl() = default;

LanguageImpl::~LanguageImpl() = default;

bool LanguageImpl::Load(std::u16string_view language, const WStringList& textFolders,
                        bool showMissing)
{
    m_textFolders = textFolders;
    m_folders.clear();
    m_missedLabels.clear();
    // Both pointers refer to tables inside m_folders, which has just been cleared; left as they
    // were, they would dangle. A folder must therefore be selected again after each load.
    m_currentFolder = nullptr;
    m_foundEntry = nullptr;
    m_loaded = false;
    m_showMissing = showMissing;
    if (m_textFolders.empty())
    {
        return false;
    }
    m_language = language;
    bool anyRead = false;
    // The first folder is read last so that its rows overwrite those of the others.
    for (auto folder = m_textFolders.rbegin(); folder != m_textFolders.rend(); ++folder)
    {
        // The call stands left of the || so that it runs for every folder, even after one was
        // read.
        anyRead = ReadTextFile(*folder) || anyRead;
    }
    m_loaded = anyRead;
    return m_loaded;
}

bool LanguageImpl::ReadTextFile(std::u16string_view textFolder)
{
    // The language name comes from a data file: it must not lead out of the text folder.
    std::u16string path;
    if (!platform::JoinUnderRoot(textFolder, m_language + u".txt", path))
    {
        ERRORLOG()
            .At(u"Source\\LanguageImpl.cpp", __LINE__)
            .Console(u"Language name # does not name a file in the text folder #", m_language,
                     WString(textFolder));
        return false;
    }
    const DatabaseFile table(path, m_columnSeparator);
    if (!table.IsLoaded())
    {
        return false;
    }

    std::array<std::optional<size_t>, kTextColumnCount> columns;
    const WStringList& header = table.GetColumns();
    for (size_t name = 0; name < kTextColumnCount; ++name)
    {
        // Stops at the first header that matches, so of two columns with the same name the left
        // one counts.
        for (size_t column = 0; column < header.size() && !columns[name]; ++column)
        {
            if (ToLowerAscii(std::u16string_view(header[column])) == kColumnNames[name])
            {
                columns[name] = column;
            }
        }
        // A missing column reads the first one, except the scope, which then stays empty.
        if (!columns[name] && name != kScope)
        {
            columns[name] = 0;
        }
    }
    // Returns a reference, so an absent scope column needs a lasting empty string to refer to.
    const auto cell = [&](TextColumn name, size_t row) -> const WString& {
        static const WString empty;
        return columns[name] ? table.GetCell(*columns[name], row) : empty;
    };

    for (size_t row = 0; row < table.GetRowCount(); ++row)
    {
        const WString folderKey = ToLowerAscii(std::u16string_view(cell(kFolder, row)));
        const WString labelKey = ToLowerAscii(std::u16string_view(cell(kLabel, row)));
        // Creates the folder and the label when they are new. An existing entry is replaced as a
        // whole, so within one file the last row of a folder and label wins, and an empty cell
        // there also replaces earlier text.
        TextEntry& entry = m_folders[folderKey][labelKey];
        entry = TextEntry{cell(kTextual, row), cell(kTextualPlural, row), cell(kHint, row),
                          cell(kAudio, row),   cell(kDescription, row),   cell(kScope, row)};
        for (WString* field : {&entry.textual, &entry.textualplural, &entry.hint, &entry.audio,
                               &entry.description, &entry.scope})
        {
            ReplaceLineBreaks(*field, m_lineBreakTag);
        }
    }
    return true;
}

bool LanguageImpl::FindEntry(std::u16string_view key)
{
    const auto found = m_folders.find(std::u16string_view(ToLowerAscii(key)));
    if (found == m_folders.end())
    {
        return false;
    }
    // Set only on success: after a miss HasEntryKey and GetEntryText still answer from the entry
    // chosen before.
    m_foundEntry = &found->second;
    return true;
}

bool LanguageImpl::HasEntryKey(std::u16string_view name) const
{
    return m_loaded && m_foundEntry &&
           m_foundEntry->find(std::u16string_view(ToLowerAscii(name))) != m_foundEntry->end();
}

const WString& LanguageImpl::GetEntryText(std::u16string_view name) const
{
    if (!m_loaded || !m_foundEntry)
    {
        return m_empty.textual;
    }
    const auto entry = m_foundEntry->find(std::u16string_view(ToLowerAscii(name)));
    return entry == m_foundEntry->end() ? m_empty.textual : entry->second.textual;
}

bool LanguageImpl::SelectFolder(std::u16string_view name)
{
    // The name is kept even when no such folder exists. GetCurrentFolderName and the bracketed
    // form of a missing text then show the requested name, while m_currentFolder still points to
    // the earlier folder.
    m_currentFolderName = ToLowerAscii(name);
    const auto found = m_folders.find(std::u16string_view(m_currentFolderName));
    if (found == m_folders.end())
    {
        return false;
    }
    m_currentFolder = &found->second;
    return true;
}

// A null label is looked up as the empty label. Null is returned both for a missing label and when
// nothing is loaded or selected.
const TextEntry* LanguageImpl::Find(const char16_t* label) const
{
    if (!m_loaded || !m_currentFolder)
    {
        return nullptr;
    }
    const auto found = m_currentFolder->find(std::u16string_view(ToLowerAscii(View(label))));
    return found == m_currentFolder->end() ? nullptr : &found->second;
}

const WString& LanguageImpl::GetText(const char16_t* label)
{
    if (!m_loaded || !m_currentFolder)
    {
        return m_empty.textual;
    }
    if (const TextEntry* entry = Find(label))
    {
        return entry->textual;
    }
    // Copied before m_missing is overwritten below, as the label may point into the text of the
    // previous miss.
    WString fallback(View(label));
    // Stored in the caller's spelling and without brackets; IsLabelOfOtherText compares against
    // exactly this form.
    m_missedLabels.insert(fallback);
    if (m_showMissing)
    {
        fallback = u"[" + m_currentFolderName + u"/" + fallback + u"]";
    }
    // The fallback fills all fields but the scope, which stays empty.
    m_missing = TextEntry{fallback, fallback, fallback, fallback, fallback, WString()};
    return m_missing.textual;
}

// Unlike GetText, a miss here is not recorded and gives the empty entry instead of the label.
const TextEntry& LanguageImpl::GetTextEntry(const char16_t* label) const
{
    const TextEntry* entry = Find(label);
    return entry ? *entry : m_empty;
}

// Labels in the folders are compared lower-cased, missed labels exactly as they were asked for.
// The scan over all entries in IsSomeText runs only when the text is a label at all.
bool LanguageImpl::IsLabelOfOtherText(std::u16string_view text) const
{
    const WString label = ToLowerAscii(text);
    const bool labelled = m_missedLabels.contains(text) ||
                          std::ranges::any_of(m_folders, [&label](const auto& folder) {
                              return folder.second.contains(std::u16string_view(label));
                          });
    // A tooltip shows an entry's hint, which may read like another entry's label.
    return labelled && !IsSomeText(text);
}

// Walks every entry of every folder until one matches, so the cost grows with the whole database.
// The comparison is case-sensitive and leaves out the plural form.
bool LanguageImpl::IsSomeText(std::u16string_view text) const
{
    return std::ranges::any_of(m_folders, [text](const auto& folder) {
        return std::ranges::any_of(folder.second, [text](const auto& entry) {
            return entry.second.textual == text || entry.second.hint == text;
        });
    });
}

bool LanguageImpl::HasText(std::u16string_view label) const
{
    if (!m_loaded || !m_currentFolder)
    {
        return false;
    }
    return m_currentFolder->find(std::u16string_view(ToLowerAscii(label))) !=
           m_currentFolder->end();
}
