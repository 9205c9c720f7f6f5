/*
 * Runs an object information panel: it picks the object to display, builds its list of pages,
 * fills the header and the rows of a page, and answers tab clicks, renaming and fee steps. Refresh
 * settles the focused id and the page list before it calls Update. UpdateHeader clears the shared
 * widgets and then fills them from a computed ObjectInfoHeader, and UpdateHeaderAndPage chooses
 * the page after that. Page numbers double as indexes into the tab list, and a requested page of 0
 * stands for no request.
 */
#include "tradescreens/objectinfo/GuiBaseObjectInfo.h"

#include "actors/actor/ObjectEvaluations.h"
#include "app/Application.h"
#include "app/events/EventData.h"
#include "app/options/SpecialFlags.h"
#include "controllers/AppAI.h"
#include "core/LanguageImpl.h"
#include "core/Singleton.h"
#include "core/StringConvert.h"
#include "game/input/TestImpl.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "panels/piemenu/GuiPieMenuEqualizePrices.h"
#include "park/ParkServices.h"
#include "park/ui/FocusSystem.h"
#include "park/world/AppTerrainLink.h"
#include "screens/ScreenServices.h"
#include "screens/settings/GuiGlossary.h"
#include "screens/widgets/SpinControlUpdateFee.h"
#include "tradescreens/objectinfo/LocalMessageReports.h"
#include "tradescreens/objectinfo/ObjectInfoCostLength.h"
#include "tradescreens/objectinfo/ObjectInfoHeader.h"
#include "tradescreens/objectinfo/ObjectInfoPages.h"
#include "tradescreens/objectinfo/ObjectRenaming.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// The screen of an installed slot; null, and nothing logged, when the slot is empty.
GuiAppContainer* InstalledInfoScreen(std::string_view accessor)
{
    ScreenServices& screens = SCREENSERVICES();
    return screens.screens.count(accessor) != 0 ? screens.Screen(accessor) : nullptr;
}

void SetShown(gui::Component* widget, bool shown)
{
    if (widget)
    {
        widget->SetVisible(shown);
    }
}

void SetInfoText(gui::Text* text, const WString& value)
{
    if (text)
    {
        text->SetText(value, true);
    }
}

// A developer keyword of the game's developer flag, as the installation's developer keyword
// file lists them; only in the game's developer mode.
bool IsDeveloperQuestKeyword(const WString& name)
{
    const Application* application = GetApplication();
    if (!application || !application->IsDeveloperMode())
    {
        return false;
    }
    // The keyword file is loaded anew on each call made in developer mode. Match returns flag
    // bits, of which only the developer game bit counts here.
    SpecialFlagKeywords keywords;
    keywords.LoadDeveloperKeywords(kDeveloperKeywordsFile);
    return (keywords.Match(WideToNarrow(name)) & kFlagDeveloperGame) != 0;
}

} // namespace

GuiBaseObjectInfo::GuiBaseObjectInfo(int32_t kind) : GuiAppContainer(u"objectinfo"), m_kind(kind) {}

GuiBaseObjectInfo::~GuiBaseObjectInfo()
{
    // The group is released by the address of a member, so this has to happen while the panel
    // still exists.
    gui::Radiobutton::ReleaseGroup(&m_tabGroup);
}

void GuiBaseObjectInfo::Show()
{
    if (EnsureLoaded())
    {
        OnShow();
    }
    // A refresh that found nothing to show has hidden the panel again.
    if (IsInitialised() && IsVisible())
    {
        Container::ShowImmediately();
    }
}

void GuiBaseObjectInfo::Hide()
{
    OnHide();
    HideImmediately();
    // An open pie menu is closed together with the panel.
    if (GuiAppContainer* pieMenu = InstalledInfoScreen("GUIPIEMENU"); pieMenu && pieMenu->IsShown())
    {
        pieMenu->Hide();
    }
}

void GuiBaseObjectInfo::OnShow()
{
    if (!IsInitialised())
    {
        return;
    }
    // Read before SetVisible and the base OnShow, which may change the answer. Only a panel that
    // was not yet shown gets its tabs deselected; a repeated OnShow leaves them alone and
    // refreshes.
    const bool reshow = !IsShown();
    SetVisible(true);
    GuiAppContainer::OnShow();
    if (reshow)
    {
        for (gui::Radiobutton* tab : m_tabByPage)
        {
            if (tab)
            {
                tab->SetSelected(false);
            }
        }
    }
    Refresh();
}

