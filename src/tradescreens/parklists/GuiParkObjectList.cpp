/*
 * Turns a ParkListShape into a working list: it binds the buttons, builds the sort buttons and
 * optional kind toggle, and supplies the object list with candidates and rows. Button states
 * follow events, with selection changes switching one group and each refresh another. Showing and
 * hiding keep the front menu in step. The derived lists use the helpers for disposal, confirmation
 * and kind matching.
 */
#include "tradescreens/parklists/GuiParkObjectList.h"

#include "game/input/ObjectSelectionLink.h"
#include "game/links/GameServices.h"
#include "gui/widgets/Button.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/command/CommandItemChecks.h"
#include "panels/menus/GuiFrontMenu.h"
#include "panels/objectlist/GuiObjectListEntry.h"
#include "park/ParkServices.h"
#include "park/ui/GuiManager.h"
#include "screens/GuiGlobals.h"
#include "screens/widgets/ScreenWidgets.h"

#include <utility>

// The shape is kept for the list's lifetime and holds its names as string views, so the text
// behind them must live as long, as string literals do.
GuiParkObjectList::GuiParkObjectList(ParkListShape shape)
    : GuiObjectList(shape.layerName), m_shape(std::move(shape))
{
    look.startPosMovingIn.x = 1.5f;
    look.startPosMovingIn.y = 0.0f;
}

GuiParkObjectList::~GuiParkObjectList()
{
    // The toggle was created with this group. The group is a member and is destroyed before the
    // base class, so it is released first.
    gui::Radiobutton::ReleaseGroup(&m_sameKindGroup);
}

// Buttons come first, so that BuildOwnWidgets in a derived list can already use them. Any missing
// button, sort button or kind toggle makes the build fail.
bool GuiParkObjectList::BuildListWidgets()
{
    if (!BindButtons())
    {
        return false;
    }
    // Nothing is selected or listed yet, so both dependent groups start disabled; OnEntrySelected
    // and AfterRefresh enable them later.
    EnableButtons(ParkListButton::Enabled::OnSelection, false);
    EnableButtons(ParkListButton::Enabled::WhenRows, false);
    EnableButtons(ParkListButton::Enabled::Always, true);
    if (!BuildOwnWidgets() || !m_sortButtons.Create(*this, m_shape.sorts))
    {
        return false;
    }
    if (m_shape.sameKindButton)
    {
        m_sameKindButton = CreateListRadioButton(*this, u"selected", m_sameKindGroup,
                                                 [this](gui::Component*) { SameKindChanged(); });
        if (!m_sameKindButton)
        {
            return false;
        }
    }
    m_sortButtons.Select(m_shape.firstSort);
    JoinFrontMenu();
    return true;
}

bool GuiParkObjectList::BindButtons()
{
    // Every button is looked for, so that the log names each one missing.
    bool all = true;
    for (const ParkListButton& button : m_shape.buttons)
    {
        *button.slot = screens::BindButton(*this, button.name, button.press);
        // The caption of the layout's text of the button's name goes into the button, so it
        // dims with it.
        AdoptLayoutCaption(this, button.name, *button.slot);
        all = all && *button.slot;
    }
    return all;
}

void GuiParkObjectList::EnableButtons(ParkListButton::Enabled when, bool enabled)
{
    for (const ParkListButton& button : m_shape.buttons)
    {
        // A slot can be null if its button was not found, so it is checked before use.
        if (button.when == when && *button.slot)
        {
            (*button.slot)->SetEnabled(enabled);
        }
    }
}

const GameObjectManager::ObjectMap& GuiParkObjectList::GetObjectCollection() const
{
    return GAMEOBJECTMANAGER().ObjectsWithFlag(m_shape.flag);
}

GuiObjectListEntry* GuiParkObjectList::CreateEntry()
{
    // The shape's function picks the row class, so this class needs no knowledge of it.
    return m_shape.makeRow(m_shape.rowLayer, this);
}

void GuiParkObjectList::OnShow()
{
    GuiObjectList::OnShow();
    // The menu is asked for only if it exists, so a list can also be shown without one.
    if (IsInitialised() && Singleton<GuiFrontMenu>::Exists())
    {
        GUIFRONTMENU().CloseOtherPanels(this);
    }
}

