/*
 * Configures the shared park list for visitors and sends home one or all of them through
 * AppGameObject::RemoveObject. Listing depends on the object's flags alone, with no kind filter.
 * The single path works on the selection, while the other takes its ids from the object manager.
 */
#include "tradescreens/parklists/GuiVisitorList.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/objectlist/GuiObjectListEntry.h"
#include "parkdata/AppGameObject.h"
#include "screens/ScreenSingleton.h"
#include "tradescreens/parklists/GuiVisitorListEntry.h"

GuiVisitorList& GUIVISITORLIST()
{
    return ScreenSingleton<GuiVisitorList>();
}

// The send-all button is enabled in every state because SendAllHome does not read the selection.
GuiVisitorList::GuiVisitorList()
    : GuiParkObjectList({
          .layerName = u"visitorlist",
          .flag = VISITOR,
          .rowLayer = u"visitorlistentry",
          .makeRow = MakeParkListRow<GuiVisitorListEntry>,
          .buttons = {{u"sendhomeallselected", &m_sendAllHome, [this] { SendAllHome(); },
                       ParkListButton::Enabled::Always},
                      {u"sendhome", &m_sendHome, [this] { SendHome(); }}},
          .sorts = {{u"sort_alphabetical", ObjectListSort::Name},
                    {u"sort_status", ObjectListSort::Satisfaction}},
          .firstSort = u"sort_status",
      })
{
}

bool GuiVisitorList::AcceptObject(const GameObjectPtr& object, const GameObjectPtr& /*selected*/)
{
    return object->GetFlag(VISITOR) && object->GetFlag(ACTIVE);
}

void GuiVisitorList::SendHome()
{
    const uint32_t id = GetSelectedId();
    if (id == 0 || !Confirm(u"captionkickoutselectedvisitor", u"textkickoutselectedvisitor"))
    {
        return;
    }
    // A failed removal leaves the selection and the rows untouched. Only after a successful one is
    // the list rebuilt and its first remaining row, if there is one, selected.
    if (!AppGameObject::RemoveObject(id, true, 0, false))
    {
        return;
    }
    SelectObject(0, false);
    Refresh();
    if (!GetRows().empty())
    {
        SelectObject(GetRows().front()->objectId, true);
    }
}

void GuiVisitorList::SendAllHome()
{
    if (!Confirm(u"captionkickoutallvisitors", u"textkickoutallvisitors"))
    {
        return;
    }
    // Ids are copied out before the first removal, so the index is not walked while visitors are
    // taken out of it. The walk goes by the VISITOR flag alone, so it also takes in inactive
    // visitors, which have no row.
    std::vector<uint32_t> ids;
    for (const auto& [id, visitor] : GAMEOBJECTMANAGER().ObjectsWithFlag(VISITOR))
    {
        ids.push_back(id);
    }
    for (const uint32_t id : ids)
    {
        AppGameObject::RemoveObject(id, true, 0, false);
    }
}
