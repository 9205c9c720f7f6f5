/*
 * Lists the pieces and textures of a focused object, or the avatar's inventory, in a scrolling
 * grid and lets the user apply, remove or further customise the chosen one. m_mode decides which
 * list Refresh builds and whose object an action targets. Refresh returns all pooled entries and
 * lays out new ones, so entry pointers do not outlast it; the choice survives as a SelectionKey
 * from which OnShow and OnSelectionChanged find the entry again. SelectItem and ClearSelection
 * keep highlight, key, item name and buttons in step. Init must succeed first, since most actions
 * return at once without it.
 */
#include "tradescreens/buildmenu/GuiCustomize.h"

#include "actors/motion/TargetHelpers.h"
#include "ai/controllers/StateMachine.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "economy/items/Customization.h"
#include "game/input/ObjectAction.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/DataRef.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/FocusSystem.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/settings/GuiColorSetting.h"
#include "screens/widgets/HighlightPresets.h"
#include "screens/widgets/ScreenWidgets.h"
#include "tradescreens/buildmenu/FindLayoutWidget.h"
#include "tradescreens/items/ItemGridLayout.h"
#include "tradescreens/items/ItemScreenModes.h"

#include <algorithm>

namespace {

constexpr char16_t kCustomizeSource[] = u"Source\\GuiCustomize";
constexpr char16_t kCustomizeLayer[] = u"customize";
// The avatar's AI state after it equipped or took off an item.
constexpr int32_t kEquippedState = 2;

// Empty when there is no user service, so callers must test the result before using it.
GameObjectPtr CustomizeAvatar()
{
    const UserManagerLink* users = PARKSERVICES().users;
    return users ? users->GetAvatar() : GameObjectPtr();
}

// Gives 0 both for an object without the variable and for one whose parent id is 0; callers treat
// the two alike as hanging on nothing.
uint32_t ParentIdOf(const GameObject& object)
{
    const auto* parent = object.FindVariableQuiet<uint32_t>(PARENTID);
    return parent ? *parent : 0;
}

GuiColorSetting* CustomizeColorPanel()
{
    return dynamic_cast<GuiColorSetting*>(SCREENSERVICES().Screen("GUICOLORSETTING"));
}

} // namespace

GuiCustomize& GUICUSTOMIZE()
{
    return ScreenSingleton<GuiCustomize>();
}

// The name alone is not enough: entries without an object id are all named "0". Two such textures
// with the same path still differ by index, for example textureIndex 1 against 2.
bool GuiCustomize::SelectionKey::Matches(const GuiCustomizeItem& entry) const
{
    return entry.GetName() == name && entry.path == path && entry.textureIndex == textureIndex &&
           entry.furTextureIndex == furTextureIndex;
}

// m_selectionHolder is a text widget used for its name, not its text: the name is the chosen
// entry's object id in decimal, or empty when nothing is chosen. The entries' controllers receive
// a pointer to it, so it has to exist before any entry is laid out.
GuiCustomize::GuiCustomize()
    : GuiAppContainer(kCustomizeLayer), m_selectionHolder(std::make_unique<gui::Text>()),
      m_listing(CustomizeEntries::kCustomizeScreen)
{
}

GuiCustomize::~GuiCustomize()
{
    // Pooled entries leave the grid before the grid's own children go.
    ReleaseItems();
}

gui::Button* GuiCustomize::GetButton(std::u16string_view name) const
{
    for (gui::Button* button : {m_attach, m_detach, m_back, m_exit, m_customizeBig})
    {
        if (button && button->GetName() == name)
        {
            return button;
        }
    }
    return nullptr;
}

const WString& GuiCustomize::GetSelectedName() const
{
    return m_selectionHolder->GetName();
}

// Reads the permitted states per mode, keyed by the mode number as text; UpdateButtons later asks
// them whether an inventory mode may equip now.
bool GuiCustomize::ReadOwnStyle(DataRef& record)
{
    m_equippableStates.Read(record, [](int32_t mode) { return ToString(mode); });
    return true;
}

