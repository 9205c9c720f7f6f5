#include "tradescreens/PanelSelectionHooks.h"

#include "core/Singleton.h"
#include "game/ObjectAction.h"
#include "panels/GuiPieMenu.h"
#include "panels/GuiSkills.h"
#include "tradescreens/GuiBuildoptions.h"
#include "tradescreens/GuiCustomize.h"
#include "tradescreens/GuiGoods.h"
#include "tradescreens/GuiUpgrades.h"

namespace {

// Only screens that exist and were initialised take part.
template <typename Screen> Screen* InitialisedScreen()
{
    return Singleton<Screen>::Exists() && Singleton<Screen>::Instance().IsInitialised()
               ? &Singleton<Screen>::Instance()
               : nullptr;
}

// The customise screen while it is open on the focused object.
GuiCustomize* CustomizingScreen()
{
    GuiCustomize* customize = InitialisedScreen<GuiCustomize>();
    return customize && customize->IsShown() && customize->GetMode() == GuiCustomize::kCustomizeMode
               ? customize
               : nullptr;
}

} // namespace

void PanelSelectionHooks::Install()
{
    ObjectAction::SetSelectionHooks(
        {&PanelSelectionHooks::OnSelected, &PanelSelectionHooks::OnCleared});
}

void PanelSelectionHooks::OnSelected(uint32_t /*id*/)
{
    if (GuiPieMenu* pieMenu = InitialisedScreen<GuiPieMenu>())
    {
        pieMenu->Show();
    }
    if (GuiGoods* goods = InitialisedScreen<GuiGoods>(); goods && goods->IsShown())
    {
        goods->Refresh();
    }
    if (GuiCustomize* customize = CustomizingScreen())
    {
        customize->OnSelectionChanged();
    }
}

void PanelSelectionHooks::OnCleared(bool quiet)
{
    if (GuiPieMenu* pieMenu = InitialisedScreen<GuiPieMenu>(); pieMenu && pieMenu->IsShown())
    {
        pieMenu->Hide();
    }
    if (GuiSkills* skills = InitialisedScreen<GuiSkills>(); skills && skills->IsShown())
    {
        skills->Hide();
    }
    // A selection that is replaced keeps the goods panel open: it shows the new object's goods.
    if (GuiGoods* goods = InitialisedScreen<GuiGoods>(); goods && goods->IsShown() && !quiet)
    {
        goods->Hide();
    }
    if (GuiUpgrades* upgrades = InitialisedScreen<GuiUpgrades>(); upgrades && upgrades->IsShown())
    {
        upgrades->Hide();
    }
    if (GuiBuildoptions* buildMenu = InitialisedScreen<GuiBuildoptions>())
    {
        buildMenu->DeselectItem();
        buildMenu->UpdateToolButtons();
    }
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
