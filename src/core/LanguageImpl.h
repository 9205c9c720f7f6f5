#pragma once
// The text database: every text shown to the user, in the installation's
// language, grouped in folders and found in a folder by label. It is loaded
// once from one TAB-separated table "<text folder>\<language>.txt" per text
// folder; where two text folders hold the same folder and label, the one
// listed first wins. Folder names and labels are compared with A to Z
// lower-cased.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "core/TextEntry.h"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

class LanguageImpl
{
public:
    LanguageImpl();
    virtual ~LanguageImpl();
    LanguageImpl(const LanguageImpl&) = delete;
    LanguageImpl& operator=(const LanguageImpl&) = delete;

    // Replaces the whole content; true when at least one text file was read.
    // With showMissing a missing text is answered as "[folder/label]".
    bool Load(std::u16string_view language, const WStringList& textFolders, bool showMissing);

    // Makes the folder current; false when it does not exist, and the texts of
    // the folder selected before stay reachable.
    bool SelectFolder(std::u16string_view name);

    // The text of the label in the current folder; the label itself (or its
    // "[folder/label]" form) when missing; empty before a load and a selection.
    // The reference to a missing text lasts until the next miss.
    const WString& GetText(const char16_t* label);
    // The whole entry of the label; an empty entry when there is none.
    const TextEntry& GetTextEntry(const char16_t* label) const;
    bool HasText(std::u16string_view label) const;
    // Whether the text is a label, of some folder or one a lookup missed since
    // the load, and the text or hint of no entry at all: shown, it stands where
    // its text was meant to be.
    bool IsLabelOfOtherText(std::u16string_view text) const;
    // Whether the text is the text or hint of some entry.
    bool IsSomeText(std::u16string_view text) const;

    // The entry (folder) of the key becomes the one HasEntryKey asks,
    // without changing the current folder; false when there is none.
    bool FindEntry(std::u16string_view key);
    // Whether the name is a key (label) of the entry FindEntry chose.
    bool HasEntryKey(std::u16string_view name) const;
    // The text of that key in the chosen entry; empty when it has none.
    const WString& GetEntryText(std::u16string_view name) const;

    bool IsLoaded() const { return m_loaded; }
    const WString& GetCurrentFolderName() const { return m_currentFolderName; }
    const WString& GetLanguage() const { return m_language; }
    const WStringList& GetTextFolders() const { return m_textFolders; }

private:
    struct KeyHash
    {
        using is_transparent = void;
        size_t operator()(std::u16string_view key) const
        {
            return std::hash<std::u16string_view>{}(key);
        }
    };
    using LabelTable = std::unordered_map<WString, TextEntry, KeyHash, std::equal_to<>>;
    using FolderTable = std::unordered_map<WString, LabelTable, KeyHash, std::equal_to<>>;

    bool ReadTextFile(std::u16string_view textFolder);
    const TextEntry* Find(const char16_t* label) const;

    FolderTable m_folders;
    LabelTable* m_currentFolder = nullptr;
    const LabelTable* m_foundEntry = nullptr;
    WString m_currentFolderName;
    WString m_language;
    WStringList m_textFolders;
    WString m_columnSeparator = u"\t";
    WString m_lineBreakTag = u"<br>";
    bool m_loaded = false;
    bool m_showMissing = false;
    TextEntry m_missing;
    TextEntry m_empty;
    // The labels GetText answered with themselves, as asked.
    std::unordered_set<WString, KeyHash, std::equal_to<>> m_missedLabels;
};

inline LanguageImpl& LANGUAGE()
{
    return Singleton<LanguageImpl>::Instance();
}