bool GuiCustomize::Init()
{
    if (IsInitialised())
    {
        return true;
    }
    using gui::WidgetKind;
    // Required buttons must be in the layer; BindButton alone would stand in a blank one.
    const auto bind = [this](std::u16string_view name, gui::Handler onClick) -> gui::Button* {
        return screens::FindRequired<gui::Button>(*this, name, WidgetKind::Button)
                   ? screens::BindButton(*this, name, std::move(onClick))
                   : nullptr;
    };
    m_itemName = screens::FindRequired<gui::Text>(*this, u"itemname", WidgetKind::Text);
    m_caption = screens::FindRequired<gui::Text>(*this, u"caption", WidgetKind::Text);
    m_attach = bind(u"attach", [this] { OnAttach(); });
    m_detach = bind(u"dettach", [this] { OnDetach(); });
    m_back = bind(u"back", [this] { OnBack(); });
    m_exit = bind(u"exitcustomize", [this] {
        if (IsInitialised())
        {
            Hide();
        }
    });
    m_customizeBig = bind(u"customize_big", [this] { OnCustomizeSelected(); });
    // InitGrid runs last and only if all widgets were found. Later code dereferences these members
    // without further checks, so one missing widget has to fail the whole Init.
    if (!m_itemName || !m_caption || !m_attach || !m_detach || !m_back || !m_exit ||
        !m_customizeBig || !InitGrid())
    {
        return false;
    }
    m_itemName->SetColor(1.0f, 1.0f, 1.0f, 1.0f, true);
    BringToFront(m_itemName);
    m_itemName->SetText(LANGUAGE().GetText(u"noitem"), true);
    BringToFront(m_caption);
    m_customizeBig->SetVisible(false);
    CreatePlaceholders();
    // Must precede ClearSelection, which returns without doing anything on a screen that is not
    // initialised.
    SetInitialised(true);
    ClearSelection();
    return true;
}

bool GuiCustomize::InitGrid()
{
    using gui::WidgetKind;
    auto* cell = screens::FindRequired<gui::Picture>(*this, u"item_0_0", WidgetKind::Picture);
    auto* selected =
        screens::FindRequired<gui::Picture>(*this, u"selecteditem_0_0", WidgetKind::Picture);
    auto* applied =
        screens::FindRequired<gui::Picture>(*this, u"attacheditem_0_0", WidgetKind::Picture);
    m_grid = screens::FindRequired<gui::ScrollableContainer>(*this, u"item",
                                                             WidgetKind::ScrollableContainer);
    int32_t columns = -1;
    int32_t rows = -1;
    if (!cell || !selected || !applied || !m_grid || !cell->GetGridIndex(columns, rows))
    {
        // Cleared on failure so that ReleaseItems, which the destructor also calls, skips the
        // grid.
        m_grid = nullptr;
        return false;
    }
    // Both looks, and the small button's rectangle below, are taken from the layer's cells and so
    // must be read before SetUpGridTable and the loop below delete those cells.
    m_look = LookOfTemplates(*cell, *selected);
    // The applied template takes the place of the selection template here, which is why the
    // applied frames are later built from this look's selection texture and rectangle.
    m_appliedLook = LookOfTemplates(*cell, *applied);
    AttachItemScrollBar(*this, m_grid, u"scrollitem");
    // The small customise buttons are made after this template, which leaves the layer.
    if (auto* small =
            screens::FindRequired<gui::Button>(*this, u"customize_0_0", WidgetKind::Button))
    {
        m_smallButtonRect = RectWithin(*small, *cell);
        if (gui::Container* parent = small->GetParent())
        {
            // The button is cut loose from its parent and its automatic deletion turned off,
            // because m_smallButtonTemplate becomes its owner. Having left the layer, it is also
            // out of reach of the loop below that deletes the "customize_" cells. Without this
            // button in the layer, the screen works on without small buttons.
            parent->RemoveComponent(small);
        }
        small->ClearParent();
        small->SetAutoDelete(false);
        small->SetVisible(false);
        m_smallButtonTemplate.reset(small);
    }
    // Logs and fails for a grid without cells or without a pixel size; deletes the cells.
    if (!SetUpGridTable(m_grid, u"item_"))
    {
        m_grid = nullptr;
        return false;
    }
    for (int32_t column = 0; column < columns; ++column)
    {
        for (int32_t row = 0; row < rows; ++row)
        {
            for (const char16_t* prefix : {u"selecteditem_", u"attacheditem_", u"customize_"})
            {
                // A name the layer does not have yields null, which delete accepts.
                delete FindLayoutWidget(*this, GridCellName(prefix, column, row));
            }
        }
    }
    return true;
}

// Fills the grid with blank entries until the first Refresh. They are recorded in m_inGrid, so
// ReleaseItems resets them, but not in m_entries, so searches and applied frames pass them by.
void GuiCustomize::CreatePlaceholders()
{
    ReleaseItems();
    m_parts.PlacePlaceholders([this] { return m_inGrid.emplace_back(m_entryPool.Acquire()); },
                              m_look, *m_grid, kPlaceholderCount);
}

