/*
 * Configures the shared park list for facilities and carries out what its buttons ask for. The
 * constructor hands layer names, button slots and sort choices to the base class, whose build step
 * fills the slots later. Both sales check the disposal rule, then the selection, then the player's
 * answer, and ask GameOrdersLink before removing a facility. Opening and closing need a selection
 * and a yes, but no disposal check.
 */
#include "tradescreens/parklists/GuiFacilityList.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/GameOrdersLink.h"
#include "panels/command/CommandItemChecks.h"
#include "panels/objectlist/GuiObjectListEntry.h"
#include "parkdata/AppGameObject.h"
#include "screens/ScreenSingleton.h"
#include "tradescreens/parklists/GuiFacilityListEntry.h"

namespace {

// Without a GameOrdersLink the answer is no, so nothing is sold while there is none.
bool BuildSystemLetsGo(const GameObject& object)
{
    const GameOrdersLink* orders = GameOrdersLink::Get();
    return orders && orders->CanRemoveObject(object);
}

// Runs the action on each facility of the record of this one, looked up one by one since an
// action may take others with it.
template <typename Action> void ForEachOfRecord(const GameObject& facility, Action action)
{
    STDvector<uint32_t> ids;
    // The ids come from the object manager by folder and record name, not from the rows, so the
    // list's filter does not limit which facilities the action reaches.
    GAMEOBJECTMANAGER().CollectObjectIdsByName(ids, facility.folderName, facility.recordName);
    for (const uint32_t id : ids)
    {
        if (const GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(id))
        {
            action(other);
        }
    }
}

} // namespace

GuiFacilityList& GUIFACILITYLIST()
{
    return ScreenSingleton<GuiFacilityList>();
}

// The base class only stores the slot addresses and handlers here. The slots must not be filled
// before this constructor ends, because the members' nullptr initialisers run after the base
// constructor and would wipe them.
GuiFacilityList::GuiFacilityList()
    : GuiParkObjectList({
          .layerName = u"facilitylist",
          .flag = OPEN,
          .rowLayer = u"facilitylistentry",
          .makeRow = MakeParkListRow<GuiFacilityListEntry>,
          .buttons = {{u"sellallselected", &m_sellAll, [this] { SellAll(); },
                       ParkListButton::Enabled::WhenRows},
                      {u"sell", &m_sell, [this] { SellSelected(); }},
                      {u"closeallselected", &m_closeAll, [this] { SetAllOpen(false); },
                       ParkListButton::Enabled::WhenRows},
                      {u"openallselected", &m_openAll, [this] { SetAllOpen(true); },
                       ParkListButton::Enabled::WhenRows}},
          .sorts = {{u"sort_alphabetical", ObjectListSort::Name},
                    {u"sort_profit", ObjectListSort::Profit},
                    {u"sort_decay", ObjectListSort::Decay},
                    {u"sort_attractiveness", ObjectListSort::Attractiveness}},
          .firstSort = u"sort_decay",
          .sameKindButton = true,
      })
{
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

// An empty pointer covers three cases alike: no selected row, a row whose object is gone, and a
// facility the build system holds on to.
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
    // Looked up after the box is answered, so the sale applies to what is selected and removable
    // at that moment.
    if (const GameObjectPtr facility = RemovableSelection())
    {
        commanditems::RemoveSold(facility->id);
        Refresh();
    }
}

void GuiFacilityList::SellAll()
{
    if (DisposalRefused() || !GetSelectedRow() ||
        !Confirm(u"captionsellallfacilitys", u"textsellallfacilitys"))
    {
        return;
    }
    // The selected facility must itself be removable. If it is not, none of the others of its
    // record is sold either.
    const GameObjectPtr facility = RemovableSelection();
    if (!facility)
    {
        return;
    }
    ForEachOfRecord(*facility, [](const GameObjectPtr& other) {
        // Each one asks the build system: one that is in use or bound stays.
        if (BuildSystemLetsGo(*other))
        {
            commanditems::RemoveSold(other->id);
        }
    });
    // Moves the selection off the sold facility before the list refreshes.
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
    ForEachOfRecord(*facility, [open](const GameObjectPtr& other) {
        // Objects of the record without a bool OPEN variable are left as they are.
        if (other->HasVariable<bool>(OPEN))
        {
            AppGameObject::SetOpen(other, open);
        }
    });
    // Updates the values in the existing rows; the sales, which take facilities away, call Refresh
    // instead.
    UpdateValues();
}