void GuiBaseObjectInfo::OnHide()
{
    if (!IsInitialised())
    {
        return;
    }
    SetVisible(false);
    Container::Hide();
    // GetDisplayedObject ranks the override above the other sources, so one left behind would
    // still be displayed at the next opening. The focused id and the ground cell are not cleared
    // here.
    m_tradeShopObjectId = 0;
    m_shownObject.Release();
    m_overrideObject.Release();
    if (m_setPosition && m_anchor)
    {
        // A set position of 0.7 with an anchor at 0.1 moves the panel to 0.6.
        SetRelativePos(m_setPosition->GetRelativeX() - m_anchor->GetRelativeX(),
                       m_setPosition->GetRelativeY() - m_anchor->GetRelativeY(), true);
    }
}

void GuiBaseObjectInfo::Refresh()
{
    if (!IsInitialised())
    {
        return;
    }
    // Cleared before the page list is built and a page chosen, so that neither the cost length nor
    // the page request carries over from the last refresh.
    ObjectInfoCostLength::Instance().Reset();
    m_requestedPage = 0;
    if (m_kind == ObjectInfoPages::kObjectInfo)
    {
        const FocusSystem* focus = PARKSERVICES().focus;
        const std::vector<uint32_t> ids = focus ? focus->GetFocusedIds() : std::vector<uint32_t>();
        // The first focused object wins; 0 means nothing is focused, and GetDisplayedObject then
        // moves on to the ground cell.
        m_focusedId = ids.empty() ? 0 : ids.front();
    }
    bool isGroundCell = false;
    const GameObjectPtr object = GetDisplayedObject(isGroundCell);
    TellGlossary(object);
    TellHelpScreen(object);
    if (object)
    {
        BuildPageList(*object, isGroundCell);
        if (m_kind == ObjectInfoPages::kTradeShopInfo)
        {
            const auto listed = [this](int32_t page) {
                return std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end();
            };
            const bool* staff = object->FindVariableQuiet<bool>(STAFF);
            const bool* animal = object->FindVariableQuiet<bool>(ANIMAL);
            if (animal && *animal)
            {
                ReportToActorController(AppAI::kAnimalKind, object);
            }
            if ((animal && *animal) || (staff && *staff))
            {
                // The current page stays if the new object lists it too. With m_currentPage 3 and
                // pages 1, 2 and 4, an animal falls back to 2 and a staff member to 4; an object
                // flagged as both counts as an animal. SelectPage is told not to update, since
                // Update follows below.
                const int32_t fallback = animal && *animal ? 2 : 4;
                SelectPage(listed(m_currentPage) ? m_currentPage : fallback, false);
            }
        }
    }
    // Only the object information kind closes itself when Update returns false; the trade shop
    // kind stays open.
    if (!Update(false) && m_kind == ObjectInfoPages::kObjectInfo)
    {
        Hide();
    }
}

void GuiBaseObjectInfo::TellGlossary(const GameObjectPtr& object)
{
    if (!object || !Singleton<GuiGlossary>::Exists() || !GUIGLOSSARY().IsShown())
    {
        return;
    }
    // A record shown in the build menu has no id yet: the glossary finds it by its names.
    if (object->id != 0)
    {
        GUIGLOSSARY().ShowObject(object->id);
    }
    else
    {
        GUIGLOSSARY().ShowEntry(object->recordName, object->folderName);
    }
}

void GuiBaseObjectInfo::TellHelpScreen(const GameObjectPtr& object)
{
    const ScreenServices& services = SCREENSERVICES();
    const GuiAppContainer* help = InstalledInfoScreen("GUIHELPMENU");
    if (help && help->IsShown() && services.showHelpObject)
    {
        // This also runs when nothing is displayed, so the callback has to accept a null pointer.
        services.showHelpObject(object.Get());
    }
}

