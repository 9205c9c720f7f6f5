/*
 * Lists the active staff and lays off either the selected member or the active members of the same
 * kind. The row callbacks switch both lay-off buttons together, and each command checks the
 * selection, then whether disposal is allowed, then the player's answer, before it removes
 * anything. Afterwards the selection is cleared and the list refreshed.
 */
#include "tradescreens/GuiStaffList.h"

#include "gui/Button.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/CommandItemChecks.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"
#include "tradescreens/GuiStaffListEntry.h"

GuiStaffList& GUISTAFFLIST()
{
    return ScreenSingleton<GuiStaffList>();
}

GuiStaffList::GuiStaffList() : GuiParkObjectList(u"stafflist") {}

bool GuiStaffList::BuildListWidgets()
{
    m_layOffAll = screens::BindButton(*this, u"layoffallselected", [this] { LayOffAll(); });
    m_layOff = screens::BindButton(*this, u"layoff", [this] { LayOff(); });
    if (!m_layOffAll || !m_layOff)
    {
        return false;
    }
    // Needs both buttons bound, hence the check above; they stay disabled until a row is selected.
    EnableLayOff(false);
    if (!sortButtons.Create(*this, {{u"sort_alphabetical", ObjectListSort::Name},
                                    {u"sort_status", ObjectListSort::WorkSatisfaction},
                                    {u"sort_salary", ObjectListSort::Salary},
                                    {u"sort_attractiveness", ObjectListSort::Attractiveness}}) ||
        !CreateSameKindButton())
    {
        return false;
    }
    sortButtons.Select(u"sort_alphabetical");
    RegisterPanel();
    return true;
}

const GameObjectManager::ObjectMap& GuiStaffList::GetObjectCollection() const
{
    return GAMEOBJECTMANAGER().ObjectsWithFlag(STAFF);
}

// With the filter on, a member is also listed when its own kind or the selected one is unknown, so
// an empty selection hides no active staff.
bool GuiStaffList::AcceptObject(const GameObjectPtr& object, const GameObjectPtr& selected)
{
    // Unlike the other lists, the kind filter never lets an inactive member in.
    return object->GetFlag(STAFF) && object->GetFlag(ACTIVE) &&
           (!IsSameKindFilterOn() || SameKindOrUnknown(object, selected));
}

GuiObjectListEntry* GuiStaffList::CreateEntry()
{
    return new GuiStaffListEntry(this);
}

void GuiStaffList::EnableLayOff(bool enabled)
{
    m_layOff->SetEnabled(enabled);
    m_layOffAll->SetEnabled(enabled);
}

void GuiStaffList::OnEntrySelected(GuiObjectListEntry* row, bool withoutFocus)
{
    EnableLayOff(true);
    SelectInPark(*row, withoutFocus);
}

void GuiStaffList::OnEntryDeselected(GuiObjectListEntry* /*row*/)
{
    EnableLayOff(false);
}

void GuiStaffList::LayOff()
{
    const uint32_t id = GetSelectedId();
    // Id 0 stands for no selection. It is tested first, so neither the disposal notice nor the
    // question appears without a selected member.
    if (id == 0 || DisposalRefused() ||
        !Confirm(u"captionlayoffselectedstaff", u"textlayoffselectedstaff"))
    {
        return;
    }
    commanditems::RemoveSold(id);
    SelectObject(0, false);
    Refresh();
    // Rows are read only after the refresh, so the first one is a member still listed. Selecting
    // it enables the buttons again, ready for the next lay-off; an empty list leaves the selection
    // cleared.
    if (!GetRows().empty())
    {
        SelectObject(GetRows().front()->objectId, false);
    }
}

void GuiStaffList::LayOffAll()
{
    const GuiObjectListEntry* row = GetSelectedRow();
    if (!row || DisposalRefused() || !Confirm(u"captionlayoffallstaff", u"textlayoffallstaff"))
    {
        return;
    }
    // Copied before any removal, because the row and its object may not outlast the loop below.
    const String kind = KindOf(row->GetObject());
    if (!kind.empty())
    {
        // The ids first: each removal changes the index being walked.
        std::vector<uint32_t> ids;
        // Walks the manager's staff index rather than the rows, so the ACTIVE test of AcceptObject
        // has to be repeated here.
        for (const auto& [id, member] : GAMEOBJECTMANAGER().ObjectsWithFlag(STAFF))
        {
            if (member && member->GetFlag(ACTIVE) && KindOf(member) == kind)
            {
                ids.push_back(id);
            }
        }
        for (const uint32_t id : ids)
        {
            commanditems::RemoveSold(id);
        }
    }
    SelectObject(0, false);
    Refresh();
}
