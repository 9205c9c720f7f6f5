/*
 * Shows the avatar's items of one category in a grid, or in customise mode what the focused object
 * can take, with buttons to equip, sell or customise. RebuildList refills the grid with pooled
 * buttons; a click goes to Select, which fills the texts and calls UpdateButtons. The selection is
 * held twice: m_selected points at a button and lasts until the next rebuild, while the name of
 * m_selectionHolder keeps the object id as text across rebuilds. Attach, Sell and Customize read
 * that name. A rebuild must be followed by Select or ClearSelection, unless the selection was
 * cleared before it.
 */
#include "tradescreens/GuiInventory.h"

#include "ai/services/FocusSystem.h"
#include "ai/services/GuiManager.h"
#include "ai/services/InventoryLink.h"
#include "ai/services/LocationStatesLink.h"
#include "ai/services/ParkServices.h"
#include "ai/services/UserManagerLink.h"
#include "core/DataImpl.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/SubstituteTextParameters.h"
#include "economy/EcoSimImpl.h"
#include "game/GameServices.h"
#include "game/ObjectSelectionLink.h"
#include "gui/Button.h"
#include "gui/GuiKinds.h"
#include "gui/Picture.h"
#include "gui/ScrollableContainer.h"
#include "gui/Text.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/ObjectSubordinator.h"
#include "panels/InventoryCategories.h"
#include "parkdata/AppGameObject.h"
#include "screens/GameIcons.h"
#include "screens/GuiGlobals.h"
#include "screens/HighlightPresets.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/ScreenWidgets.h"
#include "tradescreens/CustomizeEntries.h"
#include "tradescreens/GuiInventoryItem.h"
#include "tradescreens/ItemGridLayout.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace {

constexpr char kInventorySource[] = "Source\\GuiInventory";
constexpr char16_t kInventoryLayer[] = u"inventory";

// Folder and record joined by one backslash, the form used for icon names: folder item\food with
// record apple gives item\food\apple.
WString ItemPath(const GameObject& item)
{
    return item.folderName + u"\\" + item.recordName;
}

} // namespace

GuiInventory& GUIINVENTORY()
{
    return ScreenSingleton<GuiInventory>();
}

GuiInventory::GuiInventory()
    : GuiAppContainer(kInventoryLayer), m_selectionHolder(std::make_unique<gui::Text>())
{
}

GuiInventory::~GuiInventory()
{
    // Pooled buttons leave the grid before the grid's own children go.
    EmptyGrid();
}

// Reads an optional list of location states per mode, from keys made of equippablestates_ and the
// category name. A mode without its key gets a false flag, and UpdateButtons then applies no
// location limit to it. A missing list is no failure, so the result is true either way.
bool GuiInventory::ReadOwnStyle(DataRef& record)
{
    for (int32_t mode = 0; mode < kModeCount; ++mode)
    {
        const String name = "equippablestates_" + WideToNarrow(GetInventoryCategoryName(mode));
        m_hasEquippableStates[static_cast<size_t>(mode)] = record.HasVariable<StringList>(name);
        if (m_hasEquippableStates[static_cast<size_t>(mode)])
        {
            bool found = false;
            m_equippableStates[static_cast<size_t>(mode)] =
                record.Get<StringList>(name, found, StringList());
        }
    }
    return true;
}