GameObjectPtr GuiBaseObjectInfo::GetDisplayedObject(bool& isGroundCell)
{
    isGroundCell = false;
    // The sources are tried in a fixed order: override, id, ground cell, remembered object. A
    // nonzero id settles the matter: if it finds no object, the result is an empty handle and the
    // ground cell is not tried.
    if (m_overrideObject)
    {
        return m_overrideObject;
    }
    const uint32_t id =
        m_kind == ObjectInfoPages::kTradeShopInfo ? m_tradeShopObjectId : m_focusedId;
    if (id != 0)
    {
        GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
        if (object && object->folderName == u"staffhome")
        {
            // A staff home stands for the first staff member living there.
            const uint32_t member = FindLinkedObjectWithFlagById(id, STAFF);
            object = member != 0 ? GAMEOBJECTMANAGER().FindObject(member) : GameObjectPtr();
            if (object)
            {
                // Storing the member makes OnRename act on the staff member instead of the home.
                // For a home without staff the result is empty and the stored id stays as it was.
                m_focusedId = member;
            }
        }
        return object;
    }
    if (m_groundCell >= 0)
    {
        AppTerrainLink* terrain = PARKSERVICES().appTerrain;
        GameObjectPtr cell = terrain ? terrain->GetCellObject(m_groundCell) : GameObjectPtr();
        // True only together with a cell object, so an empty handle is never reported as a ground
        // cell.
        isGroundCell = static_cast<bool>(cell);
        return cell;
    }
    return m_shownObject;
}

void GuiBaseObjectInfo::BuildPageList(const GameObject& object, bool isGroundCell)
{
    ResetWidgets();
    m_pages = ObjectInfoPages::Build(object, isGroundCell, m_kind, m_mode);
}

gui::Radiobutton* GuiBaseObjectInfo::GetTab(int32_t page) const
{
    // A negative or too large number gives null, as does a page that has no tab, so callers must
    // test the result.
    return page >= 0 && size_t(page) < m_tabByPage.size() ? m_tabByPage[size_t(page)] : nullptr;
}

int32_t GuiBaseObjectInfo::ChoosePage() const
{
    // The test passes only pages whose tab is visible, so ShowPageTabs has to run first;
    // UpdateHeaderAndPage sees to that through UpdateHeader.
    return ObjectInfoPages::Choose(m_requestedPage, m_pages, [this](int32_t page) {
        const gui::Radiobutton* tab = GetTab(page);
        return tab && tab->IsVisible();
    });
}

void GuiBaseObjectInfo::ShowPageTabs()
{
    // Every tab is hidden first, so pages of the former object leave no tab behind.
    for (gui::Radiobutton* tab : m_tabByPage)
    {
        SetShown(tab, false);
    }
    for (const int32_t page : m_pages)
    {
        SetShown(GetTab(page), true);
    }
}

void GuiBaseObjectInfo::SelectPage(int32_t page, bool updateNow)
{
    // The request is stored before the early returns, so it survives an empty page list and a page
    // without a tab.
    m_requestedPage = page;
    gui::Radiobutton* chosen = GetTab(page);
    for (gui::Radiobutton* tab : m_tabByPage)
    {
        if (tab && tab != chosen)
        {
            tab->SetSelected(false);
        }
    }
    if (m_pages.empty())
    {
        return;
    }
    if (!chosen)
    {
        // A page without a tab keeps its request; the first visible tab shows as selected.
        const auto visible =
            std::find_if(m_tabByPage.begin(), m_tabByPage.end(),
                         [](const gui::Radiobutton* tab) { return tab && tab->IsVisible(); });
        if (visible != m_tabByPage.end())
        {
            (*visible)->SetSelected(true);
        }
        return;
    }
    // This also shows a tab whose page is not in the list; the next ShowPageTabs hides such a tab
    // again.
    chosen->SetVisible(true);
    chosen->SetSelected(true);
    // UpdateHeader sets m_updating while it works, which keeps a selection made meanwhile from
    // starting a nested update.
    if (updateNow && !m_updating)
    {
        Update(false);
    }
}

void GuiBaseObjectInfo::OnTabClicked(gui::Component* clicked)
{
    if (!IsInitialised())
    {
        return;
    }
    // The clicked tab is selected here if it is not yet, because the loop below finds the page by
    // the selected state and not by the clicked widget. The lowest selected index wins.
    if (auto* tab = dynamic_cast<gui::Radiobutton*>(clicked); tab && !tab->IsSelected())
    {
        tab->SetSelected(true);
    }
    m_currentPage = 0;
    for (size_t page = 0; page < m_tabByPage.size(); ++page)
    {
        if (m_tabByPage[page] && m_tabByPage[page]->IsSelected())
        {
            m_currentPage = int32_t(page);
            break;
        }
    }
    // Page 0 means that no page was found, and page 1 is requested instead.
    m_requestedPage = m_currentPage != 0 ? m_currentPage : 1;
    Update(false);
}

