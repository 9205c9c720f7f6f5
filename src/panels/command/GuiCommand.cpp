/*
 * Picks the object that the avatar's orders act on and hands it to the three items. Each update
 * runs ResolveTarget, which stores an id in m_targetId, then GetObject, which turns that id into
 * an object, then every item's Update. Only the id is kept between updates, so an object that has
 * since gone is found as empty rather than held. The timer callback is registered on show and
 * removed on hide.
 */
#include "panels/command/GuiCommand.h"

#include "gui/Manager.h"
#include "objects/DataRef.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "panels/GameOrdersLink.h"
#include "panels/command/AddCommandItem.h"
#include "panels/command/GuiCommandOperate.h"
#include "panels/command/GuiCommandTake.h"
#include "panels/command/GuiCommandTalk.h"
#include "panels/piemenu/GuiPieMenu.h"
#include "park/ActorActions.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/FocusSystem.h"

GuiCommand::GuiCommand() : GuiCommandPanel(kLayer, kUpdateName, u"commandback", 5)
{
    look.shadowStrength = 1.5f;
}

GuiCommand::~GuiCommand() = default;

void GuiCommand::AddItems()
{
    // GetGroup counts from 0 while the layout's names count from 1, so these items stand at
    // "button2", "button3" and "button5".
    AddCommandItem<GuiCommandTake>(*this, u"take", GetGroup(1));
    AddCommandItem<GuiCommandOperate>(*this, u"operate", GetGroup(2));
    AddCommandItem<GuiCommandTalk>(*this, u"talk", GetGroup(4));
}

bool GuiCommand::ReadOwnStyle(DataRef& record)
{
    // Missing scan settings keep their defaults; the style itself is complete.
    ReadSettings(record);
    return true;
}

bool GuiCommand::ReadSettings(DataRef& record)
{
    // The width is read only after the range was found: without a range both keep their values,
    // while a range without a width is still taken although the result is false.
    bool found = false;
    m_scanRange = record.Get<float>("guiscanrange", found, m_scanRange);
    if (!found)
    {
        return false;
    }
    m_scanWidth = record.Get<float>("guiscanwidth", found, m_scanWidth);
    return found;
}

GameObjectPtr GuiCommand::GetObject()
{
    return m_targetId ? GAMEOBJECTMANAGER().FindObject(m_targetId) : GameObjectPtr();
}

void GuiCommand::ResolveTarget()
{
    const FocusSystem* focus = PARKSERVICES().focus;
    const std::vector<uint32_t> ids = focus ? focus->GetFocusedIds() : std::vector<uint32_t>();
    m_targetId = ids.empty() ? 0 : ids.front();
    // GetObject reads m_targetId, so the id has to be stored before this call.
    const GameObjectPtr focused = GetObject();
    const ActorActions* actors = PARKSERVICES().actors;
    // An indoor object is swapped for its interactor, if it has one; otherwise the focused id
    // stays.
    if (focused && focused->GetFlag(INDOOR) && actors)
    {
        if (const GameObjectPtr interactor = actors->GetInteractor(*focused))
        {
            m_targetId = interactor->id;
        }
    }
    // The scan ahead runs only when nothing is focused, so focus takes precedence over whatever
    // stands before the avatar.
    if (m_targetId == 0)
    {
        m_targetId = FindObjectAheadOfAvatar();
    }
}

uint32_t GuiCommand::FindObjectAheadOfAvatar()
{
    const UserManagerLink* users = PARKSERVICES().users;
    GameOrdersLink* orders = GameOrdersLink::Get();
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    if (!orders || !avatar || !avatar->GetFlag(ACTOR))
    {
        return 0;
    }
    const GameObjectPtr guide = orders->ResolveGuideObject(avatar);
    if (!guide)
    {
        return 0;
    }
    // The centre and range are set on the shared orders object for both searches; the default
    // range of 1000.0 is passed as the integer 1000. The second search, with "standard", runs only
    // when the first found nothing.
    orders->SetQueryCentre(*guide);
    orders->SetQueryRange(static_cast<int32_t>(m_scanRange));
    GameObjectPtr found =
        orders->FindObjectAhead(guide, "", m_scanRange, m_scanWidth, m_scanRays, true);
    if (!found)
    {
        found =
            orders->FindObjectAhead(guide, "standard", m_scanRange, m_scanWidth, m_scanRays, true);
    }
    // Every path that set the range comes through here, so the query range does not stay widened
    // after the scan.
    orders->SetQueryRange(0);
    return found ? found->id : 0;
}

void GuiCommand::UpdateItems()
{
    ResolveTarget();
    const GameObjectPtr object = GetObject();
    // The items are updated even when the object is empty, so each CheckAvailable must cope with
    // an empty pointer.
    for (GuiCommandItem* item : GetItems())
    {
        item->Update(object);
    }
}

void GuiCommand::OnShow()
{
    Refresh();
    RegisterUpdate();
    Container::Show();
    gui::Manager::BringToFrontOfRoot(&GUIPIEMENU());
}

void GuiCommand::OnHide()
{
    if (IsUpdateRegistered())
    {
        RemoveUpdate();
    }
    Container::Hide();
}