bool GuiInventory::Init()
{
    using gui::WidgetKind;
    m_itemName = screens::FindRequired<gui::Text>(*this, u"itemname", WidgetKind::Text);
    m_value = screens::FindRequired<gui::Text>(*this, u"value", WidgetKind::Text);
    m_grid = screens::FindRequired<gui::ScrollableContainer>(*this, u"item",
                                                             WidgetKind::ScrollableContainer);
    m_descriptionArea = screens::FindRequired<gui::ScrollableContainer>(
        *this, u"description", WidgetKind::ScrollableContainer);
    m_itemTemplate =
        screens::FindRequired<gui::Component>(*this, u"inventoryitem_0_0", WidgetKind::Picture);
    m_selectedTemplate =
        screens::FindRequired<gui::Component>(*this, u"selecteditem_0_0", WidgetKind::Picture);
    m_attachedTemplate =
        screens::FindRequired<gui::Component>(*this, u"attacheditem_0_0", WidgetKind::Picture);
    m_sell = screens::BindButton(*this, u"sell", [this] { Sell(); });
    m_attach = screens::BindButton(*this, u"attach", [this] { Attach(); });
    m_detach = screens::BindButton(*this, u"dettach", [this] { Detach(); });
    m_customize = screens::BindButton(*this, u"customize", [this] { Customize(); });
    screens::BindButton(*this, u"exit", [this] { Hide(); });
    screens::BindButton(*this, u"exitinventory", [this] { Hide(); });
    if (!m_itemName || !m_value || !m_grid || !m_descriptionArea || !m_itemTemplate ||
        !m_selectedTemplate || !m_attachedTemplate || !m_sell || !m_attach || !m_detach ||
        !m_customize)
    {
        return false;
    }
    m_description = new gui::Text();
    m_description->SetParent(m_descriptionArea, true, true, false, true);
    m_description->SetRelativeRect(0.0f, 0.0f, 0.99f, 0.99f, true);
    AttachItemScrollBar(*this, m_grid, u"scrollitem");
    AttachItemScrollBar(*this, m_descriptionArea, u"scrolldescription");
    // The column count comes from the inventoryitem_ copies in the screen's layout. If none are
    // counted, the grid still gets one column: std::max(0, 1) is 1.
    const int32_t columns = CountItemGridColumns(*this, u"inventoryitem_");
    if (columns < 1)
    {
        ERRORLOG()
            .At("Source\\GuiGlobals", __LINE__)
            .Debug("dim in both directions smaller than 1");
    }
    m_grid->SetNrColls(std::max(columns, 1));
    // The copies are placeholders: the _0_0 ones lend their rectangles to the real icons, badges
    // and overlays, so they must not show themselves.
    HideItemGridCopies(*this, u"inventoryitem_");
    HideItemGridCopies(*this, u"selecteditem_");
    HideItemGridCopies(*this, u"attacheditem_");
    // Must precede ClearSelection, which returns at once on a screen not marked initialised and
    // would leave the texts and buttons unset.
    SetInitialised(true);
    ClearSelection();
    return true;
}

