/*
 * Fills a grid with buttons for the avatar's items, or in the customise mode for what the focused
 * object can take, and runs the actions on the selected one. Each change of mode, showing or
 * refresh goes through RebuildList, which hands the old buttons back to the pool and takes new
 * ones, so button pointers do not outlive a rebuild. The selection is carried across as the name
 * held by m_selectionHolder, which the actions turn back into an object id. Select and
 * ClearSelection update the texts and then call UpdateButtons, which decides whether the item may
 * be used.
 */
#include "tradescreens/trade/GuiInventory.h"

#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/SubstituteTextParameters.h"
#include "economy/EcoSimImpl.h"
#include "game/input/ObjectAction.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "panels/menus/InventoryCategories.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/FocusSystem.h"
#include "park/ui/GuiManager.h"
#include "parkdata/AppGameObject.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenServices.h"
#include "screens/widgets/HighlightPresets.h"
#include "screens/widgets/ScreenWidgets.h"
#include "tradescreens/buildmenu/CustomizeEntries.h"
#include "tradescreens/items/ItemGridLayout.h"
#include "tradescreens/items/ItemScreenModes.h"
#include "tradescreens/trade/GuiInventoryItem.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr char kInventorySource[] = "Source\\GuiInventory";
constexpr char16_t kInventoryLayer[] = u"inventory";

} // namespace

GuiInventory::GuiInventory()
    : GuiAppContainer(kInventoryLayer), m_selectionHolder(std::make_unique<gui::Text>()),
      m_listing(CustomizeEntries::kInventoryScreen)
{
}

GuiInventory::~GuiInventory()
{
    // Pooled buttons leave the grid before the grid's own children go.
    EmptyGrid();
}

bool GuiInventory::ReadOwnStyle(DataRef& record)
{
    // The style keys are built from the category names, so the reader gets a function that turns a
    // mode into its narrow name.
    m_equippableStates.Read(
        record, [](int32_t mode) { return WideToNarrow(GetInventoryCategoryName(mode)); });
    return true;
}

bool GuiInventory::Init()
{
    using gui::WidgetKind;
    const bool framed = m_frame.Find(*this);
    m_value = screens::FindRequired<gui::Text>(*this, u"value", WidgetKind::Text);
    m_attachedTemplate =
        screens::FindRequired<gui::Component>(*this, u"attacheditem_0_0", WidgetKind::Picture);
    m_sell = screens::BindButton(*this, u"sell", [this] { Sell(); });
    m_attach = screens::BindButton(*this, u"attach", [this] { Attach(); });
    m_detach = screens::BindButton(*this, u"dettach", [this] { Detach(); });
    m_customize = screens::BindButton(*this, u"customize", [this] { Customize(); });
    screens::BindButton(*this, u"exit", [this] { Hide(); });
    screens::BindButton(*this, u"exitinventory", [this] { Hide(); });
    // The two exit buttons are not checked here: the screen initialises without them, whereas a
    // missing widget from this list makes Init fail.
    if (!framed || !m_value || !m_attachedTemplate || !m_sell || !m_attach || !m_detach ||
        !m_customize)
    {
        return false;
    }
    m_frame.SetUp(*this, u"attacheditem_");
    // Has to come before ClearSelection, which returns at once while the screen is not initialised
    // and would leave the texts and buttons unset.
    SetInitialised(true);
    ClearSelection();
    return true;
}

void GuiInventory::SetMode(int32_t mode)
{
    if (!EnsureLoaded())
    {
        return;
    }
    const bool changed = mode != m_mode;
    // Stored before Show, because the rebuild in OnShow reads it. A negative mode becomes 0, and
    // one past the end becomes the last mode.
    m_mode = std::clamp(mode, 0, kItemScreenModeCount - 1);
    if (!IsShown())
    {
        Show();
    }
    else if (changed)
    {
        RebuildList();
        ClearSelection();
    }
    // The colour screen follows the mode on every call, even when the mode stays the same, so it
    // is shown again if it was hidden in between.
    if (GuiAppContainer* colours = SCREENSERVICES().Screen("GUICOLORSETTING"))
    {
        if (m_mode == kItemScreenCustomizeMode)
        {
            colours->Show();
        }
        else
        {
            colours->Hide();
        }
    }
}

