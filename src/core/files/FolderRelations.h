#pragma once
// Categories of data folders ("ridedevices" is a "ride") and the GUI folders
// related to keys such as a screen resolution: a built-in table of categories,
// extended and overridden by "folder.ini" of the init folders. Names and
// values are kept lower case; a name without an entry answers itself.

#include "core/Singleton.h"
#include "core/Strings.h"

#include <string_view>
#include <unordered_map>

class FolderRelations
{
public:
    FolderRelations() = default;
    FolderRelations(const FolderRelations&) = delete;
    FolderRelations& operator=(const FolderRelations&) = delete;
    virtual ~FolderRelations() = default;

    // Enters the built-in categories, then reads "folder.ini" of the first init
    // folder that has one; true when a file was read.
    bool Load(const WStringList& initFolders);
    WString GetFolderCategory(std::u16string_view folder) const;
    WString GetFolderCategory(std::string_view folder) const;
    WString GetGuiRelation(std::u16string_view key) const;

private:
    struct Hash
    {
        size_t operator()(const WString& text) const
        {
            return std::hash<std::u16string_view>()(std::u16string_view(text));
        }
    };
    using Table = std::unordered_map<WString, WString, Hash>;

    static WString Lookup(const Table& table, std::u16string_view name);

    Table m_categories;
    Table m_guiRelations;
};

inline FolderRelations& FOLDERRELATIONS()
{
    return Singleton<FolderRelations>::Instance();
}

bool LoadFolderRelations(const WStringList& initFolders);
WString GetFolderCategory(std::u16string_view folder);
WString GetFolderCategory(std::string_view folder);
WString GetGuiRelation(std::u16string_view key);