void GuiCustomize::Open()
{
    if (!EnsureLoaded())
    {
        return;
    }
    const int32_t previous = m_mode;
    // Set before Show, because OnShow refreshes the list according to m_mode. On a screen already
    // showing this mode, Open changes nothing and the selection stays.
    m_mode = kItemScreenCustomizeMode;
    if (!IsShown())
    {
        Show();
    }
    else if (previous != kItemScreenCustomizeMode)
    {
        Refresh();
        ClearSelection();
    }
}

void GuiCustomize::OpenInventory(int32_t category)
{
    if (!EnsureLoaded())
    {
        return;
    }
    const int32_t previous = m_mode;
    // Keeps the category below the customise mode, so this path cannot switch to it by accident:
    // -1 becomes 0, and kItemScreenCustomizeMode becomes one less.
    m_mode = std::clamp(category, 0, kItemScreenCustomizeMode - 1);
    if (!IsShown())
    {
        Show();
    }
    else if (previous != m_mode)
    {
        Refresh();
        ClearSelection();
    }
}

void GuiCustomize::OnShow()
{
    if (!IsInitialised())
    {
        return;
    }
    if (GuiAppContainer* buildMenu = SCREENSERVICES().Screen("GUIBUILDOPTIONS");
        buildMenu && buildMenu->IsShown())
    {
        buildMenu->Hide();
    }
    // Copied first, because ClearSelection below wipes m_remembered. The choice from the last
    // showing is restored if the new list still has a matching entry; otherwise nothing is
    // selected.
    const SelectionKey remembered = m_remembered;
    m_selected = nullptr;
    m_open = true;
    Refresh();
    ClearSelection();
    GuiAppContainer::OnShow();
    if (!remembered.name.empty())
    {
        if (GuiCustomizeItem* entry = FindRemembered(remembered))
        {
            SelectItem(entry);
        }
    }
    if (GuiAppContainer* bar = SCREENSERVICES().Screen("GUIFRONTMENUINVENTORY"))
    {
        bar->ActivateToFront();
    }
}

void GuiCustomize::OnHide()
{
    if (GuiAppContainer* colours = SCREENSERVICES().Screen("GUICOLORSETTING"))
    {
        colours->Hide();
    }
    GuiAppContainer::OnHide();
    // From here on OnSelectionChanged ignores changes; the next OnShow rebuilds the list anyway.
    // m_remembered is left as it is for that moment.
    m_open = false;
}

// Uses the first focused id alone. The result is empty without a focus service, without a focus,
// or when the id has no object.
GameObjectPtr GuiCustomize::FocusedObject() const
{
    const FocusSystem* focus = PARKSERVICES().focus;
    const std::vector<uint32_t> ids = focus ? focus->GetFocusedIds() : std::vector<uint32_t>();
    return ids.empty() ? GameObjectPtr() : GAMEOBJECTMANAGER().FindObject(ids.front());
}

// In the customise mode the target is the focused object whatever the item, with 0 for no focus;
// in the inventory modes it depends on the avatar and the item.
uint32_t GuiCustomize::GetItemTarget(uint32_t itemId) const
{
    if (m_mode == kItemScreenCustomizeMode)
    {
        const GameObjectPtr focused = FocusedObject();
        return focused ? focused->id : 0;
    }
    return CustomizeEntries::GetInventoryTarget(CustomizeAvatar(), itemId);
}

// Takes the entries out of the grid before resetting them and rewinding the pools, since the next
// fill hands out the same objects again. m_selected is dropped for the same reason, but
// m_remembered and the holder's name are kept so that callers can restore the choice.
void GuiCustomize::ReleaseItems()
{
    if (m_grid)
    {
        m_grid->RemoveAllItems();
    }
    m_selected = nullptr;
    for (GuiCustomizeItem* entry : m_inGrid)
    {
        entry->Reset();
    }
    m_inGrid.clear();
    m_entries.clear();
    m_entryPool.Rewind();
    m_parts.Rewind();
    m_framePool.Rewind();
    m_buttonPool.Rewind();
}

void GuiCustomize::Refresh()
{
    if (!IsInitialised())
    {
        return;
    }
    ReleaseItems();
    const GameObjectPtr avatar = CustomizeAvatar();
    const GameObjectPtr target = m_mode == kItemScreenCustomizeMode ? FocusedObject() : avatar;
    // An inventory cannot be listed without an avatar, so the grid is left empty. The customise
    // mode goes on even without a focused object; the caption then keeps its former text.
    if (m_mode != kItemScreenCustomizeMode && !avatar)
    {
        ERRORLOG().At(kCustomizeSource, __LINE__).Debug("Could not get avatar");
        LayoutItems({});
        return;
    }
    if (target)
    {
        const WString* name = target->FindVariableQuiet<WString>(OBJECTNAME);
        m_caption->SetText(name ? *name : WString(), true);
    }
    const CustomizeEntries::Choices choices = m_mode == kItemScreenCustomizeMode
                                                  ? m_listing.ListCustomizable(target, avatar)
                                                  : m_listing.ListInventory(m_mode, avatar);
    std::vector<GuiCustomizeItem*> entries;
    entries.reserve(choices.size());
    for (const CustomizeChoice& choice : choices)
    {
        entries.push_back(TakeEntry(choice));
    }
    LayoutItems(entries);
    // Has to follow LayoutItems, which creates the applied frames and fills the m_entries list
    // that this call walks.
    UpdateAppliedFrames();
}

