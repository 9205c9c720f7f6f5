/*
 * Lists the park's facilities, meaning objects flagged OPEN that are neither items nor upgrades,
 * and lets the player sell, open or close them. The overrides give the base list its collection,
 * filter and rows, and keep the buttons in step with the selection and the row count. The selected
 * row is the state behind the actions: the bulk ones take its folder and record name and act on
 * objects that share both. Selling asks for confirmation first and removes only what the build
 * system releases.
 */
#include "tradescreens/GuiFacilityList.h"

#include "gui/Button.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/CommandItemChecks.h"
#include "panels/GameOrdersLink.h"
#include "parkdata/AppGameObject.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"
#include "tradescreens/GuiFacilityListEntry.h"

namespace {

// Without a build system link nothing counts as removable, so both sell actions then end without
// removing anything.
bool BuildSystemLetsGo(const GameObject& object)
{
    const GameOrdersLink* orders = GameOrdersLink::Get();
    return orders && orders->CanRemoveObject(object);
}

} // namespace

GuiFacilityList& GUIFACILITYLIST()
{
    return ScreenSingleton<GuiFacilityList>();
}

GuiFacilityList::GuiFacilityList() : GuiParkObjectList(u"facilitylist") {}

bool GuiFacilityList::BuildListWidgets()
{
    m_sellAll = screens::BindButton(*this, u"sellallselected", [this] { SellAll(); });
    m_sell = screens::BindButton(*this, u"sell", [this] { SellSelected(); });
    m_closeAll = screens::BindButton(*this, u"closeallselected", [this] { SetAllOpen(false); });
    m_openAll = screens::BindButton(*this, u"openallselected", [this] { SetAllOpen(true); });
    if (!m_sellAll || !m_sell || !m_closeAll || !m_openAll)
    {
        return false;
    }
    // All four start disabled: AfterRefresh enables three of them once there are rows, and
    // selecting a row enables the single sale.
    for (gui::Button* button : {m_sellAll, m_sell, m_closeAll, m_openAll})
    {
        button->SetEnabled(false);
    }
    if (!sortButtons.Create(*this, {{u"sort_alphabetical", ObjectListSort::Name},
                                    {u"sort_profit", ObjectListSort::Profit},
                                    {u"sort_decay", ObjectListSort::Decay},
                                    {u"sort_attractiveness", ObjectListSort::Attractiveness}}))
    {
        return false;
    }
    if (!CreateSameKindButton())
    {
        return false;
    }
    sortButtons.Select(u"sort_decay");
    RegisterPanel();
    return true;
}

const GameObjectManager::ObjectMap& GuiFacilityList::GetObjectCollection() const
{
    return GAMEOBJECTMANAGER().ObjectsWithFlag(OPEN);
}

bool GuiFacilityList::AcceptObject(const GameObjectPtr& object, const GameObjectPtr& selected)
{
    // Items and upgrades can open and close too, but belong to their holders.
    if (object->folderName == u"item" || object->folderName == u"upgrade")
    {
        return false;
    }
    return SameKindOrActive(*object, selected);
}

GuiObjectListEntry* GuiFacilityList::CreateEntry()
{
    return new GuiFacilityListEntry(this);
}

void GuiFacilityList::OnEntrySelected(GuiObjectListEntry* row, bool withoutFocus)
{
    m_sell->SetEnabled(true);
    SelectInPark(*row, withoutFocus);
}

void GuiFacilityList::OnEntryDeselected(GuiObjectListEntry* /*row*/)
{
    m_sell->SetEnabled(false);
}

// The single sell button is left out because it follows the selection, not the row count.
void GuiFacilityList::AfterRefresh()
{
    const bool any = !GetRows().empty();
    for (gui::Button* button : {m_sellAll, m_closeAll, m_openAll})
    {
        button->SetEnabled(any);
    }
}

// Empty when no row is selected, when the row has no object, or when the build system refuses it.
// The sellers call it after the confirmation, so the answer reflects the state at that moment.
GameObjectPtr GuiFacilityList::RemovableSelection() const
{
    const GuiObjectListEntry* row = GetSelectedRow();
    GameObjectPtr facility = row ? row->GetObject() : GameObjectPtr();
    return facility && BuildSystemLetsGo(*facility) ? facility : GameObjectPtr();
}

void GuiFacilityList::SellSelected()
{
    if (DisposalRefused() || !GetSelectedRow() ||
        !Confirm(u"captionsellselectedfacility", u"textsellselectedfacility"))
    {
        return;
    }
    if (const GameObjectPtr facility = RemovableSelection())
    {
        commanditems::RemoveSold(facility->id);
        Refresh();
    }
}

// The selected facility stands for its kind: if it may not go itself, none of the others are sold.
void GuiFacilityList::SellAll()
{
    if (DisposalRefused() || !GetSelectedRow() ||
        !Confirm(u"captionsellallfacilitys", u"textsellallfacilitys"))
    {
        return;
    }
    const GameObjectPtr facility = RemovableSelection();
    if (!facility)
    {
        return;
    }
    // Ids are gathered before removal starts and looked up again one by one, so an object that has
    // gone in the meantime is skipped. With three of a kind and the second in use, the first and
    // third go and the second stays.
    STDvector<uint32_t> ids;
    GAMEOBJECTMANAGER().CollectObjectIdsByName(ids, facility->folderName, facility->recordName);
    for (const uint32_t id : ids)
    {
        // Each one asks the build system: one that is in use or bound stays.
        const GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(id);
        if (other && BuildSystemLetsGo(*other))
        {
            commanditems::RemoveSold(id);
        }
    }
    // Drops the selection before the refresh, as its object may just have been sold.
    SelectObject(0, false);
    Refresh();
}

void GuiFacilityList::SetAllOpen(bool open)
{
    const GuiObjectListEntry* row = GetSelectedRow();
    if (!row || !Confirm(open ? u"captionopenallfacilitys" : u"captioncloseallfacilitys",
                         open ? u"textopenallfacilitys" : u"textcloseallfacilitys"))
    {
        return;
    }
    const GameObjectPtr facility = row->GetObject();
    if (!facility)
    {
        return;
    }
    STDvector<uint32_t> ids;
    GAMEOBJECTMANAGER().CollectObjectIdsByName(ids, facility->folderName, facility->recordName);
    for (const uint32_t id : ids)
    {
        const GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(id);
        if (other && other->HasVariable<bool>(OPEN))
        {
            AppGameObject::SetOpen(other, open);
        }
    }
    // Opening and closing adds or removes no facility, so updating the values of the present rows
    // is enough.
    UpdateValues();
}
