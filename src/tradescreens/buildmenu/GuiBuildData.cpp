/*
 * Supplies the build menu with entries drawn from the data folder table. SetCategory stores the
 * category and its flags and has RefreshCache fill m_cache, which maps a folder path to its record
 * names. GetItems reads its names from that cache and sends each folder through ListFolder, so it
 * yields nothing until a category has been set. SelectItem registers an object for the chosen
 * record and, unless it is locked, passes it to ActivateItem, which either opens a folder of the
 * "all" category or starts placing.
 */
#include "tradescreens/buildmenu/GuiBuildData.h"

#include "buildmode/BuildModeServices.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "economy/MissingLink.h"
#include "game/input/ObjectAction.h"
#include "gui/Manager.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/StatisticLink.h"
#include "park/level/LevelSettingsLink.h"
#include "park/world/BuildSystemLink.h"
#include "screens/GameIcons.h"

#include <algorithm>
#include <optional>

namespace {

constexpr char16_t kBuildDataSource[] = u"Source\\GuiBuildoptionsData";
constexpr std::u16string_view kAllCategory = u"all";

bool IsSubFolderOf(const WString& path, const WString& category)
{
    // The size test keeps the index in range and asks for at least one character after the
    // backslash. For category "item", "item\food" passes, while "items\food" fails because its
    // fifth character is no backslash.
    return path.size() > category.size() + 1 && path.starts_with(category) &&
           path[category.size()] == u'\\';
}

// Whether the record holds the key at all, whatever its value type.
bool HoldsKey(const GameObject& record, HashKey key)
{
    return record.HasVariable<bool>(key) || record.HasVariable<String>(key) ||
           record.HasVariable<WString>(key) || record.HasVariable<float>(key) ||
           record.HasVariable<int32_t>(key) || record.HasVariable<uint32_t>(key) ||
           record.HasVariable<StringList>(key);
}

// Parts that attach to other objects are never offered.
bool IsAttachment(const GameObject& record)
{
    return HoldsKey(record, PARENTNODENAME) || HoldsKey(record, SOURCENODENAME) ||
           HoldsKey(record, TEXTURELAYER);
}

bool HasRecord(const WString& folder, const WString& record)
{
    const DataImpl::FolderMap& folders = DATA().GetFolderMap();
    const auto found = folders.find(folder);
    return found != folders.end() && found->second.contains(record);
}

// A folder that is known but holds no records counts as having none.
bool HasRecords(const WString& folder)
{
    const DataImpl::FolderMap& folders = DATA().GetFolderMap();
    const auto found = folders.find(folder);
    return found != folders.end() && !found->second.empty();
}

float ParkAttractiveness()
{
    if (StatisticLink* statistics = PARKSERVICES().statistics)
    {
        return static_cast<float>(statistics->GetParkLevel());
    }
    ReportMissingLink("STATISTIC");
    // With a level of 0, records whose attractiveness is above 0 come out as locked in ListFolder
    // unless another rule exempts them.
    return 0.0f;
}

} // namespace

size_t GuiBuildData::FolderHash::operator()(const WString& path) const
{
    size_t hash = 0;
    for (const char16_t unit : path)
    {
        // Order matters to the result: "ab" gives 97 * 5 + 98 = 583 and "ba" gives 587. Long paths
        // wrap around, which is well defined for size_t.
        hash = hash * 5 + unit;
    }
    return hash;
}

bool GuiBuildData::IsFolderListing() const
{
    // The entry for "all" holds folder names instead of records, so it is listed as a single flat
    // folder even with the sub-folder flag set.
    return m_includeSubFolders && m_category != kAllCategory;
}

bool GuiBuildData::SetCategory(const WString& name, bool includeSubFolders, bool groupSubFolders)
{
    // Grouping makes sense only with sub-folders, so a lone groupSubFolders is dropped here.
    const bool group = includeSubFolders && groupSubFolders;
    // Both comparisons must come before the members are overwritten below.
    const bool flagsChanged =
        includeSubFolders != m_includeSubFolders || group != m_groupSubFolders;
    const bool changed = flagsChanged || name != m_category;
    m_category = name;
    m_includeSubFolders = includeSubFolders;
    m_groupSubFolders = group;
    // Entries cached under other flags cannot be reused, so a flag change forces a refill. The
    // refresh also runs when nothing changed, but the result is then false.
    const bool nonEmpty = RefreshCache(name, flagsChanged);
    return changed && nonEmpty;
}

void GuiBuildData::AppendFolderRecords(const WString& folder, WStringList& names) const
{
    const DataImpl::FolderMap& folders = DATA().GetFolderMap();
    const auto found = folders.find(folder);
    if (found != folders.end())
    {
        names.insert(names.end(), found->second.begin(), found->second.end());
    }
}