GuiCustomizeItem* GuiCustomize::TakeEntry(const CustomizeChoice& choice)
{
    GuiCustomizeItem* entry = m_entryPool.Acquire();
    entry->Reset();
    entry->recordName = choice.recordName;
    entry->folderName = choice.folderName;
    entry->path = choice.Path();
    entry->iconName = choice.iconName;
    entry->objectId = choice.objectId;
    entry->textureIndex = choice.textureIndex;
    entry->furTextureIndex = choice.furTextureIndex;
    entry->isDefault = choice.isDefault;
    // The name doubles as the id: OnAttach and OnCustomizeSelected parse it back into a number. A
    // choice that has no object yet is named "0".
    entry->SetName(ToWString(choice.objectId));
    return entry;
}

void GuiCustomize::LayoutItems(const std::vector<GuiCustomizeItem*>& entries)
{
    m_entries.clear();
    m_grid->ResetTable();
    // Each rebuild starts at the top, so OnAttach and OnDetach save the scroll position beforehand
    // and put it back afterwards.
    m_grid->ScrollToTop();
    for (GuiCustomizeItem* entry : entries)
    {
        // m_inGrid lists what ReleaseItems must reset, placeholders included, while m_entries
        // holds real choices only.
        m_inGrid.push_back(entry);
        m_grid->AddComponentInTable(entry, false, false);
        // The icon, the hidden selected frame and the tooltip from the "customize" section.
        m_parts.Dress(*entry, entry->path, m_look, u"customize");
        if (gui::Text* caption = entry->GetStateCaption(0))
        {
            caption->SetVisible(false);
        }
        // One line per refused entry, not one per entry: a list of hundreds would flood
        // the console on every refresh.
        if (entry->GetParent() != m_grid)
        {
            ERRORLOG()
                .At(kCustomizeSource, __LINE__)
                .Debug("Inventory button: #, #", entry->GetPixelWidth(), entry->GetPixelHeight());
        }
        entry->SetColor(0.5f, 0.5f, 0.5f, 0.0f, true);
        entry->appliedFrame = TakeFrame(m_appliedLook, m_appliedLook.selectionRect, *entry);
        m_entries.push_back(entry);
        if (entry->GetControllers().empty())
        {
            AttachItemButtonControllers(
                entry, {entry->GetStatePicture(0), entry->selectionOverlay, entry->appliedFrame},
                m_selectionHolder.get(), look.itemsResizeOver, look.itemsResizePressed,
                look.itemsResizeTime, look.itemsShowing);
        }
        // A count of 1 is the toolkit's own click handler. A reused entry that already has ours
        // keeps them, as a second pair would run each click twice.
        if (entry->CountHandlers() <= 1)
        {
            entry->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked),
                              [this, entry] { OnItemClicked(entry); });
            entry->AddHandler(gui::EventOf(gui::GuiEvent::DoubleClick),
                              [this, entry] { OnItemDoubleClicked(entry); });
        }
        AddSmallCustomizeButton(*entry);
    }
    m_grid->RefreshLayout();
    m_grid->UpdateScroll();
}

// The frame comes from a pool and may have served another entry, so texture, parent and rectangle
// are all set anew. Its visibility is decided later by UpdateAppliedFrames.
gui::Picture* GuiCustomize::TakeFrame(const ItemButtonLook& look, const gui::RelativeRect& rect,
                                      GuiCustomizeItem& entry)
{
    gui::Picture* frame = m_framePool.Acquire();
    PreparePooledPart(*frame);
    frame->SetTexture(look.selectionTexture.Get(), look.selectionQuadWidth,
                      look.selectionQuadHeight);
    frame->SetParent(&entry, false, true, false, false);
    frame->SetRelativeRect(rect[0], rect[1], rect[2], rect[3], true);
    return frame;
}

