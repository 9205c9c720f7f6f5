/*
 * Builds a scrollable table of quest objectives from the avatar's list of quest ids. Init measures
 * the layout's sample rows, turns them into table settings and deletes them. OnShow picks the kind
 * of quests from the running level and calls RebuildList, which filters the quests and creates one
 * row object per objective with a text. m_rows and m_selected only point at rows the list
 * container owns, so both must be emptied before the container is cleared. Rows report clicks back
 * through SelectEntry.
 */
#include "panels/status/GuiAvatarStatusQuestlist.h"

#include "core/StringConvert.h"
#include "game/input/ObjectAction.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollableContainer.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/menus/GuiFrontMenu.h"
#include "panels/objectlist/GuiObjectList.h"
#include "panels/status/GuiAvatarStatus.h"
#include "panels/status/GuiAvatarStatusExperience.h"
#include "panels/status/GuiAvatarStatusQuestlistEntry.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/quest/QuestSystemLink.h"
#include "quest/Objective.h"
#include "quest/Quest.h"
#include "quest/QuestMissionLink.h"
#include "quest/QuestServices.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

GuiAvatarStatusQuestlist::GuiAvatarStatusQuestlist()
    : GuiFrontMenuPanel(u"objectivelist", -0.5f, 0.0f)
{
}

bool GuiAvatarStatusQuestlist::Init()
{
    using gui::WidgetKind;
    gui::Component* rowTemplate =
        screens::FindRequired<gui::Picture>(*this, u"objectivelistentry_0_0", WidgetKind::Picture);
    gui::Button* exit = screens::BindButton(*this, u"exit_objectivelist", [this] { Hide(); });
    m_list = screens::FindRequired<gui::ScrollableContainer>(*this, u"questlist",
                                                             WidgetKind::ScrollableContainer);
    int32_t columns = 0;
    int32_t templateRows = 0;
    // The size checks guard the divisions below, which turn pixels into fractions of the list's
    // width and height. templateRows comes from the sample row's grid index and sets how many
    // samples are collected.
    if (!rowTemplate || !exit || !m_list ||
        !AddScrollBarToContainer(u"scrollitem_top", u"scrollitem_bottom", u"scrollitem_back",
                                 u"scrollitem_thumb", m_list, this) ||
        !rowTemplate->GetGridIndex(columns, templateRows) || templateRows < 1 ||
        m_list->GetPixelWidth() < 1 || m_list->GetPixelHeight() < 1)
    {
        return false;
    }
    exit->AddAcceptedKey(gui::kKeyEscape);
    m_scrollPosition = m_list->GetScrollPosition();
    std::vector<gui::Component*> templates;
    for (int32_t row = 0; row < templateRows; ++row)
    {
        gui::Component* cell = screens::FindRequired<gui::Picture>(
            *this, GridCellName(u"objectivelistentry_", 0, row), WidgetKind::Picture);
        if (!cell)
        {
            return false;
        }
        templates.push_back(cell);
    }
    // The table's margins, row height and gap, relative to the list.
    const float listWidth = static_cast<float>(m_list->GetPixelWidth());
    const float listHeight = static_cast<float>(m_list->GetPixelHeight());
    const gui::Component& first = *templates.front();
    m_rowSize.width = first.GetPixelWidth();
    m_rowSize.height = first.GetPixelHeight();
    // The gap is the space between the first two samples. With rows 30 pixels high at y 100 and y
    // 134 in a list 200 pixels high, it is 134 - 100 - 30 = 4 pixels, stored as 0.02. A single
    // sample gives no gap.
    const float gap =
        templates.size() > 1
            ? static_cast<float>(templates[1]->GetPixelY() - first.GetPixelY() - m_rowSize.height) /
                  listHeight
            : 0.0f;
    m_list->SetNrColls(1);
    m_list->SetColumnWidth(0, static_cast<float>(m_rowSize.width) / listWidth);
    m_list->SetRowHeight(static_cast<float>(m_rowSize.height) / listHeight);
    m_list->SetRowSpacing(gap);
    m_list->StartTableAt(static_cast<float>(first.GetPixelX() - m_list->GetPixelX()) / listWidth,
                         static_cast<float>(first.GetPixelY() - m_list->GetPixelY()) / listHeight);
    // The samples go only after the last measurement, because "first" refers to one of them.
    for (gui::Component* cell : templates)
    {
        delete cell;
    }
    JoinFrontMenu();
    return true;
}

int32_t GuiAvatarStatusQuestlist::LevelTypeFilter() const
{
    const QuestMissionLink* missions = QUESTSERVICES().missions;
    const WString path = missions ? missions->GetLevelFilePath() : WString();
    // An empty path also covers the case without a mission service, so missions is not null below
    // this check.
    if (path.empty())
    {
        return m_typeFilter;
    }
    const size_t slash = path.find_last_of(u"\\/");
    // Only the file name is compared with the campaign: "levels/north/one.map" becomes "one.map",
    // and a path without a slash is used whole.
    const WString fileName = slash == WString::npos ? path : path.substr(slash + 1);
    return missions->IsCampaignMission(WideToNarrow(fileName)) ? kPrimary : kSecondary;
}