void GuiBaseObjectInfo::SetLayout(int32_t layout)
{
    // The backgrounds follow the panel's mode: its highest bit picks one, mode 0 none.
    const int32_t chosen = m_mode == 0 ? -1 : int32_t(std::bit_width(m_mode)) - 1;
    // Mode 1 gives entry 0, mode 4 gives entry 2 (bit width 3 less 1), and mode 6 also gives 2. If
    // the chosen entry has no widget, entry 0 stands in for it; entry 0 was hidden in the first
    // pass, so showing it later in the loop holds.
    for (size_t j = 0; j < m_backgrounds.size(); ++j)
    {
        const bool isChosen = int32_t(j) == chosen;
        SetShown(m_backgrounds[j], isChosen);
        SetShown(m_columnHeaders[j], isChosen && layout == kLayoutThreeColumns);
        if (isChosen && !m_backgrounds[j])
        {
            SetShown(m_backgrounds[0], true);
        }
        if (isChosen && !m_columnHeaders[j])
        {
            SetShown(m_columnHeaders[0], layout == kLayoutThreeColumns);
        }
    }
    m_layout = layout;
    SetShown(m_list, layout == kLayoutFreeText);
    // The free text is deleted, while the rows below are only hidden and keep their texts. The
    // layout must therefore be set before a page is filled, and each row used has to be shown
    // again.
    ClearFreeText();
    for (const TextRow& row : m_textRows)
    {
        for (gui::Component* widget :
             {static_cast<gui::Component*>(row.label), static_cast<gui::Component*>(row.value),
              static_cast<gui::Component*>(row.bar), static_cast<gui::Component*>(row.barBack)})
        {
            SetShown(widget, false);
        }
    }
    for (const auto& row : m_columnRows)
    {
        for (gui::Text* text : row)
        {
            SetShown(text, false);
        }
    }
}

void GuiBaseObjectInfo::ClearFreeText()
{
    if (m_freeText)
    {
        // The member is already null when the text is destroyed, so it never points at a deleted
        // widget.
        delete std::exchange(m_freeText, nullptr);
    }
}

bool GuiBaseObjectInfo::SetTextRow(size_t index, const WString& label, const WString& value)
{
    if (index >= m_textRows.size())
    {
        return false;
    }
    // A label already on show in an earlier row is refused, whatever its value, and the row at
    // index stays unchanged. Hidden rows do not count, so leftover labels of a former page cannot
    // block a new one.
    for (size_t i = 0; i < index; ++i)
    {
        const TextRow& earlier = m_textRows[i];
        if (earlier.label->IsVisible() && earlier.label->GetText() == label)
        {
            return false;
        }
    }
    const TextRow& row = m_textRows[index];
    row.label->SetText(label, true);
    row.value->SetText(value, true);
    row.label->SetVisible(true);
    row.value->SetVisible(true);
    // The same row may have shown a bar before. The bar's background is optional; label, value and
    // bar have to exist.
    row.bar->SetVisible(false);
    SetShown(row.barBack, false);
    return true;
}

void GuiBaseObjectInfo::SetBarRow(size_t index, const WString& label, float value, bool warn)
{
    if (index >= m_textRows.size())
    {
        return;
    }
    const TextRow& row = m_textRows[index];
    row.label->SetText(label, true);
    row.label->SetVisible(true);
    row.value->SetVisible(false);
    SetShown(row.barBack, true);
    // NaN and values at or below 0 draw an empty bar.
    const float clamped = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
    row.bar->SetVisible(true);
    row.bar->SetValue(clamped, false);
    // The warning compares the clamped value: -0.5 counts as 0 and falls below any threshold above
    // 0, while 1.4 counts as 1.
    row.bar->SetFrameVisible(warn && clamped < m_warningThreshold);
}

void GuiBaseObjectInfo::SetColumnRow(size_t index, const WString& first, const WString& second,
                                     const WString& third)
{
    if (index >= m_columnRows.size())
    {
        return;
    }
    const WString* texts[] = {&first, &second, &third};
    for (size_t column = 0; column < 3; ++column)
    {
        m_columnRows[index][column]->SetText(*texts[column], true);
        m_columnRows[index][column]->SetVisible(true);
    }
}

void GuiBaseObjectInfo::ApplyRows(const ObjectInfoRows& rows)
{
    // The position in the list is also the row on the panel. A refused duplicate label leaves a
    // gap, and entries beyond the prepared rows are dropped by the setters.
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const ObjectInfoRow& row = rows[i];
        switch (row.kind)
        {
        case ObjectInfoRow::Kind::Text:
            SetTextRow(i, row.label, row.value);
            break;
        case ObjectInfoRow::Kind::Bar:
            SetBarRow(i, row.label, row.barValue, row.warn);
            break;
        case ObjectInfoRow::Kind::Columns:
            SetColumnRow(i, row.columns[0], row.columns[1], row.columns[2]);
            break;
        }
    }
}