void GuiCustomize::AddSmallCustomizeButton(GuiCustomizeItem& entry)
{
    // The order of the tests matters: IsItemApplied may fill in the object id of a default piece,
    // and IsItemCustomizable answers false while that id is still 0.
    if (!m_smallButtonTemplate || !entry.IsAttachment() || !IsItemApplied(entry) ||
        !IsItemCustomizable(entry))
    {
        return;
    }
    gui::Button* button = m_buttonPool.Acquire();
    PreparePooledPart(*button);
    // The previous use's picture goes with it.
    button->DeleteChildren();
    if (const auto* face =
            dynamic_cast<const gui::Picture*>(m_smallButtonTemplate->GetStatePicture(0)))
    {
        gui::Picture* picture = gui::Picture::CreateFromRecord(*face);
        button->SetPicture(picture);
        picture->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
    }
    button->SetParent(&entry, false, true, false, false);
    const gui::RelativeRect& rect = m_smallButtonRect;
    button->SetRelativeRect(rect[0], rect[1], rect[2], rect[3], true);
    gui::Component::AttachDefaultControllers(button);
    // Every button carries the toolkit's own click handler; a pooled one that
    // has ours already keeps it.
    if (button->CountHandlers() <= 1)
    {
        // The button serves whichever entry holds it now.
        button->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked), [button] {
            if (auto* owner = dynamic_cast<GuiCustomizeItem*>(button->GetParent()))
            {
                owner->OnCustomizeClicked();
            }
        });
    }
    entry.BringToFront(button);
}

// Decides in one of three ways. A texture is applied if the focused object's index variable equals
// the entry's, so entry index 3 needs a stored 3. A piece on the avatar or one of the user's
// actors is looked up in the inventory. Any other piece counts as applied once it has a parent.
// The call can change the entry, by giving a default piece its object id.
bool GuiCustomize::IsItemApplied(GuiCustomizeItem& entry) const
{
    const GameObjectPtr focused = FocusedObject();
    if (!entry.IsAttachment())
    {
        if (m_mode != kItemScreenCustomizeMode || !focused)
        {
            return false;
        }
        // A textureIndex of 0 or more marks a body texture; a negative one means that
        // furTextureIndex holds the index.
        const HashKey key = entry.textureIndex >= 0 ? TEXTUREINDEX : FURTEXTUREINDEX;
        const int32_t index = entry.textureIndex >= 0 ? entry.textureIndex : entry.furTextureIndex;
        const auto* current = focused->FindVariableQuiet<int32_t>(key);
        return current && *current == index;
    }
    const uint32_t targetId = GetItemTarget(entry.objectId);
    const GameObjectPtr target = GAMEOBJECTMANAGER().FindObject(targetId);
    if (entry.objectId == 0 && entry.isDefault && target)
    {
        // A default piece the list did not know by id: find it among the target's pieces.
        ObjectSubordinator::IdSet pieces;
        OBJECTSUBORDINATOR().CollectSubordinateIdsById(target->id, pieces);
        for (const uint32_t id : pieces)
        {
            const GameObjectPtr piece = GAMEOBJECTMANAGER().FindObject(id);
            if (piece && piece->recordName == entry.recordName &&
                piece->folderName == entry.folderName)
            {
                // Kept in the entry, so later calls skip the search and the colour panel and
                // customise button can use the id. The entry's name remains "0".
                entry.objectId = id;
                break;
            }
        }
    }
    const GameObjectPtr object =
        entry.objectId != 0 ? GAMEOBJECTMANAGER().FindObject(entry.objectId) : GameObjectPtr();
    if (!object)
    {
        return false;
    }
    const GameObjectPtr avatar = CustomizeAvatar();
    const UserManagerLink* users = PARKSERVICES().users;
    const InventoryLink* inventory = PARKSERVICES().inventory;
    if (avatar && target && inventory &&
        (target->id == avatar->id || (users && users->IsInUserActorList(*avatar, target->id))))
    {
        return inventory->IsEquipped(avatar->id, entry.objectId, target->id);
    }
    return ParentIdOf(*object) != 0;
}

// An object that has the TEXTURELAYER variable cannot be customised further, nor can an entry
// whose object is not known or no longer found.
bool GuiCustomize::IsItemCustomizable(const GuiCustomizeItem& entry) const
{
    const GameObjectPtr object =
        entry.objectId != 0 ? GAMEOBJECTMANAGER().FindObject(entry.objectId) : GameObjectPtr();
    return object && !object->HasVariable<String>(TEXTURELAYER);
}

void GuiCustomize::UpdateAppliedFrames()
{
    for (GuiCustomizeItem* entry : m_entries)
    {
        const bool applied = IsItemApplied(*entry);
        if (entry->appliedFrame)
        {
            entry->appliedFrame->SetVisible(applied);
        }
    }
}