void GuiAvatarStatusQuestlist::OnShow()
{
    // The list can also be opened by ShowQuest, without ToggleTab closing the other tab, so it
    // closes the experience tab itself.
    GUIAVATARSTATUSEXPERIENCE().Hide();
    m_typeFilter = LevelTypeFilter();
    // Clearing the selection before the rebuild means no earlier quest is restored, and the first
    // row is selected afterwards.
    ClearSelection();
    RebuildList();
    if (!m_rows.empty())
    {
        SelectEntry(m_rows.front());
    }
    GuiAppContainer::OnShow();
    gui::Manager::BringToFrontOfRoot(&GUIAVATARSTATUS());
    // The front menu is raised after the status window and so ends up above it.
    gui::Manager::BringToFrontOfRoot(&GUIFRONTMENU());
    GUIFRONTMENU().CloseOtherPanels(this);
}

void GuiAvatarStatusQuestlist::OnHide()
{
    if (Singleton<GuiFrontMenu>::Exists() && GUIFRONTMENU().IsInitialised())
    {
        GUIFRONTMENU().SwitchListButtonOff(u"orderlist");
    }
    GuiAppContainer::OnHide();
}

void GuiAvatarStatusQuestlist::ShowImmediately()
{
    if (m_list)
    {
        m_list->SetScrollPosition(m_scrollPosition);
    }
    GuiAppContainer::ShowImmediately();
}

bool GuiAvatarStatusQuestlist::Lists(int32_t questType) const
{
    // Filter 14 lists kinds 14 and 15, while filter 13 lists kind 13 alone.
    return questType == m_typeFilter || (questType == kOptional && m_typeFilter == kSecondary);
}

void GuiAvatarStatusQuestlist::RebuildList()
{
    // A layer whose loading was deferred is loaded here, so a rebuild can be asked for before the
    // list was first opened. If it is still not initialised after that, m_list cannot be relied on
    // and the rebuild stops.
    if (!IsInitialised() && IsDeferred())
    {
        EnsureLoaded();
    }
    if (!IsInitialised())
    {
        return;
    }
    // The quest id is remembered rather than the row, because the row is deleted below.
    // ClearSelection has to run while that row still exists, as it calls into it.
    const int32_t selectedQuest = m_selected ? m_selected->GetQuestId() : 0;
    ClearSelection();
    // The list deletes the rows; each leaves the layer registry as it goes.
    m_rows.clear();
    m_list->RemoveAllItems();
    m_list->ScrollToTop();
    m_list->ResetTable();
    const UserManagerLink* users = PARKSERVICES().users;
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    const auto* questIds =
        avatar ? avatar->FindVariableQuiet<STDvector<uint32_t>>(QUESTIDLIST) : nullptr;
    if (!questIds)
    {
        return;
    }
    QuestSystemLink& system = *PARKSERVICES().quests;
    const String& location = system.GetLocationName();
    const bool showHidden = ObjectAction::IsEditorDialogOpen();
    GuiAvatarStatusQuestlistEntry* selected = nullptr;
    for (const uint32_t id : *questIds)
    {
        // The cast yields null for an unknown id as well as for an object of another type, so one
        // test skips both.
        auto* quest = dynamic_cast<Quest*>(system.FindQuest(id));
        // A quest without an assigned location passes everywhere. Invisible quests are listed only
        // while the editor dialog is open.
        if (!quest ||
            (!quest->m_sAssignedLocation.empty() && quest->m_sAssignedLocation != location) ||
            (!quest->m_bVisible && !showHidden) || !Lists(quest->m_lKind))
        {
            continue;
        }
        for (size_t index = 0; index < quest->m_objectives.size(); ++index)
        {
            const WString text = quest->m_objectives[index]->GetDisplayString();
            if (text.empty() || text == u"[]")
            {
                continue;
            }
            // The row gets the objective's index within the quest, not its place in the list. If
            // objective 0 has no text and is skipped, the first row carries index 1.
            auto* row =
                new GuiAvatarStatusQuestlistEntry(quest->m_lId, static_cast<int32_t>(index));
            row->LoadLayer(false);
            PlaceRowInTable(*m_list, *row, m_rowSize);
            row->SetTextColors(look.textColor, look.textShadowColor);
            m_rows.push_back(row);
            // Each later objective of the same quest overwrites the pointer, so a quest with three
            // rows gets its last one selected again.
            if (quest->m_lId == selectedQuest)
            {
                selected = row;
            }
            row->Refresh();
        }
    }
    m_list->UpdateScroll();
    if (selected)
    {
        SelectEntry(selected);
    }
}

void GuiAvatarStatusQuestlist::RefreshEntries()
{
    for (GuiAvatarStatusQuestlistEntry* row : m_rows)
    {
        row->Refresh();
    }
}

void GuiAvatarStatusQuestlist::ShowQuest(int32_t kind, int32_t questId)
{
    if (!IsShownAtOnce())
    {
        Show();
    }
    // Showing the list runs OnShow, which sets the filter from the level. The requested kind is
    // therefore stored afterwards and the rows are built again for it.
    m_typeFilter = kind;
    RebuildList();
    for (GuiAvatarStatusQuestlistEntry* row : m_rows)
    {
        if (row->GetQuestId() == questId)
        {
            row->OnClicked();
            return;
        }
    }
}

void GuiAvatarStatusQuestlist::SelectEntry(GuiAvatarStatusQuestlistEntry* row)
{
    if (!row)
    {
        return;
    }
    ClearSelection();
    m_selected = row;
    GuiAvatarStatusQuestlistEntry::FindQuest(row->GetQuestId());
}

void GuiAvatarStatusQuestlist::ClearSelection()
{
    // Turning the old highlight off here keeps at most one row marked; OnClicked turns the new one
    // on after SelectEntry returns.
    if (m_selected)
    {
        m_selected->ShowSelection(false);
    }
    m_selected = nullptr;
}
