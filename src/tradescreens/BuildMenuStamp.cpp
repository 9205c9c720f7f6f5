/*
 * Looks a record up through a build data provider made for this one call, selects it there, and
 * then clears the choice of the build menu if that is shown. An unknown record returns false
 * before anything is selected; an absent or hidden menu still counts as success.
 */
#include "tradescreens/BuildMenuStamp.h"

#include "core/Singleton.h"
#include "tradescreens/GuiBuildData.h"
#include "tradescreens/GuiBuildoptions.h"

#include <algorithm>

bool BuildMenuStamp::SelectBuildItem(const WString& folder, const WString& record)
{
    GuiBuildData data;
    data.SetCategory(folder, false, false);
    std::vector<BuildItemRecord> items;
    std::set<WString> categories;
    data.GetItems(items, categories, String(), StringList());
    const auto found = std::find_if(items.begin(), items.end(), [&](const BuildItemRecord& item) {
        return item.recordName == record;
    });
    if (found == items.end())
    {
        return false;
    }
    data.SelectItem(*found);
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
