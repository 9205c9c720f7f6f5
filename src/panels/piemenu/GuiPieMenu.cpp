/*
 * Shows a menu of commands for one park object and a line joining the menu to it. Each update
 * works out the target again, from the focus or else from a map cell, and offers it to each
 * command, which decides whether it is visible. Without a target the menu hides itself. Hiding
 * drops both target and cell, so nothing carries over to the next showing.
 */
#include "panels/piemenu/GuiPieMenu.h"

#include "gui/Manager.h"
#include "gui/widgets/Picture.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "panels/GameOrdersLink.h"
#include "panels/command/AddCommandItem.h"
#include "panels/command/GuiCommandCleanShitIndirect.h"
#include "panels/command/GuiCommandCustomize.h"
#include "panels/command/GuiCommandPickupAnimal.h"
#include "panels/piemenu/GuiPieMenuAddRail.h"
#include "panels/piemenu/GuiPieMenuClose.h"
#include "panels/piemenu/GuiPieMenuDecreaseArea.h"
#include "panels/piemenu/GuiPieMenuDismissVisitor.h"
#include "panels/piemenu/GuiPieMenuEducade.h"
#include "panels/piemenu/GuiPieMenuGoods.h"
#include "panels/piemenu/GuiPieMenuIncreaseArea.h"
#include "panels/piemenu/GuiPieMenuIrrigate.h"
#include "panels/piemenu/GuiPieMenuObserve.h"
#include "panels/piemenu/GuiPieMenuOpen.h"
#include "panels/piemenu/GuiPieMenuSell.h"
#include "panels/piemenu/GuiPieMenuStaffLayOff.h"
#include "panels/piemenu/GuiPieMenuStamp.h"
#include "panels/piemenu/GuiPieMenuUpgrade.h"
#include "park/ParkServices.h"
#include "park/ui/FocusSystem.h"
#include "park/world/AppTerrainLink.h"
#include "screens/widgets/ScreenWidgets.h"

using screens::FindRequired;

// Registers the menu as the front screen shared by GuiAppContainer, and the destructor clears that
// pointer so it can't outlive the menu.
GuiPieMenu::GuiPieMenu() : GuiCommandPanel(kLayer, kUpdateName, u"piemenuback", 6)
{
    GuiAppContainer::SetFrontScreen(this);
}

GuiPieMenu::~GuiPieMenu()
{
    GuiAppContainer::SetFrontScreen(nullptr);
}

bool GuiPieMenu::FindOwnWidgets(gui::Picture& background)
{
    // The anchor picture stays hidden, since DrawConnector needs just its position and width. It
    // is looked up before the drag handlers are attached, so a failed setup leaves the background
    // without them.
    m_lineAnchor = FindRequired<gui::Picture>(*this, u"lineanchor", gui::WidgetKind::Picture);
    if (!m_lineAnchor)
    {
        return false;
    }
    background.AddHandler(gui::EventOf(gui::GuiEvent::Press), [this] { StartDrag(); });
    background.AddHandler(gui::EventOf(gui::GuiEvent::Release), [this] { StopDrag(); });
    m_lineAnchor->SetVisible(false);
    return true;
}

// Ties each command to a widget name and one of groups 0 to 5. Two commands use the name "layoff",
// one for staff and one for visitors, and the Update of each decides separately whether it shows.
void GuiPieMenu::AddItems()
{
    AddCommandItem<GuiPieMenuStamp>(*this, u"stamp", GetGroup(0));
    AddCommandItem<GuiPieMenuObserve>(*this, u"observe", GetGroup(0));
    AddCommandItem<GuiPieMenuOpen>(*this, u"open", GetGroup(1));
    AddCommandItem<GuiPieMenuClose>(*this, u"close", GetGroup(1));
    AddCommandItem<GuiCommandPickupAnimal>(*this, u"take", GetGroup(1));
    AddCommandItem<GuiCommandCustomize>(*this, u"customize", GetGroup(2));
    AddCommandItem<GuiPieMenuEducade>(*this, u"educate", GetGroup(2));
    AddCommandItem<GuiPieMenuAddRail>(*this, u"addrail", GetGroup(2));
    AddCommandItem<GuiPieMenuIncreaseArea>(*this, u"increasefield", GetGroup(3));
    AddCommandItem<GuiPieMenuGoods>(*this, u"goods", GetGroup(3));
    AddCommandItem<GuiCommandCleanShitIndirect>(*this, u"clean", GetGroup(4));
    AddCommandItem<GuiPieMenuIrrigate>(*this, u"water", GetGroup(4));
    AddCommandItem<GuiPieMenuUpgrade>(*this, u"upgrade", GetGroup(4));
    AddCommandItem<GuiPieMenuDecreaseArea>(*this, u"decreasefield", GetGroup(4));
    AddCommandItem<GuiPieMenuSell>(*this, u"sell", GetGroup(5));
    AddCommandItem<GuiPieMenuStaffLayOff>(*this, u"layoff", GetGroup(5));
    AddCommandItem<GuiPieMenuDismissVisitor>(*this, u"layoff", GetGroup(5));
}

