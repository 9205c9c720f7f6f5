/*
 * Picks what the info panel shows for a hovered item button, trying the live object first, then a
 * temporary one built from the record, and otherwise just refreshing the panel.
 */
#include "tradescreens/buildmenu/ShowItemObject.h"

#include "buildmode/BuildModeServices.h"
#include "core/records/DataImpl.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "tradescreens/items/GuiItem.h"

namespace {

bool FolderHoldsItemRecord(const WString& folder, const WString& record)
{
    const DataImpl::FolderMap& folders = DATA().GetFolderMap();
    const auto found = folders.find(folder);
    return found != folders.end() && found->second.contains(record);
}

} // namespace

void ShowItemObject(const GuiItem* button, GuiTradeShopInfoLink& panel)
{
    if (!button)
    {
        panel.SetHoveredObject(GameObjectPtr());
        return;
    }
    if (button->objectId != 0)
    {
        // An id whose object is no longer found does not end the search: the button then falls
        // through to its record.
        if (const GameObjectPtr live = GAMEOBJECTMANAGER().FindObject(button->objectId))
        {
            panel.SetHoveredObject(live);
            return;
        }
    }
    // Checked first so that no object is built for a folder or record the data does not hold.
    if (FolderHoldsItemRecord(button->folderName, button->recordName))
    {
        // A preview only: the object stays out of the manager, so hovering leaves no
        // registered objects behind.
        panel.SetHoveredObject(
            GameObjectPtr(NewGameObject(button->recordName, button->folderName)));
        return;
    }
    panel.Refresh(false);
}