// Switches the category and makes sure the screen is up. A screen already shown is rebuilt only
// when the mode differs; for a hidden one the rebuild is left to OnShow, which reads m_mode, so
// the mode is stored before Show.
void GuiInventory::SetMode(int32_t mode)
{
    if (!EnsureLoaded())
    {
        return;
    }
    const bool changed = mode != m_mode;
    // Clamping keeps m_mode usable as an index into the per-mode arrays: -1 becomes 0, and
    // kModeCount becomes kModeCount - 1.
    m_mode = std::clamp(mode, 0, kModeCount - 1);
    if (!IsShown())
    {
        Show();
    }
    else if (changed)
    {
        RebuildList();
        ClearSelection();
    }
    if (GuiAppContainer* colours = SCREENSERVICES().Screen("GUICOLORSETTING"))
    {
        if (m_mode == kCustomizeMode)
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
    // Copied, because GetSelectedName returns a reference to the holder's name and ClearSelection
    // below empties it.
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
    for (GuiInventoryItem* button : m_buttons)
    {
        if (!remembered.empty() && button->GetName() == remembered)
        {
            Select(button);
        }
    }
}

// Rebuilds the list while trying to keep the selection, and does nothing while the screen is
// hidden. KeepsSelection decides whether the remembered id still qualifies; even then a button
// must carry it, since Admits may have dropped the item. Otherwise the selection is cleared.
void GuiInventory::Refresh()
{
    if (!IsInitialised() || !IsShown())
    {
        return;
    }
    const WString remembered = GetSelectedName();
    const bool keep = KeepsSelection();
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

// The name is the selected button's object id as text: empty for no selection, and 0 for an entry
// without an object.
const WString& GuiInventory::GetSelectedName() const
{
    return m_selectionHolder->GetName();
}

// Buttons are reset while m_buttons still lists them, then the pool is rewound so that they can be
// handed out again. The holder's name is left alone, which lets Refresh find the selection
// afterwards.
void GuiInventory::EmptyGrid()
{
    for (GuiInventoryItem* button : m_buttons)
    {
        button->Reset();
    }
    m_pool.Rewind();
    m_buttons.clear();
    m_selected = nullptr;
}

GuiInventoryItem* GuiInventory::TakeButton()
{
    GuiInventoryItem* button = m_pool.Acquire();
    button->Reset();
    return button;
}

// An item gets in when the avatar can equip it, it is not a default base attachment of the avatar,
// and it carries the mode's category flag. A mode without a category skips the last test.
bool GuiInventory::Admits(const GameObject& item, uint32_t avatarId) const
{
    InventoryLink* inventory = PARKSERVICES().inventory;
    if (!inventory || !inventory->CanEquip(avatarId, item.id))
    {
        // Items that fit the active actor, or nothing, belong to another target.
        return false;
    }
    if (inventory->IsDefaultBaseAttachment(item.id, avatarId))
    {
        return false;
    }
    const HashKey flag = CustomizeEntries::GetModeCategory(m_mode);
    return flag == CustomizeEntries::kNoCategory || item.GetFlag(flag);
}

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
    m_grid->ResetTable();
    if (m_mode == kCustomizeMode)
    {
        // Customise mode does not need an avatar: it works from the focused object, and a null
        // avatar only rules out the avatar's own entries.
        RebuildCustomizeList(avatar);
    }
    else if (!avatar || !inventory)
    {
        // The grid has already been emptied, so a failure here leaves no stale buttons behind.
        ERRORLOG().At(kInventorySource, __LINE__).Debug("Could not get avatar");
        return;
    }
    else
    {
        for (const uint32_t id : inventory->GetItemList(avatar->id))
        {
            const GameObjectPtr item = GAMEOBJECTMANAGER().FindObject(id);
            if (!item || !Admits(*item, avatar->id))
            {
                continue;
            }
            GuiInventoryItem* button = TakeButton();
            button->recordName = item->recordName;
            button->folderName = item->folderName;
            button->iconName = ItemPath(*item);
            button->objectId = id;
            // The name ties a button to the selection: id 42 becomes the text 42, and
            // StringToULong turns it back into 42 for equipping or selling.
            button->SetName(ToWString(id));
            AddToGrid(button);
        }
    }
    // AddToGrid gives each button a new badge; they are hidden here so that none shows after a
    // rebuild.
    for (GuiInventoryItem* button : m_buttons)
    {
        if (button->attachmentBadge)
        {
            button->attachmentBadge->SetVisible(false);
        }
    }
    m_grid->RefreshLayout();
    m_grid->UpdateScroll();
}

// Uses the first focused object only. Its own folder is the one searched for attachments, and the
// food folder is added when that object is the avatar itself. With nothing focused the list stays
// empty.
void GuiInventory::RebuildCustomizeList(const GameObjectPtr& avatar)
{
    FocusSystem* focus = PARKSERVICES().focus;
    const std::vector<uint32_t> focused = focus ? focus->GetFocusedIds() : std::vector<uint32_t>();
    const GameObjectPtr target =
        focused.empty() ? GameObjectPtr() : GAMEOBJECTMANAGER().FindObject(focused.front());
    if (!target)
    {
        return;
    }
    const std::vector<uint32_t> attached = AttachedIds(target, avatar);
    AddAttachmentButtons(target, target->folderName, attached, false);
    AddTextureButtons(*target, TEXTURELIST, false);
    AddTextureButtons(*target, FURTEXTURELIST, true);
    if (avatar && target->id == avatar->id)
    {
        AddAttachmentButtons(target, u"item\\food", attached, true);
    }
}

// Ids of what is currently attached to the target. The avatar and the actors in its list are
// looked up through the avatar's inventory; for other objects, or without an inventory service,
// the target's subordinates are used.
std::vector<uint32_t> GuiInventory::AttachedIds(const GameObjectPtr& target,
                                                const GameObjectPtr& avatar) const
{
    std::vector<uint32_t> ids;
    UserManagerLink* users = PARKSERVICES().users;
    InventoryLink* inventory = PARKSERVICES().inventory;
    const bool own = avatar && (target->id == avatar->id ||
                                (users && users->IsInUserActorList(*avatar, target->id)));
    if (own && inventory)
    {
        inventory->GetEquippedItems(avatar->id, ids, target->id == avatar->id ? 0 : target->id);
        return ids;
    }
    ObjectSubordinator::IdSet subordinates;
    OBJECTSUBORDINATOR().CollectSubordinateIds(target, subordinates);
    ids.assign(subordinates.begin(), subordinates.end());
    return ids;
}

// Makes a button for each record of the folder that suits the target. With avatarItems, a record
// needs a source node, texture layer or parent node key; otherwise the subordinator decides, and
// records with a blossom or fruit key are left out. An unknown folder adds nothing.
void GuiInventory::AddAttachmentButtons(const GameObjectPtr& target, const WString& folder,
                                        const std::vector<uint32_t>& attached, bool avatarItems)
{
    const DataImpl::FolderMap& folders = DATA().GetFolderMap();
    const auto records = folders.find(ToLowerAscii(std::u16string_view(folder)));
    if (records == folders.end())
    {
        return;
    }
    InventoryLink* inventory = PARKSERVICES().inventory;
    // A copy: resolving records below may touch the folder table.
    for (const WString& recordName : std::set<WString>(records->second))
    {
        if (!DATA().SelectFolderRecord(records->first, recordName))
        {
            continue;
        }
        DataRef record(recordName, folder);
        const GameObjectPtr& data = record.GetObject();
        const bool wanted =
            avatarItems
                ? data &&
                      (data->HasVariableKey(SOURCENODENAME) || data->HasVariableKey(TEXTURELAYER) ||
                       data->HasVariableKey(PARENTNODENAME))
                : OBJECTSUBORDINATOR().IsAttachmentFor(target, folder, recordName, record) &&
                      data && !data->HasVariableKey(BLOSSOM) && !data->HasVariableKey(FRUIT);
        // When wanted is true, data is set in both branches above, so the later tests may
        // dereference it. Reordering them would break that for records without an object.
        if (!wanted || data->HasVariableKey(NOTCUSTOMIZEABLE) ||
            (inventory &&
             inventory->HasDefaultBaseAttachment(folder + u"\\" + recordName, target->id)))
        {
            continue;
        }
        GuiInventoryItem* button = TakeButton();
        button->recordName = recordName;
        button->folderName = folder;
        button->iconName = folder + u"\\" + recordName;
        // A record already on the target takes the id of the first attached object with the same
        // record and folder, which is what lets it be sold. If two alike are attached, the second
        // is not listed separately.
        for (const uint32_t id : attached)
        {
            const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
            if (object && object->recordName == recordName && object->folderName == folder)
            {
                button->objectId = id;
                break;
            }
        }
        button->SetName(ToWString(button->objectId));
        AddToGrid(button);
    }
}

// Fur and plain textures share this path and differ only in the slot that receives the list index:
// the third fur texture gets secondSlot 2, the third plain one firstSlot 2.
void GuiInventory::AddTextureButtons(const GameObject& target, HashKey list, bool fur)
{
    const auto* entries = target.FindVariableQuiet<STDvector<String>>(list);
    if (!entries)
    {
        return;
    }
    for (size_t index = 0; index < entries->size(); ++index)
    {
        GuiInventoryItem* button = TakeButton();
        button->recordName = NarrowToWide((*entries)[index]);
        button->folderName = target.folderName;
        button->iconName = target.folderName + u"\\" + button->recordName;
        (fur ? button->secondSlot : button->firstSlot) = static_cast<int32_t>(index);
        // A texture has no object behind it, so with the name 0 Sell and Customize return early
        // and Attach equips nothing.
        button->SetName(u"0");
        AddToGrid(button);
    }
}

// Expects a button whose record, folder, ids and name are already filled in, since the icon and
// tooltip are made here from what it holds.
void GuiInventory::AddToGrid(GuiInventoryItem* button)
{
    gui::Picture* icon = CreatePictureAt(nullptr, button->recordName, button->folderName,
                                         m_itemTemplate, nullptr, u"icon");
    if (icon)
    {
        button->SetPicture(icon);
    }
    m_grid->AddComponentInTable(button, false, false);
    // A button the grid has taken has the grid as its parent. A different parent is logged with
    // the grid position, and the button is still added to m_buttons.
    if (button->GetParent() != m_grid)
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
    auto* overlay = new gui::Picture(button);
    overlay->CopyRect(m_selectedTemplate, true);
    overlay->SetVisible(false);
    button->selectionOverlay = overlay;
    button->SetTooltip(button->GetDisplayName());
    m_buttons.push_back(button);
    // A reused button may come back with its controllers, so a set is attached only when there is
    // none.
    if (button->GetControllers().empty())
    {
        AttachItemButtonControllers(button, {icon, overlay, badge}, m_selectionHolder.get(),
                                    itemsResizeOver, itemsResizePressed,
                                    static_cast<int32_t>(itemsResizeTime),
                                    static_cast<int32_t>(itemsShowingTime));
    }
    // Both handlers are added together, and the count keeps a reused button from running Select
    // twice for one click.
    if (button->CountHandlers() < 2)
    {
        button->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked),
                           [this, button] { Select(button); });
        // Select runs first because it ends in UpdateButtons, which settles whether attaching is
        // allowed for this item.
        button->AddHandler(gui::EventOf(gui::GuiEvent::DoubleClick), [this, button] {
            Select(button);
            if (m_attach->IsEnabled())
            {
                Attach();
            }
        });
    }
}