bool GuiBuildData::RefreshCache(const WString& name, bool force)
{
    if (name.empty())
    {
        return false;
    }
    if (!force)
    {
        const auto cached = m_cache.find(name);
        // An empty entry is not taken as a hit, so such a folder is read again on the next call.
        if (cached != m_cache.end() && !cached->second.empty())
        {
            return true;
        }
        if (m_includeSubFolders &&
            std::any_of(m_cache.begin(), m_cache.end(),
                        [&](const auto& entry) { return entry.first.starts_with(name); }))
        {
            return true;
        }
    }
    // Indexing creates the entry even for an unknown folder, so GetItems finds the category and
    // simply lists nothing.
    WStringList& entry = m_cache[name];
    entry.clear();
    if (m_includeSubFolders)
    {
        for (auto& [path, records] : m_cache)
        {
            if (IsSubFolderOf(path, name))
            {
                // AppendFolderRecords adds to what is there; without this clearing, a refill would
                // list the sub-folders' records twice.
                records.clear();
            }
        }
    }
    if (name == kAllCategory)
    {
        entry = m_allFolders;
        return !entry.empty();
    }
    if (!m_includeSubFolders)
    {
        AppendFolderRecords(name, entry);
        return !entry.empty();
    }
    bool appended = false;
    for (const auto& [path, records] : DATA().GetFolderMap())
    {
        // Sub-folders at any depth match, since only the leading path is tested; each gets its own
        // cache entry.
        if ((path == name || IsSubFolderOf(path, name)) && !records.empty())
        {
            AppendFolderRecords(path, m_cache[path]);
            appended = true;
        }
    }
    return appended;
}

void GuiBuildData::GetItems(std::vector<BuildItemRecord>& items, std::set<WString>& categories,
                            const String& selectedCategory, const StringList& hiddenCategories)
{
    items.clear();
    categories.clear();
    // ListFolder indexes the cache, which would insert a missing category; returning here avoids
    // that.
    if (!m_cache.contains(m_category))
    {
        return;
    }
    // Read once, so that all folders of one listing are measured against the same value.
    const float parkAttractiveness = ParkAttractiveness();
    if (!IsFolderListing())
    {
        ListFolder(m_category, false, parkAttractiveness, items, categories, selectedCategory,
                   hiddenCategories);
        return;
    }
    // The listing walks a copy of the paths: listing never changes the cache, but stays safe
    // if it ever does.
    WStringList paths;
    for (const auto& entry : m_cache)
    {
        if (entry.first == m_category || IsSubFolderOf(entry.first, m_category))
        {
            paths.push_back(entry.first);
        }
    }
    for (const WString& path : paths)
    {
        // Only sub-folders collapse into one entry; records lying directly in the category stay
        // separate items.
        ListFolder(path, m_groupSubFolders && path != m_category, parkAttractiveness, items,
                   categories, selectedCategory, hiddenCategories);
    }
}

// Works in two passes: the first collects the usable records, the second filters them and builds
// the entries. The split is needed because a group must know its number of candidates while its
// entries are being built.
void GuiBuildData::ListFolder(const WString& folder, bool grouped, float parkAttractiveness,
                              std::vector<BuildItemRecord>& items, std::set<WString>& categories,
                              const String& selectedCategory, const StringList& hiddenCategories)
{
    struct Candidate
    {
        WString name;
        DataRef record;
    };
    std::vector<Candidate> candidates;
    for (const WString& name : m_cache[folder])
    {
        DataRef record(name, folder);
        if (record.GetObject() && !IsAttachment(*record.GetObject()))
        {
            candidates.push_back({name, record});
        }
    }
    const bool editorDialogOpen = ObjectAction::IsEditorDialogOpen();
    const bool allUnlocked = PARKSERVICES().levelSettings->Rules().options.unlockedFacilities;
    // In flat listings each entry gets the sort value 1, so the BuildAttractiveness order falls
    // through to the build index.
    const bool flatSorting = m_category == kAllCategory || !m_includeSubFolders;
    std::optional<BuildItemRecord> representative;
    for (size_t n = 0; n < candidates.size(); ++n)
    {
        const GameObject& record = *candidates[n].record.GetObject();
        const WString& recordName = candidates[n].name;
        if (const auto* list = record.FindVariableQuiet<StringList>(CATEGORYLIST))
        {
            const auto isHidden = [&](const String& category) {
                return std::find(hiddenCategories.begin(), hiddenCategories.end(), category) !=
                       hiddenCategories.end();
            };
            // This test precedes the collecting of categories, so a hidden record adds none of its
            // own. The selection is tested afterwards, so the categories of records it filters out
            // are still reported.
            if (std::any_of(list->begin(), list->end(), isHidden))
            {
                continue;
            }
            for (const String& category : *list)
            {
                categories.insert(ToWideString(category));
            }
            if (!selectedCategory.empty() &&
                std::find(list->begin(), list->end(), selectedCategory) == list->end())
            {
                continue;
            }
        }
        else if (!selectedCategory.empty())
        {
            // A record without a category list shows up only while no category is selected.
            continue;
        }

        bool locked = false;
        // While the editor dialog is open, neither buildability nor attractiveness is checked and
        // nothing is locked.
        if (!editorDialogOpen)
        {
            if (!IsRecordBuildable(candidates[n].record))
            {
                continue;
            }
            const float* attractiveness = record.FindVariableQuiet<float>(ATTRACTIVENESS);
            const bool staffInListing = IsFolderListing() && HoldsKey(record, STAFF);
            // Attractiveness 3 is locked at park level 2 and free at level 3. A record without the
            // value is not locked, and staff are exempt in folder listings only.
            locked = !allUnlocked && !staffInListing && attractiveness &&
                     *attractiveness > parkAttractiveness;
        }
        const uint32_t* index = record.FindVariableQuiet<uint32_t>(BUILDINDEX);
        const uint32_t buildIndex = index ? *index : BuildItemRecord::kNoBuildIndex;
        const float* attractiveness = record.FindVariableQuiet<float>(ATTRACTIVENESS);
        const float sortValue = flatSorting || !attractiveness ? 1.0f : *attractiveness;
        const WString name = folder + u"\\" + recordName;
        WString iconName;
        GetRecordIconPath(iconName, candidates[n].record, folder);

        bool hasSubItems = false;
        if (!m_groupSubFolders)
        {
            // A record opens a sub-menu when a folder with the record's own full path holds
            // records.
            hasSubItems = HasRecords(name);
        }
        else if (grouped)
        {
            if (HoldsKey(record, IMPORT))
            {
                continue;
            }
            hasSubItems = candidates.size() > 1;
            const uint32_t pendingIndex =
                representative ? representative->buildIndex : BuildItemRecord::kNoBuildIndex;
            // Keeps the lowest build index: 7, 3, 5 takes 7 first, replaces it with 3 and skips 5;
            // a tie keeps the earlier record. The test on n lets in a first candidate without an
            // index, which would otherwise equal the pending value and be skipped.
            if (n != 0 && buildIndex >= pendingIndex)
            {
                continue;
            }
        }
        BuildItemRecord item(name, iconName, recordName, folder, 0, locked, hasSubItems, 2, false,
                             buildIndex, sortValue);
        if (grouped)
        {
            representative = std::move(item);
        }
        else
        {
            items.push_back(std::move(item));
        }
    }
    // A group adds at most one entry, and none when its records were all filtered out.
    if (representative)
    {
        items.push_back(std::move(*representative));
    }
}

