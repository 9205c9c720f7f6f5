/*
 * Shared behaviour of the park's object lists: showing one closes the other front menu panels,
 * hiding one switches its menu button off, and the helpers below ask for confirmation, collect
 * rows and filter by kind. A derived list creates the same-kind button and registers itself while
 * it builds its widgets, then calls the filter helpers from its own accept test. The filter state
 * changes only through the button's callback, which refreshes the list.
 */
#include "tradescreens/GuiParkObjectList.h"

#include "ai/services/GuiManager.h"
#include "ai/services/ParkServices.h"
#include "game/input/ObjectSelectionLink.h"
#include "game/links/GameServices.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/CommandItemChecks.h"
#include "panels/GuiFrontMenu.h"
#include "panels/GuiObjectListEntry.h"

GuiParkObjectList::GuiParkObjectList(std::u16string_view layerName) : GuiObjectList(layerName)
{
    startPosX = 1.5f;
    startPosY = 0.0f;
}

GuiParkObjectList::~GuiParkObjectList()
{
    // The group is released by the address of this member, so it has to happen here, while the
    // member still exists.
    gui::Radiobutton::ReleaseGroup(&m_sameKindGroup);
}

void GuiParkObjectList::RegisterPanel()
{
    GUIFRONTMENU().AddPanel(this);
}

void GuiParkObjectList::OnShow()
{
    GuiObjectList::OnShow();
    if (IsInitialised() && Singleton<GuiFrontMenu>::Exists())
    {
        GUIFRONTMENU().CloseOtherPanels(this);
    }
}

void GuiParkObjectList::OnHide()
{
    if (Singleton<GuiFrontMenu>::Exists() && GUIFRONTMENU().IsInitialised())
    {
        GUIFRONTMENU().SwitchListButtonOff(GetLayerName());
    }
    GuiObjectList::OnHide();
}

// Passes a row selection on to the park; with withoutFocus set, the park's selection stays as it
// was.
void GuiParkObjectList::SelectInPark(const GuiObjectListEntry& row, bool withoutFocus)
{
    if (withoutFocus)
    {
        return;
    }
    if (ObjectSelectionLink* selection = GAMESERVICES().selection)
    {
        selection->SelectObject(row.objectId, false);
    }
}

// Not a plain query: a refusal also shows a notice, so where a caller places this in its condition
// decides when the player sees it. Without a GUI manager the refusal still holds, silently.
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
    return true;
}

bool GuiParkObjectList::Confirm(std::u16string_view caption, std::u16string_view text)
{
    // With no GUI manager nobody can answer, which counts as a no, so nothing is removed unasked.
    GuiManager* boxes = PARKSERVICES().gui;
    return boxes &&
           boxes->ShowMessageBox(WString(caption), WString(text), GuiManager::kYes,
                                 GuiManager::kNoButton, GuiManager::kNo) == GuiManager::kYes;
}

// Covers listed rows only, and returns ids rather than rows, so the result stays usable while
// objects are removed. An empty kind matches the rows whose object has none.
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

bool GuiParkObjectList::CreateSameKindButton()
{
    m_sameKindButton = CreateListRadioButton(*this, u"selected", m_sameKindGroup,
                                             [this](gui::Component*) { SameKindChanged(); });
    return m_sameKindButton != nullptr;
}

void GuiParkObjectList::SameKindChanged()
{
    const bool on = m_sameKindButton && m_sameKindButton->IsSelected();
    // Refreshes only on a real change, so a repeated notification with the same state costs
    // nothing.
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
    // The kind decides only if the filter is on and both kinds are known; the ACTIVE flag is then
    // not looked at, so an inactive object of the same kind passes. With nothing selected, the
    // flag decides.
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

// A missing object or kind counts as a match, unlike comparing two KindOf results, where an empty
// kind differs from a known one.
bool SameKindOrUnknown(const GameObjectPtr& object, const GameObjectPtr& selected)
{
    const String* own = object ? object->FindVariableQuiet<String>(KIND) : nullptr;
    const String* other = selected ? selected->FindVariableQuiet<String>(KIND) : nullptr;
    return !own || !other || *own == *other;
}
