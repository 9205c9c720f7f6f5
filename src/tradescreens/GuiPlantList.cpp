/*
 * Lists the park's plants and sells either the selected one or the listed ones of its kind.
 * Selecting a row enables both sell buttons and deselecting disables them; both commands ask
 * first, remove by id, then clear the selection and refresh, so that the rows match what is left.
 * The same-kind filter comes from the base class.
 */
#include "tradescreens/GuiPlantList.h"

#include "gui/Button.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/CommandItemChecks.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"
#include "tradescreens/SaleListEntry.h"

namespace {

// Plants that have died or been cleared keep this AI state until they go.
constexpr int32_t kPlantGoneState = 18;

class GuiPlantListEntry final : public SaleListEntry
{
public:
    explicit GuiPlantListEntry(GuiObjectList* list)
        : SaleListEntry(u"plantlistentry", list, "Can't update empty plant entry!",
                        u"Source\\GuiPlantListEntry", 124)
    {
    }
};

} // namespace

GuiPlantList& GUIPLANTLIST()
{
    return ScreenSingleton<GuiPlantList>();
}

GuiPlantList::GuiPlantList() : GuiParkObjectList(u"plantlist") {}

bool GuiPlantList::BuildListWidgets()
{
    // Both buttons must be bound before EnableSelectionButtons runs, since it uses them unchecked.
    // They start disabled because no row is selected yet.
    m_sellAll = screens::BindButton(*this, u"sellallselected", [this] { SellAll(); });
    m_sell = screens::BindButton(*this, u"sell", [this] { SellSelected(); });
    if (!m_sellAll || !m_sell)
    {
        return false;
    }
    EnableSelectionButtons(false);
    if (!sortButtons.Create(*this, {{u"sort_alphabetical", ObjectListSort::Name},
                                    {u"sort_status", ObjectListSort::Satisfaction},
                                    {u"sort_value", ObjectListSort::Value},
                                    {u"sort_attractiveness", ObjectListSort::Attractiveness}}))
    {
        return false;
    }
    if (!CreateSameKindButton())
    {
        return false;
    }
    sortButtons.Select(u"sort_status");
    // Registered last, so a list whose widgets could not all be made never reaches the front menu.
    RegisterPanel();
    return true;
}

const GameObjectManager::ObjectMap& GuiPlantList::GetObjectCollection() const
{
    return GAMEOBJECTMANAGER().ObjectsWithFlag(PLANT);
}

bool GuiPlantList::AcceptObject(const GameObjectPtr& object, const GameObjectPtr& selected)
{
    // The gone state is tested before the kind filter, so such a plant stays out even if its kind
    // matches the selection. A plant without an AI state passes this test.
    const int32_t* state = object->FindVariableQuiet<int32_t>(AISTATE);
    if (!object->GetFlag(PLANT) || (state && *state == kPlantGoneState))
    {
        return false;
    }
    return SameKindOrActive(*object, selected);
}

GuiObjectListEntry* GuiPlantList::CreateEntry()
{
    return new GuiPlantListEntry(this);
}

void GuiPlantList::EnableSelectionButtons(bool enabled)
{
    m_sell->SetEnabled(enabled);
    m_sellAll->SetEnabled(enabled);
}

void GuiPlantList::OnEntrySelected(GuiObjectListEntry* row, bool withoutFocus)
{
    EnableSelectionButtons(true);
    SelectInPark(*row, withoutFocus);
}

void GuiPlantList::OnEntryDeselected(GuiObjectListEntry* /*row*/)
{
    EnableSelectionButtons(false);
}

void GuiPlantList::SellSelected()
{
    // The disposal check comes first, so its notice appears even with no row selected; SellAll
    // looks at the row first and stays silent then.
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
    // The kind and the ids are copied before the first removal, so the loop depends neither on the
    // row nor on its object. A plant without a kind is sold alone: RowsOfKind with an empty kind
    // would gather every listed plant that lacks one.
    const String kind = KindOf(row->GetObject());
    const std::vector<uint32_t> ids =
        kind.empty() ? std::vector<uint32_t>{row->objectId} : RowsOfKind(kind);
    for (const uint32_t id : ids)
    {
        commanditems::RemoveSold(id);
    }
    SelectObject(0, false);
    Refresh();
}
