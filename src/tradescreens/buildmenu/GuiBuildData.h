#pragma once
// The build menu's provider of buildable records: the records of a data
// folder, or of the folder and its sub-folders (each sub-folder shown as one
// group entry when grouping is on), locked while their attractiveness is above
// the park's. Selecting an entry shows its object in the object info panel
// and, when unlocked, hands the record to the build system.

#include "objects/GameObjectPtr.h"
#include "tradescreens/buildmenu/GuiBuildoptionsDataProvider.h"

#include <unordered_map>

class GuiBuildData : public GuiBuildoptionsDataProvider
{
public:
    void SelectItem(const BuildItemRecord& record) override;
    bool ActivateItem(const BuildItemRecord& record, bool& listChanged) override;
    bool SetCategory(const WString& name, bool includeSubFolders, bool groupSubFolders) override;
    void GetItems(std::vector<BuildItemRecord>& items, std::set<WString>& categories,
                  const String& selectedCategory, const StringList& hiddenCategories) override;
    bool GetSelectedObject(GameObjectPtr& object) override;
    void ClearSelection() override;

    // The folders offered under the category "all".
    void SetAllFolders(WStringList folders) { m_allFolders = std::move(folders); }
    bool IncludesSubFolders() const { return m_includeSubFolders; }
    bool GroupsSubFolders() const { return m_groupSubFolders; }

    // When the build system carries an object, asks the player to put it down first and
    // answers true; false otherwise.
    static bool ConfirmPutDownFirst();
    // Takes the record's folder and starts placing the record; true when placing started.
    static bool StartPlacing(const BuildItemRecord& record);

private:
    // h = h * 5 + unit over the UTF-16 units.
    struct FolderHash
    {
        size_t operator()(const WString& path) const;
    };
    using RecordCache = std::unordered_map<WString, WStringList, FolderHash>;

    // Fills the cache entry of the category (and its sub-folders); true when it holds records.
    bool RefreshCache(const WString& name, bool force);
    void AppendFolderRecords(const WString& folder, WStringList& names) const;
    void ListFolder(const WString& folder, bool grouped, float parkAttractiveness,
                    std::vector<BuildItemRecord>& items, std::set<WString>& categories,
                    const String& selectedCategory, const StringList& hiddenCategories);
    bool IsFolderListing() const;

    bool m_includeSubFolders = false;
    bool m_groupSubFolders = false;
    WStringList m_allFolders;
    RecordCache m_cache;
    GameObjectPtr m_selectedObject;
};
