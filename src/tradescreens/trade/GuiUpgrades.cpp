/*
 * Builds one row per upgrade of the focused attraction and carries the player's switches back to
 * it. Showing collects the item ids first and then builds the rows, copying UPGRADEOPENLIST on the
 * way. Each click writes the rows' states into that list, OnOk copies the list into the items'
 * OPEN flags, and hiding puts the copy back while m_savedValid is still set. The item ids, the
 * open list and the row indexes run in parallel: position i means the same upgrade in all of them.
 */
#include "tradescreens/trade/GuiUpgrades.h"

#include "actors/actor/ObjectEvaluations.h"
#include "controllers/rails/RailMeasure.h"
#include "core/LanguageImpl.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/ui/GuiManager.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"
#include "screens/widgets/SpinControlScaleMinSpeed.h"
#include "tradescreens/trade/GuiUpgradesEntry.h"

#include <algorithm>

namespace {

// An item without the variable counts as having the flag off.
bool UpgradeFlag(const GameObject& object, HashKey key)
{
    const bool* flag = object.FindVariableQuiet<bool>(key);
    return flag && *flag;
}

} // namespace

GuiUpgrades& GUIUPGRADES()
{
    return ScreenSingleton<GuiUpgrades>();
}

GuiUpgrades::GuiUpgrades() : GuiAppContainer(u"upgrades") {}

GuiUpgrades::~GuiUpgrades() = default;

bool GuiUpgrades::Init()
{
    using gui::WidgetKind;
    for (const char16_t* name : {u"cancel", u"ok"})
    {
        // The builder would stand a blank button in for a missing one.
        if (!screens::FindRequired<gui::Button>(*this, name, WidgetKind::Button))
        {
            return false;
        }
    }
    m_cancel = screens::BindButton(*this, u"cancel", [this] { OnCancel(); });
    m_ok = screens::BindButton(*this, u"ok", [this] { OnOk(); });
    auto* caption = screens::FindRequired<gui::Text>(*this, u"captiontext", WidgetKind::Text);
    m_nameTemplate = screens::FindRequired<gui::Text>(*this, u"text1", WidgetKind::Text);
    m_costTemplate = screens::FindRequired<gui::Text>(*this, u"value1", WidgetKind::Text);
    m_barPlace = screens::FindRequired<gui::Text>(*this, u"attractiveness", WidgetKind::Text);
    m_list = screens::FindRequired<gui::ScrollableContainer>(*this, u"upgrades",
                                                             WidgetKind::ScrollableContainer);
    if (!caption || !m_nameTemplate || !m_costTemplate || !m_barPlace || !m_list ||
        !screens::FindRequired<gui::Text>(*this, u"tabheader", WidgetKind::Text) ||
        !screens::FindRequired<gui::Text>(*this, u"costs", WidgetKind::Text) ||
        !m_templates.Find(*this, u"attractivenessfull", u"attractivenessempty"))
    {
        return false;
    }
    caption->SetVisible(true);
    // These three texts are patterns for the rows: AddEntry clones the first two and takes the
    // third as the place of the bar. The originals stay hidden so that they do not show beside
    // their copies.
    for (gui::Text* text : {m_nameTemplate, m_costTemplate, m_barPlace})
    {
        text->SetVisible(false);
    }
    if (!AddScrollBarToContainer(u"upgradesscroll_top", u"upgradesscroll_bottom",
                                 u"upgradesscroll_back", u"upgradesscroll_thumb", m_list, this))
    {
        return false;
    }
    m_templates.LayOut(*m_list);
    return true;
}

void GuiUpgrades::OnShow()
{
    if (!IsInitialised())
    {
        return;
    }
    // The order matters: collecting sets m_objectId and m_upgradeItems, and BuildEntries reads
    // both.
    CollectUpgradeItems();
    BuildEntries();
    GuiAppContainer::OnShow();
    BringPieMenuToFront();
}

void GuiUpgrades::OnHide()
{
    if (!IsInitialised())
    {
        return;
    }
    // Only "ok" keeps the switches: any other close leaves the attraction as it was found.
    RestoreOpenFlags();
    // This has to follow the restore, because it throws away the saved copy. The id goes last for
    // the same reason: RestoreOpenFlags finds the attraction through it.
    ClearEntries();
    m_objectId = 0;
    GuiAppContainer::OnHide();
}

GameObjectPtr GuiUpgrades::FindObject() const
{
    return m_objectId ? GAMEOBJECTMANAGER().FindObject(m_objectId) : GameObjectPtr();
}

void GuiUpgrades::ClearEntries()
{
    // m_entries holds plain pointers to rows that sit in m_list, so it is emptied before the list
    // lets go of them.
    m_entries.clear();
    m_savedOpen.clear();
    m_savedValid = false;
    if (m_list)
    {
        m_list->RemoveAllItems();
    }
}