void GuiInventory::OnShow()
{
    if (GuiAppContainer* buildMenu = SCREENSERVICES().Screen("GUIBUILDOPTIONS"))
    {
        if (buildMenu->IsShown())
        {
            buildMenu->Hide();
        }
    }
    // Taken as a copy, since GetSelectedName returns a reference into the holder and
    // ClearSelection below resets the selection kept there.
    const WString remembered = GetSelectedName();
    m_selected = nullptr;
    RebuildList();
    ClearSelection();
    GuiAppContainer::OnShow();
    for (const char* front : {"GUIPIEMENU", "GUIFRONTMENUINVENTORY"})
    {
        if (GuiAppContainer* screen = SCREENSERVICES().Screen(front))
        {
            screen->ActivateToFront();
        }
    }
    // Picks the earlier item again among the new buttons. An empty name means nothing was
    // selected, and if several buttons carry the name, the last of them ends up selected.
    for (GuiInventoryItem* button : m_buttons)
    {
        if (!remembered.empty() && button->GetName() == remembered)
        {
            Select(button);
        }
    }
}

// Does nothing while the screen is hidden, because OnShow rebuilds the list anyway.
void GuiInventory::Refresh()
{
    if (!IsInitialised() || !IsShown())
    {
        return;
    }
    const WString remembered = GetSelectedName();
    // Asks whether the mode's items still include the selected one; if the item is gone, the loop
    // below finds nothing and the selection is cleared.
    const bool keep = CustomizeEntries::HoldsItemNamed(m_mode, remembered);
    m_selected = nullptr;
    RebuildList();
    GuiInventoryItem* reselected = nullptr;
    for (GuiInventoryItem* button : m_buttons)
    {
        if (keep && button->GetName() == remembered)
        {
            reselected = button;
        }
    }
    if (reselected)
    {
        Select(reselected);
    }
    else
    {
        ClearSelection();
    }
    UpdateButtons();
}

const WString& GuiInventory::GetSelectedName() const
{
    // The reference stays tied to the holder, so a caller that needs the name after a selection
    // change must copy it first.
    return m_selectionHolder->GetName();
}

void GuiInventory::EmptyGrid()
{
    // Gives the buttons back to the pool, so m_selected must be dropped along with them or it
    // would point to a button that may next stand for another item.
    ItemGridFrame::Empty(m_buttons, m_pool);
    m_selected = nullptr;
}

GuiInventoryItem* GuiInventory::TakeButton(const CustomizeChoice& choice)
{
    GuiInventoryItem* button = m_pool.Acquire();
    // A pooled button may still carry the data of its previous item, so it is reset before the new
    // fields are written.
    button->Reset();
    button->recordName = choice.recordName;
    button->folderName = choice.folderName;
    // A choice without an icon of its own uses its path as the icon name.
    button->iconName = choice.iconName.empty() ? choice.Path() : choice.iconName;
    button->objectId = choice.objectId;
    button->firstSlot = choice.textureIndex;
    button->secondSlot = choice.furTextureIndex;
    // The name is the id in decimal: object 1234 gets the name "1234", which Attach, Sell and
    // Customize read back with StringToULong. A choice without an object gets "0", and those
    // actions treat that as no item.
    button->SetName(ToWString(choice.objectId));
    return button;
}

// Empties the grid before looking for the avatar, so without an avatar or inventory link the other
// modes leave an empty grid instead of old items. The customise mode is tested first and goes on
// even when the avatar is null.
void GuiInventory::RebuildList()
{
    if (!IsInitialised())
    {
        return;
    }
    EmptyGrid();
    UserManagerLink* users = PARKSERVICES().users;
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    InventoryLink* inventory = PARKSERVICES().inventory;
    m_frame.grid->ResetTable();
    if (m_mode == kItemScreenCustomizeMode)
    {
        RebuildCustomizeList(avatar);
    }
    else if (!avatar || !inventory)
    {
        ERRORLOG().At(kInventorySource, __LINE__).Debug("Could not get avatar");
        return;
    }
    else
    {
        for (const CustomizeChoice& choice : m_listing.ListInventory(m_mode, avatar))
        {
            AddToGrid(TakeButton(choice));
        }
    }
    HideAttachmentBadges();
    // Layout and scrolling are brought up to date once, after the last button is in, not per
    // button.
    m_frame.grid->RefreshLayout();
    m_frame.grid->UpdateScroll();
}

