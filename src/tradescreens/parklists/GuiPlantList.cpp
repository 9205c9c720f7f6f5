/*
 * Configures the shared park list for objects flagged PLANT and connects its two sale buttons.
 * AcceptObject decides which plants get a row. Both sale paths run their checks, ask for
 * confirmation, remove plants by id, then clear the selection and rebuild the rows.
 */
#include "tradescreens/parklists/GuiPlantList.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/command/CommandItemChecks.h"
#include "panels/objectlist/GuiObjectListEntry.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"
#include "tradescreens/parklists/SaleListEntry.h"

namespace {

// Plants that have died or been cleared keep this AI state until they go.
constexpr int32_t kPlantGoneState = 18;

} // namespace

GuiPlantList& GUIPLANTLIST()
{
    return ScreenSingleton<GuiPlantList>();
}

GuiPlantList::GuiPlantList()
    : GuiParkObjectList({
          .layerName = u"plantlist",
          .flag = PLANT,
          .rowLayer = u"plantlistentry",
          .makeRow = MakeParkListRow<SaleListEntry>,
          .buttons = {{u"sellallselected", &m_sellAll, [this] { SellAll(); }},
                      {u"sell", &m_sell, [this] { SellSelected(); }}},
          .sorts = SaleListSorts(),
          .firstSort = u"sort_status",
          .sameKindButton = true,
      })
{
}

bool GuiPlantList::AcceptObject(const GameObjectPtr& object, const GameObjectPtr& selected)
{
    // AISTATE is optional here: a plant without it is still listed, and only a present value equal
    // to kPlantGoneState hides the plant.
    const int32_t* state = object->FindVariableQuiet<int32_t>(AISTATE);
    if (!object->GetFlag(PLANT) || (state && *state == kPlantGoneState))
    {
        return false;
    }
    return SameKindOrActive(*object, selected);
}

void GuiPlantList::SellSelected()
{
    // The confirmation comes last in the condition, so the player is not asked when disposal is
    // refused or nothing is selected.
    if (DisposalRefused() || !GetSelectedRow() ||
        !Confirm(u"captionsellselectedplant", u"textsellselectedplant"))
    {
        return;
    }
    commanditems::RemoveSold(GetSelectedId());
    SelectObject(0, false);
    Refresh();
}

void GuiPlantList::SellAll()
{
    const GuiObjectListEntry* row = GetSelectedRow();
    if (!row || DisposalRefused() || !Confirm(u"captionsellallplants", u"textsellallplants"))
    {
        return;
    }
    const String kind = KindOf(row->GetObject());
    // Without a kind there is nothing to match other rows by, so just the selected plant is sold.
    // The ids are gathered before the first removal, so the loop does not need the row or its
    // object to outlive it.
    const std::vector<uint32_t> ids =
        kind.empty() ? std::vector<uint32_t>{row->objectId} : RowsOfKind(kind);
    for (const uint32_t id : ids)
    {
        commanditems::RemoveSold(id);
    }
    SelectObject(0, false);
    Refresh();
}