void GuiInventory::ShowSelection(GuiInventoryItem* button, bool shown)
{
    button->SetItemState(shown ? GuiItem::kStateSelected : GuiItem::kStateNormal);
    if (button->selectionOverlay)
    {
        button->selectionOverlay->SetVisible(shown);
    }
}

// Null is ignored. Choosing the selected button again switches its highlight off and back on and
// refreshes the texts.
void GuiInventory::Select(GuiInventoryItem* button)
{
    if (!button)
    {
        return;
    }
    if (m_selected)
    {
        ShowSelection(m_selected, false);
    }
    m_selected = button;
    ShowSelection(button, true);
    m_selectionHolder->SetName(button->GetName());
    // Only entries backed by an object can be sold, and in train tool mode not even those.
    SetSellEnabled(button->objectId != 0 && m_mode != kTrainToolMode);
    m_descriptionArea->ScrollToTop();
    m_itemName->SetText(button->GetDisplayName(), true);
    m_value->SetText(button->GetPriceText(), true);
    m_description->SetText(button->GetDescription(), true);
    m_descriptionArea->RefreshLayout();
    m_descriptionArea->ScrollToTop();
    UpdateButtons();
}

void GuiInventory::ClearSelection()
{
    if (!IsInitialised())
    {
        return;
    }
    m_selectionHolder->SetName(u"");
    if (m_selected)
    {
        ShowSelection(m_selected, false);
        m_selected = nullptr;
    }
    SetSellEnabled(false);
    // Text lookup depends on the folder selected in the shared language object, so the previous
    // one is remembered and put back. Otherwise later lookups elsewhere would read from the
    // inventory folder.
    LanguageImpl& language = LANGUAGE();
    const WString section = language.GetCurrentFolderName();
    language.SelectFolder(kInventoryLayer);
    m_itemName->SetText(language.GetText(u"noitem"), true);
    language.SelectFolder(section);
    m_value->SetText(u"", true);
    m_description->SetText(u"", true);
    m_descriptionArea->ScrollToTop();
    UpdateButtons();
}

