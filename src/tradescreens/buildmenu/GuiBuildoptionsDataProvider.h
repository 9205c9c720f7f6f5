#pragma once
// Where the build menu's items come from: the menu names a category, asks
// for its items, reports what the player selected or activated and asks for
// the object behind the selection. Each menu mode has a provider of its own.

#include "core/Strings.h"
#include "tradescreens/buildmenu/BuildItemRecord.h"

#include <set>
#include <vector>

class DataRef;
class GameObjectPtr;

class GuiBuildoptionsDataProvider
{
public:
    virtual ~GuiBuildoptionsDataProvider() = default;

    // The player selected the entry.
    virtual void SelectItem(const BuildItemRecord& record) = 0;
    // The player asked to use the entry (build, buy, hire, use); a provider that changed its
    // own item list sets listChanged so that the menu asks for the items again.
    virtual bool ActivateItem(const BuildItemRecord& record, bool& listChanged) = 0;
    // Activation that asks the player first.
    virtual void ConfirmItem(const BuildItemRecord& record, bool& listChanged);
    // Activation without asking.
    virtual void ExecuteItem(const BuildItemRecord& record, bool& listChanged);
    // Stores the category; true when the provider has items for it.
    virtual bool SetCategory(const WString& name, bool includeSubFolders, bool groupSubFolders);
    // The items of the current category; every category the listed records name goes into
    // categories. A non-empty selected category filters; records of a hidden category are
    // left out.
    virtual void GetItems(std::vector<BuildItemRecord>& items, std::set<WString>& categories,
                          const String& selectedCategory, const StringList& hiddenCategories) = 0;
    // The object behind the current selection; false when there is none.
    virtual bool GetSelectedObject(GameObjectPtr& object) = 0;
    virtual void ClearSelection();
    // False only when the record holds the flag "notbuildable" set.
    virtual bool IsRecordBuildable(const DataRef& record);
    // False only when the object holds the flag "notbuildable" set.
    virtual bool IsObjectBuildable(GameObjectPtr object);

    const WString& GetCategory() const { return m_category; }

protected:
    WString m_category;
};