void GuiBaseObjectInfo::ShowFreeText(const WString& text)
{
    SetLayout(kLayoutFreeText);
    if (!m_list)
    {
        return;
    }
    // Read before the new text goes in and put back after ContentChanged, limited to the range 0
    // to 1.
    const float position = m_list->GetScrollPosition();
    // SetLayout has already deleted the former text, so overwriting the pointer loses nothing.
    m_freeText = new gui::Text(m_list);
    m_freeText->SetRelativeRect(0.0f, 0.0f, 0.99f, 0.99f, true);
    m_freeText->SetText(text, true);
    m_list->ContentChanged();
    m_list->SetScrollPosition(std::clamp(position, 0.0f, 1.0f));
}

void GuiBaseObjectInfo::ResetWidgets()
{
    SetInfoText(m_objectName, WString());
    // The casts give widgets of different types one element type for the list. The attractiveness
    // bar and its label are not in it; UpdateHeader hides those itself.
    for (gui::Component* widget :
         {static_cast<gui::Component*>(m_rename), static_cast<gui::Component*>(m_salesValue),
          static_cast<gui::Component*>(m_sales), static_cast<gui::Component*>(m_maintenanceValue),
          static_cast<gui::Component*>(m_maintenance), static_cast<gui::Component*>(m_fee),
          static_cast<gui::Component*>(m_feeText), static_cast<gui::Component*>(m_feeValue),
          static_cast<gui::Component*>(m_satisfactionBar),
          static_cast<gui::Component*>(m_satisfaction)})
    {
        SetShown(widget, false);
    }
}

void GuiBaseObjectInfo::ShowFeeRow(const GameObjectPtr& object)
{
    // A missing fee variable hides the row, while a fee of 0 is a value like any other and is
    // shown.
    const int32_t* fee = object->FindVariableQuiet<int32_t>(FEE);
    if (m_fee)
    {
        m_fee->SetObject(object->id);
        m_fee->SetVisible(fee != nullptr);
    }
    // The folder chosen for the text lookup stays selected after this call.
    LANGUAGE().SelectFolder(u"objectinfo");
    SetInfoText(m_feeText, LANGUAGE().GetText(u"admissionchargetext"));
    SetShown(m_feeText, fee != nullptr);
    if (fee)
    {
        SetInfoText(m_feeValue, ToWString(*fee));
    }
    SetShown(m_feeValue, fee != nullptr);
    SetShown(m_equalizePrices, fee && GuiPieMenuEqualizePrices().CheckAvailable(object));
}

void GuiBaseObjectInfo::OnEqualizePrices()
{
    GuiPieMenuEqualizePrices().Execute();
}

void GuiBaseObjectInfo::ShowIfText(gui::Text* value, gui::Text* label, const WString& valueText,
                                   const WString& labelText)
{
    SetInfoText(value, valueText);
    SetInfoText(label, labelText);
    // The label follows the value's text, so it is hidden with an empty value even if it has a
    // text of its own.
    SetShown(value, !valueText.empty());
    SetShown(label, !valueText.empty());
}

void GuiBaseObjectInfo::ShowHeaderBar(gui::LifeBar* bar, gui::Text* label, float value,
                                      float second, const WString& text)
{
    if (!bar)
    {
        return;
    }
    // The second value becomes the frame ratio and the first the fill, each limited to 0 to 1.
    bar->frameRatio = std::clamp(second, 0.0f, 1.0f);
    bar->SetValue(value > 0.0f ? std::min(value, 1.0f) : 0.0f, false);
    bar->SetVisible(true);
    SetInfoText(label, text);
    SetShown(label, true);
}

