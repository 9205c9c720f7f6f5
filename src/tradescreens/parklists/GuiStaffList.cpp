/*
 * Configures the shared park list for staff and lays off the selected member or a whole kind. The
 * kind-wide path searches the object manager instead of the rows, then applies the same ACTIVE
 * condition that AcceptObject uses for listing. Both paths finish by clearing the selection and
 * rebuilding the rows.
 */
#include "tradescreens/parklists/GuiStaffList.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/command/CommandItemChecks.h"
#include "panels/objectlist/GuiObjectListEntry.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"
#include "tradescreens/parklists/GuiStaffListEntry.h"

GuiStaffList& GUISTAFFLIST()
{
    return ScreenSingleton<GuiStaffList>();
}

GuiStaffList::GuiStaffList()
    : GuiParkObjectList({
          .layerName = u"stafflist",
          .flag = STAFF,
          .rowLayer = u"stafflistentry",
          .makeRow = MakeParkListRow<GuiStaffListEntry>,
          .buttons = {{u"layoffallselected", &m_layOffAll, [this] { LayOffAll(); }},
                      {u"layoff", &m_layOff, [this] { LayOff(); }}},
          .sorts = {{u"sort_alphabetical", ObjectListSort::Name},
                    {u"sort_status", ObjectListSort::WorkSatisfaction},
                    {u"sort_salary", ObjectListSort::Salary},
                    {u"sort_attractiveness", ObjectListSort::Attractiveness}},
          .firstSort = u"sort_alphabetical",
          .sameKindButton = true,
      })
{
}

// The selected object matters only while the same-kind filter is on; with the filter off, the two
// flags alone decide.
bool GuiStaffList::AcceptObject(const GameObjectPtr& object, const GameObjectPtr& selected)
{
    // Unlike the other lists, the kind filter never lets an inactive member in.
    return object->GetFlag(STAFF) && object->GetFlag(ACTIVE) &&
           (!IsSameKindFilterOn() || SameKindOrUnknown(object, selected));
}

void GuiStaffList::LayOff()
{
    const uint32_t id = GetSelectedId();
    // Id 0 means no selection. It is tested first, so neither the refusal check nor the question
    // runs without a member to lay off.
    if (id == 0 || DisposalRefused() ||
        !Confirm(u"captionlayoffselectedstaff", u"textlayoffselectedstaff"))
    {
        return;
    }
    commanditems::RemoveSold(id);
    SelectObject(0, false);
    Refresh();
    // Read after Refresh, so the new selection comes from the rebuilt rows. Laying off the last
    // member leaves no rows, and front() must not be called then.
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
    const String kind = KindOf(row->GetObject());
    if (!kind.empty())
    {
        // The ids first: each removal changes the index being walked.
        std::vector<uint32_t> ids;
        for (const auto& [id, member] : GAMEOBJECTMANAGER().ObjectsWithFlag(STAFF))
        {
            // Null entries and inactive members are passed over, so the removal loop gets just the
            // ids of active staff of the selected kind.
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
