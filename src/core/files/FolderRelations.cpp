/*
 * Fills two tables, folder categories and GUI relations, and answers lookups from them. Load
 * enters the built-in categories first and the entries of the ini file after them, so the file has
 * the last word on a shared key. The free functions at the end all work on the one instance behind
 * FOLDERRELATIONS(), so Load must run before lookups can give more than the name they were asked
 * for.
 */
#include "core/files/FolderRelations.h"

#include "core/StringConvert.h"
#include "core/files/FileAccess.h"
#include "core/files/IniFile.h"

#include <utility>

namespace {
// Entered as written, without lowering, so keys here must be lower case: Lookup lowers the name it
// searches for and would miss any other.
constexpr std::pair<const char16_t*, const char16_t*> kDefaultCategories[] = {
    {u"default", u"."},
    {u"animal", u"animal"},
    {u"animaldevice", u"animaldevice"},
    {u"animalhome", u"animalhome"},
    {u"cursor", u"cursor"},
    {u"deco", u"decoration"},
    {u"entertainment", u"entertainment"},
    {u"environment", u"environment"},
    {u"fence", u"fence"},
    {u"font", u"font"},
    {u"ground", u"ground"},
    {u"light", u"light"},
    {u"menue", u"menue"},
    {u"particle", u"particle"},
    {u"plant", u"plant"},
    {u"guidance", u"guidance"},
    {u"service", u"service"},
    {u"staff", u"staff"},
    {u"staffhome", u"staffhome"},
    {u"terraform", u"terraform"},
    {u"vehicle", u"vehicle"},
    {u"visitor", u"visitor"},
    {u"water", u"water"},
    {u"misc", u"misc"},
    {u"marketing", u"marketing"},
    {u"music", u"music"},
    {u"sound", u"sound"},
    {u"speech", u"speech"},
    {u"foodproduction", u"foodproduction"},
    {u"ridedevices", u"ride"},
    {u"bulldozer", u"bulldozer"},
    {u"terrain", u"terrain"},
};

constexpr std::u16string_view kFileName = u"folder.ini";
constexpr std::string_view kGuiRelationSection = "guirelation";
} // namespace

bool FolderRelations::Load(const WStringList& initFolders)
{
    for (const auto& [folder, category] : kDefaultCategories)
    {
        m_categories[folder] = category;
    }
    // Used as it stands only when initFolders is empty. Otherwise the loop overwrites it, and if
    // no folder has a readable file, the path in the last folder is the one tried.
    WString path = u"init/" + WString(kFileName);
    for (const auto& folder : initFolders)
    {
        path = folder + u"\\" + WString(kFileName);
        if (IsReadableFile(path))
        {
            break;
        }
    }
    IniFile ini(true);
    if (!ini.Open(path, false, true, false))
    {
        // The built-in categories stay in place, so lookups work even after a false result.
        return false;
    }
    const auto enter = [](Table& table, const IniFile::KeyTable& keys) {
        for (const auto& [key, values] : keys)
        {
            // Only a key's first value counts. "Deco" with the value "Plants" replaces the
            // built-in "decoration" by "plants"; a key without values maps to an empty text, not
            // to itself.
            table[NarrowToWide(ToLowerAscii(key))] =
                ToLowerAscii(NarrowToWide(values.empty() ? String() : values[0]));
        }
    };
    // Either section may be absent; its table then keeps what it had.
    if (const auto* unsectioned = ini.GetSections().Find(""))
    {
        enter(m_categories, *unsectioned);
    }
    if (const auto* relations = ini.GetSections().Find(kGuiRelationSection))
    {
        enter(m_guiRelations, *relations);
    }
    return true;
}

WString FolderRelations::Lookup(const Table& table, std::u16string_view name)
{
    const auto found = table.find(ToLowerAscii(name));
    // An unknown name comes back in the caller's own case, while a found value is lower case:
    // "RideDevices" gives "ride", but an unlisted "MyFolder" stays "MyFolder".
    return found == table.end() ? WString(name) : found->second;
}

WString FolderRelations::GetFolderCategory(std::u16string_view folder) const
{
    return Lookup(m_categories, folder);
}

WString FolderRelations::GetFolderCategory(std::string_view folder) const
{
    return Lookup(m_categories, NarrowToWide(folder));
}

WString FolderRelations::GetGuiRelation(std::u16string_view key) const
{
    return Lookup(m_guiRelations, key);
}

bool LoadFolderRelations(const WStringList& initFolders)
{
    // Neither table is cleared first, so a second call adds to or overwrites the entries of the
    // first.
    return FOLDERRELATIONS().Load(initFolders);
}

WString GetFolderCategory(std::u16string_view folder)
{
    return FOLDERRELATIONS().GetFolderCategory(folder);
}

WString GetFolderCategory(std::string_view folder)
{
    return FOLDERRELATIONS().GetFolderCategory(folder);
}

WString GetGuiRelation(std::u16string_view key)
{
    return FOLDERRELATIONS().GetGuiRelation(key);
}