void GuiCustomize::ShowSelected(GuiCustomizeItem& entry, bool selected)
{
    entry.SetItemState(selected ? GuiItem::kStateSelected : GuiItem::kStateNormal);
    if (entry.selectionOverlay)
    {
        entry.selectionOverlay->SetVisible(selected);
    }
}

// The key and the holder's name describe the same choice. Code that sets or clears one must do the
// same to the other, as ClearSelection, RemoveItem and ApplyItem do.
void GuiCustomize::Remember(const GuiCustomizeItem& entry)
{
    m_remembered = {entry.GetName(), entry.path, entry.textureIndex, entry.furTextureIndex};
    m_selectionHolder->SetName(entry.GetName());
}

GuiCustomizeItem* GuiCustomize::FindRemembered(const SelectionKey& key) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&key](const GuiCustomizeItem* e) { return key.Matches(*e); });
    return found == m_entries.end() ? nullptr : *found;
}

// A null entry is ignored and leaves the current choice alone, so the result of a failed search
// can be passed straight in.
void GuiCustomize::SelectItem(GuiCustomizeItem* entry)
{
    if (!IsInitialised() || !entry)
    {
        return;
    }
    if (m_selected)
    {
        ShowSelected(*m_selected, false);
    }
    m_selected = entry;
    ShowSelected(*entry, true);
    Remember(*entry);
    // Called before the buttons are updated; its IsItemApplied call may already fill in the
    // entry's object id.
    UpdateColorPanel(*entry);
    m_itemName->SetText(entry->GetDisplayName(), true);
    UpdateButtons();
}

// Picks the object to colour: an applied piece with a colour variable stands for itself, while an
// applied texture stands for the focused object that wears it. In other cases the id stays 0 and
// the panel is hidden.
void GuiCustomize::UpdateColorPanel(GuiCustomizeItem& entry)
{
    GuiColorSetting* colours = CustomizeColorPanel();
    if (!colours)
    {
        return;
    }
    const GameObjectPtr focused = FocusedObject();
    const bool applied = IsItemApplied(entry);
    uint32_t id = 0;
    if (applied && entry.objectId != 0 && GuiColorSetting::HasColorVariable(entry.objectId))
    {
        id = entry.objectId;
    }
    else if (applied && !entry.IsAttachment() && m_mode == kItemScreenCustomizeMode && focused &&
             GuiColorSetting::HasColorVariable(focused->id))
    {
        id = focused->id;
    }
    if (id == 0)
    {
        colours->Hide();
        return;
    }
    colours->SetObjectId(id);
    colours->Show();
}

void GuiCustomize::ClearSelection()
{
    if (!IsInitialised())
    {
        return;
    }
    m_selectionHolder->SetName(WString());
    m_remembered = SelectionKey();
    if (m_selected)
    {
        ShowSelected(*m_selected, false);
        m_selected = nullptr;
    }
    LanguageImpl& language = LANGUAGE();
    // The folder is selected first because GetText is given only the key "noitem".
    language.SelectFolder(u"inventory");
    m_itemName->SetText(language.GetText(u"noitem"), true);
    UpdateButtons();
}

void GuiCustomize::SetButtonsEnabled(bool enabled)
{
    for (gui::Button* button : {m_attach, m_detach, m_customizeBig})
    {
        button->SetEnabled(enabled);
    }
}

// For a chosen entry, "attach" shows while it is not applied, and "dettach" while it is applied
// and not a default. An applied default piece therefore shows neither, at most "customize_big".
// Without a selection the three buttons are disabled but keep their visibility.
void GuiCustomize::UpdateButtons()
{
    if (!IsInitialised())
    {
        return;
    }
    if (m_mode != kItemScreenCustomizeMode && !m_equippableStates.AllowNow(m_mode))
    {
        SetButtonsEnabled(false);
        return;
    }
    // An object without PARENTID hangs on nothing: it is customised like any other.
    const GameObjectPtr focused = FocusedObject();
    const bool hasParent = focused && ParentIdOf(*focused) != 0;
    // Exit and back exclude each other: a piece hanging on a parent offers the way back up to it,
    // a free object the way out.
    m_exit->SetVisible(!hasParent);
    m_back->SetVisible(hasParent);
    if (!m_selected)
    {
        SetButtonsEnabled(false);
        return;
    }
    m_customizeBig->SetEnabled(true);
    m_attach->SetEnabled(true);
    // Must be evaluated before IsItemCustomizable below, because it may supply the object id that
    // the latter needs.
    const bool applied = IsItemApplied(*m_selected);
    m_detach->SetEnabled(!m_selected->isDefault);
    m_detach->SetVisible(!m_selected->isDefault && applied);
    m_customizeBig->SetVisible(applied && IsItemCustomizable(*m_selected));
    m_attach->SetVisible(!applied);
}

