#include "tradescreens/buildmenu/BuildMenuStamp.h"

#include "core/Singleton.h"
#include "tradescreens/buildmenu/GuiBuildData.h"
#include "tradescreens/buildmenu/GuiBuildoptions.h"

#include <algorithm>

bool BuildMenuStamp::SelectBuildItem(const WString& folder, const WString& record)
{
    // The listing only decides whether the record is offered and unlocked; placing goes
    // straight to the build system so that no menu selection (info panel object, registered
    // preview object) is left behind.
    GuiBuildData data;
    data.SetCategory(folder, false, false);
    std::vector<BuildItemRecord> items;
    std::set<WString> categories;
    data.GetItems(items, categories, String(), StringList());
    const auto found = std::find_if(items.begin(), items.end(), [&](const BuildItemRecord& item) {
        return item.recordName == record;
    });
    if (found == items.end() || found->locked || GuiBuildData::ConfirmPutDownFirst())
    {
        return false;
    }
    if (!GuiBuildData::StartPlacing(*found))
    {
        return false;
    }
    if (Singleton<GuiBuildoptions>::Exists())
    {
        GuiBuildoptions& menu = Singleton<GuiBuildoptions>::Instance();
        if (menu.IsInitialised() && menu.IsShown())
        {
            menu.DeselectItem();
            menu.UpdateToolButtons();
        }
    }
    return true;
}

void BuildMenuStamp::RefreshItems()
{
    if (Singleton<GuiBuildoptions>::Exists())
    {
        Singleton<GuiBuildoptions>::Instance().ReselectAfterChange(true);
    }
}