void GuiUpgrades::CollectUpgradeItems()
{
    if (!IsInitialised())
    {
        return;
    }
    m_upgradeItems.clear();
    // The focus is read here and then kept as an id. The later handlers look the attraction up by
    // that id, so a focus that moves while the panel is open does not redirect them.
    m_objectId = SettingsPanelFocusedId();
    const GameObjectPtr object = FindObject();
    const InventoryLink* inventory = PARKSERVICES().inventory;
    if (!object || !inventory || !object->HasVariable<STDvector<uint32_t>>(INVENTORYLIST))
    {
        return;
    }
    for (const uint32_t id : inventory->GetItemList(object->id))
    {
        const GameObjectPtr item = GAMEOBJECTMANAGER().FindObject(id);
        // Ids that no longer resolve and items without an upkeep cost are left out. The order of
        // the inventory is kept, since it decides which bit of the open list an item gets.
        if (item && item->HasVariable<int32_t>(MAINTENANCE))
        {
            m_upgradeItems.push_back(id);
        }
    }
}

void GuiUpgrades::BuildEntries()
{
    if (!IsInitialised())
    {
        return;
    }
    // Building again also drops the saved copy and takes a new one from the list as it stands
    // then. Switches already clicked would become the state that a cancel returns to.
    ClearEntries();
    const GameObjectPtr object = FindObject();
    if (!object)
    {
        return;
    }
    const float* ownAttractiveness = object->FindVariableQuiet<float>(ATTRACTIVENESS);
    const float hostAttractiveness = ownAttractiveness ? *ownAttractiveness : 0.0f;
    const float parkLevel = SettingsPanelParkLevel();
    const auto* upgrades = object->FindVariableQuiet<STDvector<String>>(UPGRADELIST);
    const auto* open = object->FindVariableQuiet<STDvector<bool>>(UPGRADEOPENLIST);
    if (!upgrades)
    {
        return;
    }
    m_list->SetScrollPosition(0.0f);
    // Row i stands for item i and for bit i of the open list: without one of each, no rows.
    if (!open || upgrades->size() != open->size() || m_upgradeItems.size() != open->size())
    {
        m_list->RefreshLayout();
        return;
    }
    // The copy is taken before a row exists, so no click can have changed the list yet.
    // m_savedValid stays false on the early returns above, and the close then restores nothing.
    m_savedOpen.assign(open->begin(), open->end());
    m_savedValid = true;
    LanguageImpl& language = LANGUAGE();
    for (size_t i = 0; i < m_upgradeItems.size(); ++i)
    {
        const GameObjectPtr item = GAMEOBJECTMANAGER().FindObject(m_upgradeItems[i]);
        if (!item)
        {
            // A vanished item gets no row, but the count goes on. With items 0, 1 and 2 and item 1
            // gone, m_entries has two rows with the indexes 0 and 2, so a row's place in m_entries
            // is not its index.
            continue;
        }
        const int32_t* cost = item->FindVariableQuiet<int32_t>(MAINTENANCE);
        const float* attractiveness = item->FindVariableQuiet<float>(ATTRACTIVENESS);
        const float value = attractiveness ? *attractiveness : 0.0f;
        // An upgrade is locked when it beats both the attraction and the park level; reaching one
        // of them is enough. A value of 4 with an attraction of 3 is available at park level 5 and
        // locked at park level 3.5.
        const bool available = !(value > hostAttractiveness && value > parkLevel);
        language.SelectFolder(u"upgrade");
        AddEntry(i % 2 == 1, static_cast<int32_t>(i), language.GetText(item->recordName.c_str()),
                 value, cost ? *cost : 0, UpgradeFlag(*item, OPEN), available);
    }
    m_list->ContentChanged();
    m_list->RefreshLayout();
}

void GuiUpgrades::AddEntry(bool odd, int32_t index, const WString& name, float attractiveness,
                           int32_t cost, bool on, bool available)
{
    // The row joins the list before its widgets are cloned and placed, and the values and handlers
    // come last, once each widget has its place.
    auto* entry = new GuiUpgradesEntry(index, cost, attractiveness, on);
    m_templates.AddRow(*m_list, *entry, odd);
    gui::Text* nameText = m_nameTemplate->Clone();
    gui::Text* costText = m_costTemplate->Clone();
    gui::LifeBar* bar = m_templates.GetBar()->Clone();
    gui::Button* enable = m_templates.GetEnable()->Clone();
    gui::Button* disable = m_templates.GetDisable()->Clone();
    const std::pair<gui::Component*, const gui::Component*> placed[] = {
        {nameText, m_nameTemplate},        {costText, m_costTemplate},          {bar, m_barPlace},
        {enable, m_templates.GetEnable()}, {disable, m_templates.GetDisable()},
    };
    for (const auto& [widget, source] : placed)
    {
        m_templates.Place(*entry, *widget, *source, *m_list);
    }
    entry->ShowValues(nameText, costText, bar, name);
    entry->Attach(enable, disable, available, [this] { StoreOpenFlags(); });
    m_entries.push_back(entry);
}

