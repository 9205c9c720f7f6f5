/*
 * Lists the park's animals and lets the player filter, sell and rename them. The base class
 * receives the layer, buttons and sort setup; this class supplies the filter buttons and decides
 * through AcceptObject which objects belong in the list. A filter click updates m_filter and
 * refreshes the list, and the sale actions refresh it as well. Actions start from the selected row
 * and do nothing without one.
 */
#include "tradescreens/parklists/GuiAnimalList.h"

#include "actors/actor/ActorConditions.h"
#include "gui/widgets/Button.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/GameOrdersLink.h"
#include "panels/command/CommandItemChecks.h"
#include "panels/objectlist/GuiObjectListEntry.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"
#include "tradescreens/objectinfo/ObjectRenaming.h"
#include "tradescreens/parklists/SaleListEntry.h"

namespace {

// Animals that have left the park's life (sold, released) keep this AI state a while.
constexpr int32_t kAnimalGoneState = 18;

constexpr std::u16string_view kAnimalFilterNames[] = {u"male", u"female", u"baby", u"selected"};

// A null animal or missing orders link is ignored, so callers can pass a lookup result unchecked.
void SellToAnimalMarket(const GameObjectPtr& animal)
{
    if (GameOrdersLink* orders = GameOrdersLink::Get(); orders && animal)
    {
        orders->AcceptSaleOffer(animal);
    }
}

} // namespace

GuiAnimalList& GUIANIMALLIST()
{
    return ScreenSingleton<GuiAnimalList>();
}

GuiAnimalList::GuiAnimalList()
    : GuiParkObjectList({
          .layerName = u"animallist",
          .flag = ANIMAL,
          .rowLayer = u"animallistentry",
          .makeRow = MakeParkListRow<SaleListEntry>,
          .buttons = {{u"rename", &m_rename, [this] { Rename(); }},
                      {u"sellallselected", &m_sellAll, [this] { SellAll(); }},
                      {u"sell", &m_sell, [this] { SellSelected(); }}},
          .sorts = SaleListSorts(),
          .firstSort = u"sort_status",
      })
{
}

GuiAnimalList::~GuiAnimalList()
{
    // The group is known by the address of m_filterGroup, so it is released while that member
    // still exists.
    gui::Radiobutton::ReleaseGroup(&m_filterGroup);
}

// kAll has no button of its own; it is the state with none selected, and gives null.
gui::Radiobutton* GuiAnimalList::GetFilterButton(Filter filter) const
{
    return filter < kAll ? m_filterButtons[static_cast<size_t>(filter)] : nullptr;
}

bool GuiAnimalList::BuildOwnWidgets()
{
    for (size_t i = 0; i < m_filterButtons.size(); ++i)
    {
        // The index ties name, button and Filter value together: FilterChanged casts it back to a
        // Filter, so the names must stay in the enum's order.
        m_filterButtons[i] = CreateListRadioButton(*this, kAnimalFilterNames[i], m_filterGroup,
                                                   [this](gui::Component*) { FilterChanged(); });
        if (!m_filterButtons[i])
        {
            return false;
        }
    }
    return true;
}

// An animal without an AI state is still accepted, but one without a SEX value appears under
// neither the male nor the female filter.
bool GuiAnimalList::AcceptObject(const GameObjectPtr& object, const GameObjectPtr& selected)
{
    const int32_t* state = object->FindVariableQuiet<int32_t>(AISTATE);
    if (!object->GetFlag(ANIMAL) || !object->GetFlag(ACTIVE) ||
        (state && *state == kAnimalGoneState))
    {
        return false;
    }
    const int16_t* sex = object->FindVariableQuiet<int16_t>(SEX);
    switch (m_filter)
    {
    case kMales:
        return sex && *sex == 1;
    case kFemales:
        return sex && *sex == 0;
    case kYoung:
        // Young is not read from an age: an animal counts as a baby while it has no copulate need.
        return !HasCopulateNeed(object);
    case kSameKind:
        return SameKindOrUnknown(object, selected);
    case kAll:
        break;
    }
    return true;
}

void GuiAnimalList::FilterChanged()
{
    Filter filter = kAll;
    for (size_t i = 0; i < m_filterButtons.size(); ++i)
    {
        if (m_filterButtons[i] && m_filterButtons[i]->IsSelected())
        {
            filter = static_cast<Filter>(i);
            break;
        }
    }
    // Refreshes only on a real change, so a callback that leaves the choice as it was costs
    // nothing.
    if (filter != m_filter)
    {
        m_filter = filter;
        Refresh();
    }
}

void GuiAnimalList::OnEntryDoubleClicked(GuiObjectListEntry* row)
{
    if (!IsInitialised() || !row)
    {
        return;
    }
    Hide();
    SCREENSERVICES().ShowScreen("GUIANIMALSTATUS");
}

void GuiAnimalList::SelectPickedAnimal(uint32_t id)
{
    // A list no start-up step set up loads its layer now.
    if (EnsureLoaded() || LoadLayer(false))
    {
        Refresh();
        SelectObject(id, false);
    }
}

void GuiAnimalList::SellSelected()
{
    // Checked before the confirmation, so the player is not asked about a sale that cannot go
    // ahead.
    if (DisposalRefused())
    {
        return;
    }
    const GuiObjectListEntry* row = GetSelectedRow();
    const GameObjectPtr animal = row ? row->GetObject() : GameObjectPtr();
    if (animal && Confirm(u"captionsellselectedanimal", u"textsellselectedanimal"))
    {
        SellToAnimalMarket(animal);
        Refresh();
    }
}

// Sells the listed animals of the selected row's kind, not the whole list.
void GuiAnimalList::SellAll()
{
    const GuiObjectListEntry* row = GetSelectedRow();
    if (!row || DisposalRefused() || !Confirm(u"captionsellallanimals", u"textsellallanimals"))
    {
        return;
    }
    const String kind = KindOf(row->GetObject());
    // Without a kind there is nothing to match other rows against, so only the selected id is
    // handled.
    if (kind.empty())
    {
        commanditems::RemoveSold(row->objectId);
    }
    else
    {
        for (const uint32_t id : RowsOfKind(kind))
        {
            SellToAnimalMarket(GAMEOBJECTMANAGER().FindObject(id));
        }
    }
    // The selection is cleared first, because its animal may be among those sold.
    SelectObject(0, false);
    Refresh();
}

void GuiAnimalList::Rename()
{
    const GuiObjectListEntry* row = GetSelectedRow();
    if (!IsInitialised() || !row)
    {
        return;
    }
    // Id and name are copied before the dialog opens, so nothing after it depends on the row.
    const uint32_t id = row->objectId;
    WString name = row->GetEntryName();
    if (objectrenaming::AskForName(name))
    {
        ApplyRename(id, name);
    }
}

void GuiAnimalList::ApplyRename(uint32_t id, const WString& name)
{
    // Looked up afresh by id, since the animal may have gone while the dialog was open; the new
    // name is then discarded.
    const GameObjectPtr animal = GAMEOBJECTMANAGER().FindObject(id);
    if (!animal)
    {
        return;
    }
    objectrenaming::StoreUserName(*animal, name);
}
