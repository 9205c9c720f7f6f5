/*
 * Joins one layout button to one order. Attach puts the button into the item at the group's place
 * and binds its click; Update then stores the availability that the move controllers read through
 * IsAvailable. A click goes through Execute to the parent's Refresh, which lets the panel's items
 * be judged again.
 */
#include "panels/command/GuiCommandItem.h"

#include "gui/GuiKinds.h"
#include "gui/animation/ControllerSetUVPosSize.h"
#include "gui/widgets/Button.h"
#include "objects/GameObjectManager.h"
#include "panels/GameOrdersLink.h"
#include "panels/command/GuiCommandItemParent.h"
#include "park/ParkServices.h"
#include "park/ui/FocusSystem.h"
#include "screens/GuiAppContainer.h"

GuiCommandItem::GuiCommandItem() : gui::Container(gui::KindOf(gui::WidgetKind::Container), nullptr)
{
}

bool GuiCommandItem::Update(GameObjectPtr object)
{
    m_available = CheckAvailable(object);
    // The button's enabled state is touched only while the order applies; an unavailable item
    // leaves it as it was.
    if (m_available && m_button)
    {
        m_button->SetEnabled(CheckEnabled(object));
    }
    return m_available;
}

bool GuiCommandItem::Attach(gui::Button* button, gui::Component* group,
                            GuiCommandItemParent* parent, bool animated)
{
    // This test comes before any change, so after a failure here the caller still finds the button
    // where it was and can dispose of the item.
    if (!button || !group)
    {
        return false;
    }
    m_parent = parent;
    m_button = button;
    if (!button->IsVisible())
    {
        button->SetVisible(true);
    }
    m_group = group;
    button->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked), [this] { OnClick(); });
    button->CopyRect(group, true);
    gui::Component::AttachDefaultControllers(button);
    AddComponent(button, true, false);
    if (animated)
    {
        // The item starts at the hidden place, so a moving panel's item slides in once it becomes
        // available. m_parent must be set by now, since AddMoveControllers takes the move times
        // from it.
        SetRelativePos(0.0f, kHiddenY, true);
        AddMoveControllers();
    }
    return OnAttached();
}

void GuiCommandItem::AddMoveControllers()
{
    // The panel's style gives the move times; a panel of another kind moves at once.
    const auto* screen =
        dynamic_cast<const GuiAppContainer*>(dynamic_cast<gui::Component*>(m_parent));
    // The two controllers test the same flag in opposite ways, so only one has its condition met
    // at a time: available leads to y 0.0, unavailable to y 1.25.
    auto* moveIn = new gui::ControllerSetUVPosSize(this);
    moveIn->duration = screen ? screen->look.timeMovingIn : 0;
    moveIn->requireTrue.push_back([this] { return IsAvailable(); });
    moveIn->target = {0.0f, kShownY, 1.0f, 1.0f};
    auto* moveOut = new gui::ControllerSetUVPosSize(this);
    moveOut->duration = screen ? screen->look.timeMovingOut : 0;
    moveOut->requireFalse.push_back([this] { return IsAvailable(); });
    moveOut->target = {0.0f, kHiddenY, 1.0f, 1.0f};
}

void GuiCommandItem::OnClick()
{
    // The order comes first so that the refresh judges the items by the state it leaves behind.
    Execute();
    if (m_parent)
    {
        m_parent->Refresh();
    }
}

GameObjectPtr GuiCommandItem::GetTargetObject() const
{
    if (m_parent)
    {
        if (GameObjectPtr object = m_parent->GetObject())
        {
            return object;
        }
    }
    const FocusSystem* focus = PARKSERVICES().focus;
    if (!focus)
    {
        return {};
    }
    const std::vector<uint32_t> ids = focus->GetFocusedIds();
    return ids.empty() ? GameObjectPtr() : GAMEOBJECTMANAGER().FindObject(ids.front());
}

GameObjectPtr GuiCommandItem::AvailableTarget()
{
    // Availability was stored at the last update and may be out of date, so it is tested again on
    // the current target.
    GameObjectPtr object = GetTargetObject();
    if (!object || !CheckAvailable(object))
    {
        return {};
    }
    return object;
}

GameOrdersLink* GuiCommandItem::Orders()
{
    return GameOrdersLink::Get();
}