// Runs after each click and copies the state of all rows, not just the clicked one. The bit comes
// from the row's own index, because skipped items leave gaps in m_entries, and a bit beyond the
// end of the list is ignored.
void GuiUpgrades::StoreOpenFlags()
{
    const GameObjectPtr object = FindObject();
    auto* open = object ? object->FindVariableQuiet<STDvector<bool>>(UPGRADEOPENLIST) : nullptr;
    if (!IsInitialised() || !open || !object->HasVariable<STDvector<String>>(UPGRADELIST))
    {
        return;
    }
    for (const GuiUpgradesEntry* entry : m_entries)
    {
        const size_t bit = static_cast<size_t>(entry->GetIndex());
        if (bit < open->size())
        {
            (*open)[bit] = entry->IsOn();
        }
    }
}

void GuiUpgrades::RestoreOpenFlags()
{
    const GameObjectPtr object = FindObject();
    auto* open = object ? object->FindVariableQuiet<STDvector<bool>>(UPGRADEOPENLIST) : nullptr;
    // The lengths must agree, since the copy writes straight into the existing list. An attraction
    // that is gone or whose list changed its size is left alone.
    if (m_savedValid && open && open->size() == m_savedOpen.size())
    {
        std::copy(m_savedOpen.begin(), m_savedOpen.end(), open->begin());
    }
}

void GuiUpgrades::OnOk()
{
    const GameObjectPtr object = FindObject();
    if (!IsInitialised() || !object || !object->HasVariable<STDvector<String>>(UPGRADELIST))
    {
        return;
    }
    const auto* openList = object->FindVariableQuiet<STDvector<bool>>(UPGRADEOPENLIST);
    const std::vector<bool> open =
        openList ? std::vector<bool>(openList->begin(), openList->end()) : std::vector<bool>();
    // The check gets the switches as saved and as now wanted. Its failure brings up a message and
    // nothing more: the commit below runs either way.
    if (object->GetFlag(BUILDING) && object->GetFlag(RAIL) &&
        !CanOpenVehicles(object, m_savedOpen, open, m_upgradeItems))
    {
        LANGUAGE().SelectFolder(u"messagebox");
        if (GuiManager* boxes = PARKSERVICES().gui)
        {
            boxes->ShowMessageBox(WString(u"captionrailtracktooshort"),
                                  WString(u"textrailtracktooshort"), GuiManager::kNoButton,
                                  GuiManager::kOk, GuiManager::kNoButton);
        }
    }
    bool changed = false;
    for (size_t i = 0; i < m_upgradeItems.size(); ++i)
    {
        const GameObjectPtr item = GAMEOBJECTMANAGER().FindObject(m_upgradeItems[i]);
        if (!item)
        {
            continue;
        }
        // An item without a bit in the list is switched off.
        const bool on = i < open.size() && open[i];
        if (bool* itemOpen = item->FindVariableQuiet<bool>(OPEN))
        {
            *itemOpen = on;
        }
        // Switching an upgrade on also empties its indication text; one that is off keeps its
        // text.
        if (WString* indication = item->FindVariableQuiet<WString>(INDICATIONOBJECTVISUALISATION);
            on && indication)
        {
            indication->clear();
        }
        // One difference is enough, and an item without a saved bit counts as one. Saved {on, off}
        // against {on, on} differs at item 1, so the attraction is refreshed below.
        changed = changed || i >= m_savedOpen.size() || m_savedOpen[i] != on;
    }
    if (changed)
    {
        ClearBlog(object);
        if (object->HasVariable<float>(SCALEMINSPEED))
        {
            // The control has no widgets and serves for its calculation alone. It needs the object
            // before it can give a limit; the minimum speed is then set to that upper limit, and
            // the step and the reset work from the new value.
            gui::SpinControlScaleMinSpeed spin(nullptr, nullptr, nullptr);
            spin.SetObject(object->id);
            object->GetVariable<float>(SCALEMINSPEED) = spin.GetUpperLimit();
            spin.Step();
            spin.ResetMountedValues();
        }
    }
    // The switches are committed: the close keeps them.
    m_savedValid = false;
    // The flag above must fall before this call, because OnHide writes the saved copy back while
    // it is set.
    Hide();
}

// Undoes nothing itself: m_savedValid is still set, so the restore happens in OnHide.
void GuiUpgrades::OnCancel()
{
    if (IsInitialised())
    {
        Hide();
    }
}
