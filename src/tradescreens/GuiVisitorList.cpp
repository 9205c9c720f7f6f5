/*
 * Lists the active visitors and sends home the selected one or all of them. Only the single
 * command depends on a selection, so its button follows the row callbacks while the other stays
 * enabled. There is no same-kind button here, and neither command goes through the base class's
 * disposal check; the player's confirmation is enough.
 */
#include "tradescreens/GuiVisitorList.h"

#include "gui/Button.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/CommandItemChecks.h"
#include "parkdata/AppGameObject.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"
#include "tradescreens/GuiVisitorListEntry.h"

GuiVisitorList& GUIVISITORLIST()
{
    return ScreenSingleton<GuiVisitorList>();
}

GuiVisitorList::GuiVisitorList() : GuiParkObjectList(u"visitorlist") {}

bool GuiVisitorList::BuildListWidgets()
{
    m_sendAllHome = screens::BindButton(*this, u"sendhomeallselected", [this] { SendAllHome(); });
    m_sendHome = screens::BindButton(*this, u"sendhome", [this] { SendHome(); });
    if (!m_sendAllHome || !m_sendHome)
    {
        return false;
    }
    // Starts disabled because no row is selected yet; OnEntrySelected enables it.
    m_sendHome->SetEnabled(false);
    if (!sortButtons.Create(*this, {{u"sort_alphabetical", ObjectListSort::Name},
                                    {u"sort_status", ObjectListSort::Satisfaction}}))
    {
        return false;
    }
    m_sendAllHome->SetEnabled(true);
    sortButtons.Select(u"sort_status");
    RegisterPanel();
    return true;
}

const GameObjectManager::ObjectMap& GuiVisitorList::GetObjectCollection() const
{
    return GAMEOBJECTMANAGER().ObjectsWithFlag(VISITOR);
}

// The selected object plays no part, so changing the selection never changes which visitors
// qualify.
bool GuiVisitorList::AcceptObject(const GameObjectPtr& object, const GameObjectPtr& /*selected*/)
{
    return object->GetFlag(VISITOR) && object->GetFlag(ACTIVE);
}

GuiObjectListEntry* GuiVisitorList::CreateEntry()
{
    return new GuiVisitorListEntry(this);
}

void GuiVisitorList::OnEntrySelected(GuiObjectListEntry* row, bool withoutFocus)
{
    m_sendHome->SetEnabled(true);
    SelectInPark(*row, withoutFocus);
}

void GuiVisitorList::OnEntryDeselected(GuiObjectListEntry* /*row*/)
{
    m_sendHome->SetEnabled(false);
}

void GuiVisitorList::SendHome()
{
    const uint32_t id = GetSelectedId();
    if (id == 0 || !Confirm(u"captionkickoutselectedvisitor", u"textkickoutselectedvisitor"))
    {
        return;
    }
    // If the removal fails, the selection and rows stay as they are, so the player can try again.
    if (!AppGameObject::RemoveObject(id, true, 0, false))
    {
        return;
    }
    SelectObject(0, false);
    Refresh();
    // Moves on to the first remaining row, which lets visitors be sent home one after another.
    // With no rows left, the selection stays cleared.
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
    // Ids are gathered before the first removal, since removing objects while walking the
    // manager's index could invalidate the loop's iterator. They come from the index, not from the
    // rows.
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
