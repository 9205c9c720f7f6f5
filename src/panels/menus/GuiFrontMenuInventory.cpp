/*
 * Builds the inventory bar once in a fixed order and passes the category code of a clicked button
 * to the inventory screen. Clicks end in OnCategoryClicked, which shows, switches or hides that
 * screen. UpdateActiveStates works apart from clicks: it hands the current state's name to the
 * buttons, which decide for themselves whether they are enabled.
 */
#include "panels/menus/GuiFrontMenuInventory.h"

#include "core/ErrorImpl.h"
#include "economy/MissingLink.h"
#include "gui/Manager.h"
#include "gui/widgets/Button.h"
#include "panels/menus/GuiFrontMenuInventoryButton.h"
#include "panels/menus/InventoryCategories.h"
#include "park/ParkServices.h"
#include "park/online/LocationStatesLink.h"
#include "park/ui/GuiInventoryLink.h"
#include "screens/ScreenSingleton.h"

namespace {

constexpr char16_t kFrontMenuInventorySource[] = u"Source\\GuiFrontMenuInventory";

// The bar's buttons from left to right; the last, treasure, starts hidden.
constexpr int32_t kButtonOrder[] = {kInventoryTool,   kInventoryClothes,   kInventoryCure,
                                    kInventoryFodder, kInventoryTrainTool, kInventoryTreasure};

} // namespace

GuiFrontMenuInventory& GUIFRONTMENUINVENTORY()
{
    return ScreenSingleton<GuiFrontMenuInventory>();
}

GuiFrontMenuInventory::GuiFrontMenuInventory() : GuiAppContainer(u"frontmenu_inventory", 1.5f, 0.0f)
{
}

GuiFrontMenuInventory::~GuiFrontMenuInventory() = default;

bool GuiFrontMenuInventory::Init()
{
    if (!m_buttons.empty())
    {
        return true;
    }
    for (const int32_t category : kButtonOrder)
    {
        m_buttons.push_back(std::make_unique<GuiFrontMenuInventoryButton>(
            *this, category, [this](int32_t code) { OnCategoryClicked(code); }));
    }
    // Relies on treasure being last in kButtonOrder; a category appended after it would be hidden
    // in its place.
    if (gui::Button* treasure = m_buttons.back()->GetButton())
    {
        treasure->SetVisible(false);
    }
    else
    {
        ERRORLOG()
            .At(kFrontMenuInventorySource, __LINE__)
            .Console(u"GuiFrontMenuInventory: button # not found", m_buttons.back()->GetName());
    }
    return true;
}

void GuiFrontMenuInventory::UpdateActiveStates()
{
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    // Without the link the buttons are still updated, with an empty name, so a button that does
    // not list such a name is disabled.
    const String stateName = states ? states->GetCurrentStateName() : String();
    for (const auto& button : m_buttons)
    {
        button->UpdateActiveState(stateName);
    }
}

void GuiFrontMenuInventory::OnCategoryClicked(int32_t category)
{
    GuiInventoryLink* inventory = PARKSERVICES().inventoryScreen;
    if (!inventory)
    {
        ReportMissingLink("GUIINVENTORY");
        return;
    }
    // Only a click on the category already open closes the screen; a click on another one falls
    // through and switches the category without hiding first.
    if (inventory->IsShownOrShowing() && inventory->GetCategory() == category)
    {
        inventory->Hide();
        return;
    }
    inventory->ShowCategory(category);
    gui::Manager::BringToFrontOfRoot(this);
}