void GuiInventory::RebuildCustomizeList(const GameObjectPtr& avatar)
{
    FocusSystem* focus = PARKSERVICES().focus;
    const std::vector<uint32_t> focused = focus ? focus->GetFocusedIds() : std::vector<uint32_t>();
    // Only the first focused object counts. With no focus the target is null, and the listing is
    // still asked for its choices.
    const GameObjectPtr target =
        focused.empty() ? GameObjectPtr() : GAMEOBJECTMANAGER().FindObject(focused.front());
    for (const CustomizeChoice& choice : m_listing.ListCustomizable(target, avatar))
    {
        AddToGrid(TakeButton(choice));
    }
}

void GuiInventory::AddToGrid(GuiInventoryItem* button)
{
    gui::Picture* icon = m_frame.AddIcon(*button);
    m_frame.grid->AddComponentInTable(button, false, false);
    // Logs the cell of a button that did not become a child of the grid; the button is set up and
    // listed all the same.
    if (button->GetParent() != m_frame.grid)
    {
        int32_t column = 0;
        int32_t row = 0;
        button->GetGridIndex(column, row);
        ERRORLOG().At(kInventorySource, __LINE__).Debug("Inventory button: #, #", column, row);
    }
    button->SetColor(0.5f, 0.5f, 0.5f, 0.0f, true);
    auto* badge = new gui::Picture(button);
    badge->CopyRect(m_attachedTemplate, true);
    button->attachmentBadge = badge;
    gui::Picture* overlay = m_frame.AddSelectionOverlay(*button);
    button->SetTooltip(button->GetDisplayName());
    m_buttons.push_back(button);
    // A pooled button can come back with its controllers still on it, so a set is attached only
    // when there is none.
    if (button->GetControllers().empty())
    {
        AttachItemButtonControllers(button, {icon, overlay, badge}, m_selectionHolder.get(),
                                    look.itemsResizeOver, look.itemsResizePressed,
                                    look.itemsResizeTime, look.itemsShowing);
    }
    // The first action selects the button. The second attaches the selected item, but only while
    // the attach button is enabled, so the grid cannot get round the limits UpdateButtons sets.
    ItemGridFrame::BindClicks(
        *button, [this, button] { Select(button); },
        [this] {
            if (m_attach->IsEnabled())
            {
                Attach();
            }
        });
}

void GuiInventory::Select(GuiInventoryItem* button)
{
    if (!button)
    {
        return;
    }
    ItemGridFrame::Select(m_selected, button, *m_selectionHolder);
    // A button with id 0 stands for no owned object and so cannot be sold; in the train tool mode
    // selling is off for every item.
    SetSellEnabled(button->objectId != 0 && m_mode != kInventoryTrainTool);
    m_frame.Describe(*button);
    m_value->SetText(button->GetPriceText(), true);
    // Comes after m_selected has changed, because the enabled state is worked out from it.
    UpdateButtons();
}

void GuiInventory::ClearSelection()
{
    if (!IsInitialised())
    {
        return;
    }
    ItemGridFrame::Select(m_selected, static_cast<GuiInventoryItem*>(nullptr), *m_selectionHolder);
    SetSellEnabled(false);
    LanguageImpl& language = LANGUAGE();
    // The language object is shared, so its current folder is remembered and put back after the
    // lookup. Without that, later lookups elsewhere would search the inventory's texts.
    const WString section = language.GetCurrentFolderName();
    language.SelectFolder(kInventoryLayer);
    m_frame.itemName->SetText(language.GetText(u"noitem"), true);
    language.SelectFolder(section);
    m_value->SetText(u"", true);
    m_frame.description->SetText(u"", true);
    m_frame.descriptionArea->ScrollToTop();
    UpdateButtons();
}

void GuiInventory::SetSellEnabled(bool enabled)
{
    m_sell->SetEnabled(enabled);
}

void GuiInventory::UpdateButtons()
{
    if (!IsInitialised())
    {
        return;
    }
    // Without a selection nothing is allowed. From the customise mode upwards a selection is
    // enough; in the modes below it, the equippable states read from the style must also permit
    // the mode at this moment.
    const bool allowed = m_selected != nullptr && (m_mode >= kItemScreenCustomizeMode ||
                                                   m_equippableStates.AllowNow(m_mode));
    for (gui::Button* button : {m_attach, m_detach, m_customize})
    {
        button->SetEnabled(allowed);
    }
    // While the item can be used, attach is the one action of the three on view. When it cannot,
    // the buttons are disabled but their visibility stays as it was.
    if (allowed)
    {
        m_attach->SetVisible(true);
        m_detach->SetVisible(false);
        m_customize->SetVisible(false);
    }
}