void GuiParkObjectList::OnHide()
{
    if (Singleton<GuiFrontMenu>::Exists() && GUIFRONTMENU().IsInitialised())
    {
        // The menu finds the toggle by this list's layer name.
        GUIFRONTMENU().SwitchListButtonOff(GetLayerName());
    }
    GuiObjectList::OnHide();
}

void GuiParkObjectList::OnEntrySelected(GuiObjectListEntry* row, bool withoutFocus)
{
    // Happens even without focus: the buttons act on the selected row, whether or not its object
    // is also selected in the park.
    EnableButtons(ParkListButton::Enabled::OnSelection, true);
    if (withoutFocus)
    {
        return;
    }
    if (ObjectSelectionLink* selection = GAMESERVICES().selection)
    {
        selection->SelectObject(row->objectId, false);
    }
}

void GuiParkObjectList::OnEntryDeselected(GuiObjectListEntry* /*row*/)
{
    EnableButtons(ParkListButton::Enabled::OnSelection, false);
}

void GuiParkObjectList::AfterRefresh()
{
    // Decided anew after each refresh, so buttons that act on all rows go dark when a filter or a
    // sale empties the list.
    EnableButtons(ParkListButton::Enabled::WhenRows, !GetRows().empty());
}

bool GuiParkObjectList::DisposalRefused()
{
    if (commanditems::IsDisposalAllowed())
    {
        return false;
    }
    if (GuiManager* boxes = PARKSERVICES().gui)
    {
        boxes->ShowMessageBox(WString(u"captionldisposaldisabled"),
                              WString(u"textdisposaldisabled"), GuiManager::kNoButton,
                              GuiManager::kOk, GuiManager::kNoButton);
    }
    // The refusal stands even if there is no GuiManager to show the box.
    return true;
}

// Anything but yes counts as no, and so does a missing GuiManager: without a box to ask with, the
// action does not go ahead.
bool GuiParkObjectList::Confirm(std::u16string_view caption, std::u16string_view text)
{
    GuiManager* boxes = PARKSERVICES().gui;
    return boxes &&
           boxes->ShowMessageBox(WString(caption), WString(text), GuiManager::kYes,
                                 GuiManager::kNoButton, GuiManager::kNo) == GuiManager::kYes;
}

// Hands out ids, which stay usable when a later refresh replaces the rows. Rows without an object
// or a KIND compare as an empty kind.
std::vector<uint32_t> GuiParkObjectList::RowsOfKind(const String& kind) const
{
    std::vector<uint32_t> ids;
    for (const GuiObjectListEntry* row : GetRows())
    {
        if (KindOf(row->GetObject()) == kind)
        {
            ids.push_back(row->objectId);
        }
    }
    return ids;
}

void GuiParkObjectList::SameKindChanged()
{
    const bool on = m_sameKindButton && m_sameKindButton->IsSelected();
    // Refreshes only when the toggle's state really changed, so pressing it again in the same
    // state costs nothing.
    if (on != m_sameKind)
    {
        m_sameKind = on;
        Refresh();
    }
}

bool GuiParkObjectList::SameKindOrActive(const GameObject& object,
                                         const GameObjectPtr& selected) const
{
    const String* kind = object.FindVariableQuiet<String>(KIND);
    const String* selectedKind = selected ? selected->FindVariableQuiet<String>(KIND) : nullptr;
    // When the kinds are compared, ACTIVE plays no part: with the toggle on, an inactive object of
    // the selected kind passes and an active one of another kind does not. With nothing selected,
    // or a KIND missing on either side, the test falls back to ACTIVE.
    if (m_sameKind && kind && selectedKind)
    {
        return *kind == *selectedKind;
    }
    return object.GetFlag(ACTIVE);
}

String KindOf(const GameObjectPtr& object)
{
    const String* kind = object ? object->FindVariableQuiet<String>(KIND) : nullptr;
    return kind ? *kind : String();
}

// Unlike SameKindOrActive, this looks at neither the toggle nor ACTIVE: an object is turned away
// only if both kinds are known and differ.
bool SameKindOrUnknown(const GameObjectPtr& object, const GameObjectPtr& selected)
{
    const String* own = object ? object->FindVariableQuiet<String>(KIND) : nullptr;
    const String* other = selected ? selected->FindVariableQuiet<String>(KIND) : nullptr;
    return !own || !other || *own == *other;
}