void GuiCustomize::OnItemClicked(GuiCustomizeItem* entry)
{
    SelectItem(entry);
}

// Toggles the entry: an applied one is taken off, one not applied is put on. An applied default
// cannot be taken off, so it is opened for customising unless flagged "notcustomizable". Selecting
// comes first, because OnAttach and OnDetach act on the current selection.
void GuiCustomize::OnItemDoubleClicked(GuiCustomizeItem* entry)
{
    SelectItem(entry);
    if (!IsInitialised() || !m_selected)
    {
        return;
    }
    const bool applied = IsItemApplied(*m_selected);
    if (applied && !m_selected->isDefault)
    {
        OnDetach();
    }
    else if (applied)
    {
        if (!m_selected->GetFlag("notcustomizable"))
        {
            OnCustomizeSelected();
        }
    }
    else if (m_attach->IsEnabled() && m_attach->IsVisible())
    {
        OnAttach();
    }
}

float GuiCustomize::ScrollPosition() const
{
    return m_grid->GetScrollPosition();
}

void GuiCustomize::OnAttach()
{
    if (!IsInitialised() || GetSelectedName().empty() || !m_attach->IsEnabled())
    {
        return;
    }
    // ApplyItem may rebuild the list, which scrolls it to the top.
    const float scroll = ScrollPosition();
    ApplyItem(StringToULong(GetSelectedName()));
    m_grid->SetScrollPosition(scroll);
    UpdateButtons();
    UpdateAppliedFrames();
}

// Puts an item on or takes it off through the avatar's inventory, in the customise mode too, where
// GetItemTarget yields the focused object. The avatar's actions are stopped before its new target
// state is set. The list is not rebuilt here; the callers refresh buttons and frames.
void GuiCustomize::EquipInventoryItem(uint32_t itemId, bool equip)
{
    const GameObjectPtr avatar = CustomizeAvatar();
    InventoryLink* inventory = PARKSERVICES().inventory;
    if (!avatar || !inventory)
    {
        ERRORLOG()
            .At(kCustomizeSource, __LINE__)
            .Console("can't equip item without an active avatar");
        return;
    }
    const uint32_t target = GetItemTarget(itemId);
    if (equip)
    {
        inventory->EquipItem(avatar->id, itemId, target, true, false, true);
    }
    else
    {
        inventory->UnequipItem(avatar->id, itemId, target, true, 0, false);
    }
    StopActor(avatar);
    StateMachine::SetTargetState(avatar, kEquippedState);
}

// Takes one of three paths: an id with an existing object is equipped; otherwise a chosen piece is
// created and attached to the focused object, or a chosen texture is written into its variables.
// The last two need the customise mode, a focus and a selection.
void GuiCustomize::ApplyItem(uint32_t id)
{
    if (id != 0 && GAMEOBJECTMANAGER().FindObject(id))
    {
        EquipInventoryItem(id, true);
        return;
    }
    const GameObjectPtr focused = FocusedObject();
    if (m_mode != kItemScreenCustomizeMode || !focused || !m_selected)
    {
        return;
    }
    GuiCustomizeItem& chosen = *m_selected;
    if (chosen.IsAttachment())
    {
        GameObjectPtr piece;
        Customization::CreateAndAttachItem(focused->id, chosen.folderName, piece,
                                           chosen.recordName);
        if (!piece)
        {
            return;
        }
        // Copied because OnSelectionChanged rebuilds the list, after which the pooled entry behind
        // "chosen" may stand for another choice.
        const WString path = chosen.path;
        OnSelectionChanged();
        // The new piece stays chosen, with its look, its colours and its buttons.
        const WString name = ToWString(piece->id);
        if (!m_selected)
        {
            SelectItem(FindItemByName(name));
        }
        if (!m_selected)
        {
            // The list does not show the new piece yet. Storing its key lets a later
            // OnSelectionChanged match it when it appears; -1 for both indices marks it as no
            // texture.
            m_remembered = {name, path, -1, -1};
            m_selectionHolder->SetName(name);
        }
        return;
    }
    const bool fur = chosen.textureIndex < 0;
    const int32_t index = fur ? chosen.furTextureIndex : chosen.textureIndex;
    const HashKey indexKey = fur ? FURTEXTUREINDEX : TEXTUREINDEX;
    if (int32_t* current = focused->FindVariableQuiet<int32_t>(indexKey))
    {
        *current = index;
    }
    // A new texture starts untinted: opaque white replaces the colour that was set for the
    // previous one.
    if (NiColorA* colour = focused->FindVariableQuiet<NiColorA>(fur ? COLORFUR : COLORFORTEXSET0))
    {
        *colour = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
    }
    OnSelectionChanged();
    if (!m_selected)
    {
        SelectItem(FindTextureItem(index, fur));
    }
}