void GuiInventory::SetSellEnabled(bool enabled)
{
    m_sell->SetEnabled(enabled);
}

// Attach, detach and customise are enabled or disabled together. A selection is required, and in
// an item mode with a state list the current location state must be on it: with a list of A and B,
// state C disables all three.
void GuiInventory::UpdateButtons()
{
    if (!IsInitialised())
    {
        return;
    }
    const auto mode = static_cast<size_t>(m_mode);
    bool allowed = m_selected != nullptr;
    if (m_mode < kCustomizeMode && m_hasEquippableStates[mode])
    {
        LocationStatesLink* states = PARKSERVICES().locationStates;
        const String state = states ? states->GetCurrentStateName() : String();
        const StringList& list = m_equippableStates[mode];
        allowed = allowed && std::find(list.begin(), list.end(), state) != list.end();
    }
    for (gui::Button* button : {m_attach, m_detach, m_customize})
    {
        button->SetEnabled(allowed);
    }
    // When the action is allowed, attach is the one button of the three that shows; when it is
    // not, their visibility stays as it was.
    if (allowed)
    {
        m_attach->SetVisible(true);
        m_detach->SetVisible(false);
        m_customize->SetVisible(false);
    }
}

// True only in a category mode, when the remembered id is still in the avatar's item list and its
// object carries the mode's flag. Customise mode has no category, so a refresh there drops the
// selection.
bool GuiInventory::KeepsSelection() const
{
    const WString& name = GetSelectedName();
    UserManagerLink* users = PARKSERVICES().users;
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    const HashKey flag = CustomizeEntries::GetModeCategory(m_mode);
    if (name.empty() || !avatar || flag == CustomizeEntries::kNoCategory ||
        !PARKSERVICES().inventory)
    {
        return false;
    }
    const uint32_t id = StringToULong(name);
    for (const uint32_t itemId : PARKSERVICES().inventory->GetItemList(avatar->id))
    {
        const GameObjectPtr item = GAMEOBJECTMANAGER().FindObject(itemId);
        if (itemId == id && item && item->GetFlag(flag))
        {
            return true;
        }
    }
    return false;
}