void GuiBuildData::SelectItem(const BuildItemRecord& record)
{
    // Clearing first means a record that is not found leaves no earlier selection behind.
    ClearSelection();
    if (!HasRecord(record.folderName, record.recordName))
    {
        ERRORLOG().At(kBuildDataSource, __LINE__).Error("object # not found", record.recordName);
        return;
    }
    // Locked records are registered and passed to the info link as well; the lock only holds back
    // the activation below.
    m_selectedObject = GAMEOBJECTMANAGER().RegisterObject(record.folderName, record.recordName, 0);
    if (GuiTradeShopInfoLink* info = BUILDMODESERVICES().tradeShopInfo)
    {
        info->SetMainObject(m_selectedObject, 0);
    }
    if (!record.locked)
    {
        bool listChanged = false;
        ActivateItem(record, listChanged);
    }
}

// True means an object is still being carried and the caller must not start another. That answer
// does not depend on the message box, which is skipped when there is no GUI manager.
bool GuiBuildData::ConfirmPutDownFirst()
{
    const BuildSystemLink* build = PARKSERVICES().build;
    if (!build || build->GetCarriedActor() == 0)
    {
        return false;
    }
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"messagebox");
    const WString caption = language.GetText(u"captionputdownobject");
    const WString text = language.GetText(u"textputdownobject");
    if (gui::Manager* manager = gui::Manager::Find())
    {
        manager->ShowMessageBox(caption, text, 11, 0, 11);
    }
    return true;
}

bool GuiBuildData::ActivateItem(const BuildItemRecord& record, bool& /*listChanged*/)
{
    if (ConfirmPutDownFirst())
    {
        // True here means the request was dealt with by the message, not that placing began.
        return true;
    }
    // Entries of "all" carry folder names as their record names, so activating one switches to
    // that folder.
    if (m_category == kAllCategory)
    {
        return SetCategory(record.recordName, false, false);
    }
    return StartPlacing(record);
}

bool GuiBuildData::StartPlacing(const BuildItemRecord& record)
{
    BuildSystemLink* build = PARKSERVICES().build;
    if (!build)
    {
        return false;
    }
    // StartPlacing receives only the record name, so the folder has to be set beforehand.
    build->SetBuildFolder(record.folderName);
    return build->StartPlacing(record.recordName, 0);
}

bool GuiBuildData::GetSelectedObject(GameObjectPtr& object)
{
    // The output is overwritten even when nothing is selected, and is then null.
    object = m_selectedObject;
    return static_cast<bool>(object);
}

void GuiBuildData::ClearSelection()
{
    m_selectedObject = GameObjectPtr();
    if (GuiTradeShopInfoLink* info = BUILDMODESERVICES().tradeShopInfo)
    {
        // The info link gets a null object too, so it does not keep the one dropped here.
        info->SetMainObject(GameObjectPtr(), 0);
    }
}