// Used in pairs with RestoreScroll around steps that rebuild the grid, so the player does not lose
// their place in the list.
float GuiInventory::KeepScroll() const
{
    return m_frame.grid->GetScrollPosition();
}

void GuiInventory::RestoreScroll(float position)
{
    m_frame.grid->SetScrollPosition(position);
}

void GuiInventory::HideAttachmentBadges()
{
    for (GuiInventoryItem* button : m_buttons)
    {
        if (button->attachmentBadge)
        {
            button->attachmentBadge->SetVisible(false);
        }
    }
}

void GuiInventory::Attach()
{
    // The enabled state is tested here too, since this can be called without a click on the attach
    // button.
    if (!IsInitialised() || GetSelectedName().empty() || !m_attach->IsEnabled())
    {
        return;
    }
    // Read before equipping, because the refresh that equipping causes rebuilds the grid and would
    // lose the position.
    const float scroll = KeepScroll();
    // Equipping refreshes this screen through the inventory.
    UserManagerLink* users = PARKSERVICES().users;
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    const uint32_t id = StringToULong(GetSelectedName());
    // Only real objects in modes below the customise mode are equipped. A button named "0" gives
    // id 0 and is passed over.
    if (avatar && id != 0 && m_mode < kItemScreenCustomizeMode && PARKSERVICES().inventory)
    {
        PARKSERVICES().inventory->EquipItem(avatar->id, id, avatar->id, true, true, true);
    }
    RestoreScroll(scroll);
    UpdateButtons();
    HideAttachmentBadges();
}

void GuiInventory::Detach()
{
    if (!IsInitialised() || GetSelectedName().empty() || !m_attach->IsEnabled() || !m_selected)
    {
        return;
    }
    const float scroll = KeepScroll();
    RestoreScroll(scroll);
    UpdateButtons();
    HideAttachmentBadges();
}

// Shows the price in a yes/no box and removes the item only on yes. With nothing selected the id
// is 0, so no object is found and it returns without asking.
void GuiInventory::Sell()
{
    const uint32_t id = IsInitialised() ? StringToULong(GetSelectedName()) : 0;
    const GameObjectPtr item = id != 0 ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
    GuiManager* boxes = PARKSERVICES().gui;
    if (!item || !boxes)
    {
        return;
    }
    // Worked out once, so the sum the player agrees to is the same one handed to RemoveObject.
    const int32_t value = EcoSimImpl::GetSellValue(*item);
    LanguageImpl& language = LANGUAGE();
    const WString section = language.GetCurrentFolderName();
    // The item's name is looked up in the item's own folder and the box texts in the inventory's,
    // so the folder changes twice before the old one is put back.
    language.SelectFolder(item->folderName);
    const WString name = language.GetText(item->recordName.c_str());
    language.SelectFolder(kInventoryLayer);
    const WString caption = language.GetText(u"captionsell");
    const WString text = SubstituteTwoTextParameters(language, u"textsell", name, ToWString(value));
    language.SelectFolder(section);
    // Anything but yes leaves the item, the selection and the grid untouched.
    if (boxes->ShowMessageBox(caption, text, GuiManager::kYes, GuiManager::kNoButton,
                              GuiManager::kNo) != GuiManager::kYes)
    {
        return;
    }
    const float scroll = KeepScroll();
    AppGameObject::RemoveObject(id, true, value, false);
    // Runs before the rebuild, while the selected button is still in the grid.
    ClearSelection();
    RebuildList();
    RestoreScroll(scroll);
}

void GuiInventory::Customize()
{
    const uint32_t id = IsInitialised() ? StringToULong(GetSelectedName()) : 0;
    if (id == 0 || !GAMEOBJECTMANAGER().FindObject(id))
    {
        return;
    }
    // The item may hang on its holder, which picking would not admit.
    ObjectAction::FocusObject(id);
    // In the customise mode the list depends on the focused object, so it is built again once the
    // focus has moved; the old selection belongs to the earlier list.
    RebuildList();
    ClearSelection();
}