void GuiCustomize::OnDetach()
{
    // A default piece or texture is never taken off: "dettach" is disabled for it.
    if (!IsInitialised() || !m_selected || !m_attach->IsEnabled() || m_selected->isDefault)
    {
        return;
    }
    const float scroll = ScrollPosition();
    RemoveItem(*m_selected);
    m_grid->SetScrollPosition(std::clamp(scroll, 0.0f, 1.0f));
    UpdateButtons();
    UpdateAppliedFrames();
}

// A texture is removed by writing -1, which matches no entry's index. A piece needs an existing
// object: in an inventory mode it is unequipped and stays selected, in the customise mode it is
// detached and the choice is forgotten, though only if detaching succeeded.
void GuiCustomize::RemoveItem(GuiCustomizeItem& entry)
{
    if (!entry.IsAttachment())
    {
        const GameObjectPtr focused = FocusedObject();
        if (int32_t* current = focused
                                   ? focused->FindVariableQuiet<int32_t>(
                                         entry.textureIndex >= 0 ? TEXTUREINDEX : FURTEXTUREINDEX)
                                   : nullptr)
        {
            *current = -1;
        }
        return;
    }
    if (entry.objectId == 0 || !GAMEOBJECTMANAGER().FindObject(entry.objectId))
    {
        return;
    }
    if (m_mode != kItemScreenCustomizeMode)
    {
        EquipInventoryItem(entry.objectId, false);
        return;
    }
    if (Customization::DetachItem(entry.objectId))
    {
        m_selected = nullptr;
        m_selectionHolder->SetName(WString());
        m_remembered = SelectionKey();
    }
}

void GuiCustomize::CustomizeObject(uint32_t id)
{
    // The focus moves first, since in the customise mode Refresh lists the pieces of whatever is
    // focused.
    ObjectAction::FocusObject(id);
    Refresh();
    ClearSelection();
    UpdateButtons();
}

void GuiCustomize::OnCustomizeSelected()
{
    if (!IsInitialised())
    {
        return;
    }
    // A default attachment keeps the name "0"; its entry knows the object.
    const uint32_t id = m_selected && m_selected->objectId != 0 ? m_selected->objectId
                                                                : StringToULong(GetSelectedName());
    if (id != 0 && GAMEOBJECTMANAGER().FindObject(id))
    {
        CustomizeObject(id);
    }
}

// Climbs one level: from a piece to the object it hangs on. With no focus or a parent id of 0
// nothing happens.
void GuiCustomize::OnBack()
{
    if (!IsInitialised())
    {
        return;
    }
    const GameObjectPtr focused = FocusedObject();
    const uint32_t parent = focused ? ParentIdOf(*focused) : 0;
    if (parent != 0)
    {
        CustomizeObject(parent);
    }
}

// Rebuilds the list after a change and tries to keep the choice. Refresh drops m_selected, so the
// entry is searched by key; if it is gone, or the mode no longer holds an item of that name, the
// selection is cleared.
void GuiCustomize::OnSelectionChanged()
{
    if (!IsInitialised() || !m_open)
    {
        return;
    }
    const SelectionKey remembered = m_remembered;
    const bool restore = CustomizeEntries::HoldsItemNamed(m_mode, GetSelectedName());
    Refresh();
    GuiCustomizeItem* entry = restore ? FindRemembered(remembered) : nullptr;
    if (entry)
    {
        SelectItem(entry);
    }
    else
    {
        ClearSelection();
    }
    UpdateButtons();
}

// Returns the first match. Names are unique for real object ids only, as entries without an object
// share "0".
GuiCustomizeItem* GuiCustomize::FindItemByName(const WString& name) const
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(),
                     [&name](const GuiCustomizeItem* entry) { return entry->GetName() == name; });
    return found == m_entries.end() ? nullptr : *found;
}

// Body and fur indices are counted separately: index 2 with fur set is compared with
// furTextureIndex alone.
GuiCustomizeItem* GuiCustomize::FindTextureItem(int32_t index, bool fur) const
{
    const auto found = std::find_if(
        m_entries.begin(), m_entries.end(), [index, fur](const GuiCustomizeItem* entry) {
            return (fur ? entry->furTextureIndex : entry->textureIndex) == index;
        });
    return found == m_entries.end() ? nullptr : *found;
}