void GuiPieMenu::ResolveTarget()
{
    // Cleared first, so that a failed lookup can't leave the previous object as the target.
    m_target = GameObjectPtr();
    const FocusSystem* focus = PARKSERVICES().focus;
    const std::vector<uint32_t> ids = focus ? focus->GetFocusedIds() : std::vector<uint32_t>();
    // The first focused id decides: with 12 and 40 focused, 12 is the target. An empty list or a
    // leading 0 moves on to the cell.
    if (!ids.empty() && ids.front() != 0)
    {
        m_target = GAMEOBJECTMANAGER().FindObject(ids.front());
        // An outdoor staff home stands for the staff member who lives there.
        if (m_target && !m_target->GetFlag(INDOOR) && m_target->folderName == u"staffhome")
        {
            const uint32_t staffId = FindLinkedObjectWithFlag(m_target, STAFF, 0);
            // If no staff member is linked or found, the home itself stays the target.
            if (GameObjectPtr staff =
                    staffId ? GAMEOBJECTMANAGER().FindObject(staffId) : GameObjectPtr())
            {
                m_target = staff;
            }
        }
        // Leaves even when the focused object wasn't found, so a focused id never falls back to
        // the cell's object.
        return;
    }
    // A cell of -1 means none was chosen.
    if (m_cell != -1 && PARKSERVICES().appTerrain)
    {
        m_target = PARKSERVICES().appTerrain->GetCellObject(m_cell);
    }
}

void GuiPieMenu::UpdateItems()
{
    // Must come before the target is read, since the focus may have changed or the object vanished
    // since the last update.
    ResolveTarget();
    const GameObjectPtr target = GetObject();
    if (!target)
    {
        // Returns straight after hiding, so that no command is updated with a null target.
        Hide();
        return;
    }
    for (GuiCommandItem* item : GetItems())
    {
        item->SetVisible(item->Update(target));
    }
}

void GuiPieMenu::OnShow()
{
    SetVisible(true);
    RegisterUpdate();
    Container::Show();
    gui::Manager::BringToFrontOfRoot(this);
    // Comes last because an update without a target hides the menu again, and showing it after
    // that would undo the hide.
    RunUpdate();
}

void GuiPieMenu::OnHide()
{
    m_target = GameObjectPtr();
    SetVisible(false);
    // Reset so that the next showing can't pick up an object from the old cell.
    m_cell = -1;
    RemoveUpdate();
    Container::Hide();
}

void GuiPieMenu::DrawConnector()
{
    GameOrdersLink* orders = GameOrdersLink::Get();
    // The target is checked here because its id is read below, and it is null after OnHide or a
    // failed lookup.
    if (!m_target || !(IsShownAtOnce() || IsShowing()) || !orders)
    {
        return;
    }
    int32_t x = GetPixelX();
    int32_t y = GetPixelY();
    if (m_lineAnchor)
    {
        // The line starts at the middle of the anchor's top edge: an anchor at x 100 and 31 pixels
        // wide gives 115, as the half is rounded down. Without an anchor it starts at the menu's
        // own position.
        x = m_lineAnchor->GetPixelX() + m_lineAnchor->GetPixelWidth() / 2;
        y = m_lineAnchor->GetPixelY();
    }
    orders->DrawObjectConnector(x, y, m_target->id);
}
