#include "tradescreens/PanelSelectionHooks.h"

#include "core/Singleton.h"
#include "game/input/ObjectAction.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "panels/menus/GuiHelpMenu.h"
#include "panels/piemenu/GuiPieMenu.h"
#include "panels/status/GuiSkills.h"
#include "tradescreens/buildmenu/GuiBuildoptions.h"
#include "tradescreens/buildmenu/GuiCustomize.h"
#include "tradescreens/items/ItemScreenModes.h"
#include "tradescreens/objectinfo/GuiObjectInfo.h"
#include "tradescreens/objectinfo/GuiTradeShopInfo.h"
#include "tradescreens/parklists/GuiAnimalList.h"
#include "tradescreens/parklists/GuiFacilityList.h"
#include "tradescreens/parklists/GuiPlantList.h"
#include "tradescreens/parklists/GuiStaffList.h"
#include "tradescreens/parklists/GuiVisitorList.h"
#include "tradescreens/trade/GuiGoods.h"
#include "tradescreens/trade/GuiUpgrades.h"

namespace {

// Only screens that exist and were initialised take part.
template <typename Screen> Screen* InitialisedScreen()
{
    return Singleton<Screen>::Exists() && Singleton<Screen>::Instance().IsInitialised()
               ? &Singleton<Screen>::Instance()
               : nullptr;
}

// The panels a selection opens load their layer on their first showing: they take part once
// they exist, so that the first selection opens them too.
template <typename Screen> Screen* ExistingScreen()
{
    return Singleton<Screen>::Exists() ? &Singleton<Screen>::Instance() : nullptr;
}

template <typename Screen> Screen* ShownScreen()
{
    Screen* screen = InitialisedScreen<Screen>();
    return screen && screen->IsShown() ? screen : nullptr;
}

// The customise screen while it is open on the focused object.
GuiCustomize* CustomizingScreen()
{
    GuiCustomize* customize = ShownScreen<GuiCustomize>();
    return customize && customize->GetMode() == kItemScreenCustomizeMode ? customize : nullptr;
}

template <typename Screen> void HideIfShown()
{
    if (Screen* screen = ShownScreen<Screen>())
    {
        screen->Hide();
    }
}

// The object information panel stays closed while the inventory's information panel is shown.
void ShowObjectInfo(GuiObjectInfo& info)
{
    const GuiTradeShopInfo* tradeInfo = ShownScreen<GuiTradeShopInfo>();
    if (!info.IsShown() && !(tradeInfo && tradeInfo->GetMode() == GuiTradeShopInfo::kInventoryMode))
    {
        info.Show();
    }
}

// The list's row of the object becomes the selected one, without moving the camera. A row
// that is selected already stays as it is: a click on it may be what selected the object.
template <typename List> void SelectInList(uint32_t id)
{
    List* list = InitialisedScreen<List>();
    if (list && list->GetSelectedId() != id)
    {
        list->SelectObject(id, false);
    }
}

// The one list that shows objects of the object's kind.
void SelectInMatchingList(uint32_t id)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    if (!object)
    {
        return;
    }
    if (object->GetFlag(ANIMAL))
    {
        SelectInList<GuiAnimalList>(id);
    }
    else if (object->GetFlag(VISITOR))
    {
        SelectInList<GuiVisitorList>(id);
    }
    else if (object->GetFlag(STAFF))
    {
        SelectInList<GuiStaffList>(id);
    }
    else if (object->GetFlag(PLANT))
    {
        SelectInList<GuiPlantList>(id);
    }
    else if (object->HasVariableKey(MAINTENANCE))
    {
        SelectInList<GuiFacilityList>(id);
    }
}

} // namespace

void PanelSelectionHooks::Install()
{
    ObjectAction::SetSelectionHooks(
        {&PanelSelectionHooks::OnSelected, &PanelSelectionHooks::OnCleared,
         &PanelSelectionHooks::OnCellSelected, &PanelSelectionHooks::OnSelecting});
}

void PanelSelectionHooks::OnSelecting()
{
    // Selecting leaves building. The shop, the inventory and the customise screen keep their
    // menu: they select the objects they hand out themselves, such as a bought animal.
    GuiBuildoptions* menu = ShownScreen<GuiBuildoptions>();
    if (menu && menu->GetMode() == BuildMenuLink::kModeBuild)
    {
        menu->Hide();
    }
}

void PanelSelectionHooks::OnSelected(uint32_t id)
{
    // The information panel takes the focused object when it refreshes.
    if (GuiObjectInfo* info = ExistingScreen<GuiObjectInfo>())
    {
        info->Refresh();
        ShowObjectInfo(*info);
    }
    if (GuiHelpMenu* help = ShownScreen<GuiHelpMenu>())
    {
        help->ShowFocusedObject();
    }
    if (GuiPieMenu* pieMenu = ExistingScreen<GuiPieMenu>())
    {
        pieMenu->Show();
    }
    if (GuiGoods* goods = ShownScreen<GuiGoods>())
    {
        goods->Refresh();
    }
    if (GuiCustomize* customize = CustomizingScreen())
    {
        customize->OnSelectionChanged();
    }
    SelectInMatchingList(id);
}

void PanelSelectionHooks::OnCleared(bool quiet)
{
    if (GuiBuildoptions* buildMenu = InitialisedScreen<GuiBuildoptions>())
    {
        buildMenu->DeselectItem();
        buildMenu->UpdateToolButtons();
    }
    HideIfShown<GuiPieMenu>();
    HideIfShown<GuiSkills>();
    HideIfShown<GuiUpgrades>();
    // A selection that is replaced keeps these panels open: they show the new object.
    if (!quiet)
    {
        HideIfShown<GuiObjectInfo>();
        HideIfShown<GuiGoods>();
        HideIfShown<GuiHelpMenu>();
        // The lists drop their selection; the staff list keeps its own.
        SelectInList<GuiPlantList>(0);
        SelectInList<GuiVisitorList>(0);
        SelectInList<GuiAnimalList>(0);
        SelectInList<GuiFacilityList>(0);
    }
    // The customise screen lists a replacing selection and closes for good otherwise.
    if (GuiCustomize* customize = CustomizingScreen())
    {
        if (quiet)
        {
            customize->OnSelectionChanged();
        }
        else
        {
            customize->Hide();
        }
    }
}

void PanelSelectionHooks::OnCellSelected(int32_t cell)
{
    GuiObjectInfo* info = ExistingScreen<GuiObjectInfo>();
    if (info)
    {
        info->SetFocusedObjectId(0);
        info->SetGroundCell(cell);
    }
    GuiPieMenu* pieMenu = ExistingScreen<GuiPieMenu>();
    if (pieMenu)
    {
        pieMenu->SetCell(cell);
    }
    if (cell == -1)
    {
        return;
    }
    HideIfShown<GuiSkills>();
    if (info)
    {
        info->Refresh();
        ShowObjectInfo(*info);
    }
    if (pieMenu && !pieMenu->IsShown())
    {
        pieMenu->Show();
    }
}