float GuiInventory::KeepScroll() const
{
    return m_grid->GetScrollPosition();
}

void GuiInventory::RestoreScroll(float position)
{
    m_grid->SetScrollPosition(position);
}

void GuiInventory::Attach()
{
    if (!IsInitialised() || GetSelectedName().empty() || !m_attach->IsEnabled())
    {
        return;
    }
    // The scroll position and the id are read before equipping, because the refresh it sets off
    // rebuilds the grid and may clear the name.
    const float scroll = KeepScroll();
    // Equipping refreshes this screen through the inventory.
    UserManagerLink* users = PARKSERVICES().users;
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    const uint32_t id = StringToULong(GetSelectedName());
    // Equipping is limited to the item modes; in customise mode this step is skipped.
    if (avatar && id != 0 && m_mode < kCustomizeMode && PARKSERVICES().inventory)
    {
        PARKSERVICES().inventory->EquipItem(avatar->id, id, avatar->id, true, true, true);
    }
    RestoreScroll(scroll);
    UpdateButtons();
    for (GuiInventoryItem* button : m_buttons)
    {
        if (button->attachmentBadge)
        {
            button->attachmentBadge->SetVisible(false);
        }
    }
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
    for (GuiInventoryItem* button : m_buttons)
    {
        if (button->attachmentBadge)
        {
            button->attachmentBadge->SetVisible(false);
        }
    }
}

void GuiInventory::Sell()
{
    const uint32_t id = IsInitialised() ? StringToULong(GetSelectedName()) : 0;
    const GameObjectPtr item = id != 0 ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
    GuiManager* boxes = PARKSERVICES().gui;
    if (!item || !boxes)
    {
        return;
    }
    // One value serves both the question and RemoveObject, so the amount quoted is the amount
    // handed on.
    const int32_t value = EcoSimImpl::GetSellValue(*item);
    LanguageImpl& language = LANGUAGE();
    // The item's name is looked up in its own folder and the box texts in the inventory folder.
    // The earlier folder is restored before the box opens, so a refusal can return without leaving
    // it changed.
    const WString section = language.GetCurrentFolderName();
    language.SelectFolder(item->folderName);
    const WString name = language.GetText(item->recordName.c_str());
    language.SelectFolder(kInventoryLayer);
    const WString caption = language.GetText(u"captionsell");
    const WString text = SubstituteTwoTextParameters(language, u"textsell", name, ToWString(value));
    language.SelectFolder(section);
    if (boxes->ShowMessageBox(caption, text, GuiManager::kYes, GuiManager::kNoButton,
                              GuiManager::kNo) != GuiManager::kYes)
    {
        return;
    }
    const float scroll = KeepScroll();
    AppGameObject::RemoveObject(id, true, value, false);
    // Clearing before the rebuild switches off the highlight while the button is still in use, and
    // leaves no sold id in the holder.
    ClearSelection();
    RebuildList();
    RestoreScroll(scroll);
}

// Ends early for an entry named 0 or an object that no longer exists. The selection is cleared
// only at the end, after the id has been passed on and the list rebuilt.
void GuiInventory::Customize()
{
    const uint32_t id = IsInitialised() ? StringToULong(GetSelectedName()) : 0;
    if (id == 0 || !GAMEOBJECTMANAGER().FindObject(id))
    {
        return;
    }
    if (ObjectSelectionLink* selection = GAMESERVICES().selection)
    {
        selection->SelectObject(id, false);
    }
    RebuildList();
    ClearSelection();
}