GameObjectPtr GuiBaseObjectInfo::UpdateHeader()
{
    if (!IsInitialised() || !IsShown())
    {
        return GameObjectPtr();
    }
    // Set while the widgets change, so that SelectPage starts no update of its own. Both returns
    // below have to clear it again.
    m_updating = true;
    // The widgets are cleared before the object is looked up, so a panel whose object is gone
    // shows no stale name or rows.
    ResetWidgets();
    SetLayout(kLayoutFreeText);
    ShowPageTabs();
    bool isGroundCell = false;
    GameObjectPtr object = GetDisplayedObject(isGroundCell);
    if (!object)
    {
        m_updating = false;
        return object;
    }
    // The context gathers panel, focus and application state for Compute; the rest of the method
    // carries the result over to the widgets.
    ObjectInfoHeader::Context context;
    context.kind = m_kind;
    context.mode = m_mode;
    context.costLength = ObjectInfoCostLength::Instance().Get();
    context.canRename = CanRename();
    context.groundCell = isGroundCell;
    const Application* application = GetApplication();
    context.editorDialogOpen = application && application->IsEditorDialogOpen();
    if (const FocusSystem* focus = PARKSERVICES().focus)
    {
        context.focusedIds = focus->GetFocusedIds();
    }
    context.warningThreshold = m_warningThreshold;
    const ObjectInfoHeader header = ObjectInfoHeader::Compute(*object, context);
    SetShown(m_rename, header.renameVisible);
    SetInfoText(m_objectName, header.name);
    SetShown(m_attractivenessBar, false);
    SetShown(m_attractiveness, false);
    ShowIfText(m_feeValue, m_feeText, header.feeValue, header.feeLabel);
    ShowIfText(m_maintenanceValue, m_maintenance, header.maintenanceValue, header.maintenanceLabel);
    ShowIfText(m_salesValue, m_sales, header.salesValue, header.salesLabel);
    if (header.satisfaction.shown)
    {
        ShowHeaderBar(m_satisfactionBar, m_satisfaction, header.satisfaction.value, 1.0f,
                      header.satisfaction.label);
        m_satisfactionBar->SetFrameVisible(header.satisfaction.warn);
    }
    if (header.attractiveness.shown)
    {
        ShowHeaderBar(m_attractivenessBar, m_attractiveness, header.attractiveness.value,
                      header.attractiveness.second, header.attractiveness.label);
    }
    m_updating = false;
    return object;
}

GameObjectPtr GuiBaseObjectInfo::UpdateHeaderAndPage(int32_t& page)
{
    GameObjectPtr object = UpdateHeader();
    if (!object)
    {
        // The page is left unwritten here, so callers must check the object before using it.
        return nullptr;
    }
    page = ChoosePage();
    if (page != GetRequestedPage())
    {
        // UpdateHeader has cleared m_updating by now, so passing false is what keeps SelectPage
        // from starting another update.
        SelectPage(page, false);
    }
    return object;
}

bool GuiBaseObjectInfo::UpdateFee()
{
    // The trade shop kind never steps a fee here. Otherwise the result tells whether an object is
    // displayed, not whether its fee changed.
    if (!IsInitialised() || !IsVisible() || m_kind == ObjectInfoPages::kTradeShopInfo)
    {
        return false;
    }
    bool isGroundCell = false;
    const GameObjectPtr object = GetDisplayedObject(isGroundCell);
    if (!object)
    {
        return false;
    }
    if (m_fee && m_fee->IsVisible())
    {
        m_fee->SetObject(object->id);
        const uint8_t direction = m_fee->GetDirection();
        // Step runs only while a direction bit is set, and the blog is cleared only when Step
        // returns true.
        if ((direction & (gui::SpinControl::Increasing | gui::SpinControl::Decreasing)) != 0 &&
            m_fee->Step())
        {
            ClearBlog(object);
        }
    }
    return true;
}

void GuiBaseObjectInfo::OnRename()
{
    // Renaming goes by the focused id alone and ignores an override or a ground cell.
    if (!IsInitialised() || !GAMEOBJECTMANAGER().FindObject(m_focusedId))
    {
        return;
    }
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(m_focusedId);
    const WString* current = object->FindVariableQuiet<WString>(OBJECTNAME);
    WString name = current ? *current : WString();
    // The dialog starts from the current name, or an empty one if the object has none. Nothing is
    // stored when it returns false.
    if (objectrenaming::AskForName(name))
    {
        ApplyRename(name);
    }
}

void GuiBaseObjectInfo::ApplyRename(const WString& name)
{
    // The object is looked up again by its id, and a name for an object that is gone by now is
    // dropped.
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(m_focusedId);
    if (!object)
    {
        return;
    }
    // A keyword creates a quest in addition; the name is still stored and shown like any other.
    if (IsDeveloperQuestKeyword(name))
    {
        TEST().CreateQuest(EventData());
    }
    objectrenaming::StoreUserName(*object, name);
    SetInfoText(m_objectName, name);
}
