/*
 * Shows one quest objective as a row of texts and icons and passes clicks on to the quest list.
 * The row keeps a quest id and an objective index instead of pointers, and looks both up whenever
 * it needs them, so a quest that has ended yields null rather than a dangling pointer. Init binds
 * the widgets, marks the row as initialised and calls Refresh, which later calls repeat when quest
 * states change. A click shows the quest's text and the objective's target, then moves the
 * selection here.
 */
#include "panels/status/GuiAvatarStatusQuestlistEntry.h"

#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "park/ParkServices.h"
#include "park/quest/QuestSystemLink.h"
#include "quest/GuiAvatarStatusQuestListLink.h"
#include "quest/Objective.h"
#include "quest/Quest.h"
#include "quest/QuestServices.h"
#include "screens/GameIcons.h"
#include "screens/GuiInstructionPanel.h"
#include "screens/widgets/ScreenWidgets.h"

GuiAvatarStatusQuestlistEntry::GuiAvatarStatusQuestlistEntry(int32_t questId,
                                                             int32_t objectiveIndex)
    : GuiAppContainer(u"objectivelistentry"), m_questId(questId), m_objectiveIndex(objectiveIndex)
{
}

Quest* GuiAvatarStatusQuestlistEntry::FindQuest(int32_t questId)
{
    QuestSystemLink* quests = PARKSERVICES().quests;
    // A missing quest system, an unknown id and an object of another type all end as null and
    // share the same log entry.
    auto* quest =
        dynamic_cast<Quest*>(quests ? quests->FindQuest(static_cast<uint32_t>(questId)) : nullptr);
    if (!quest)
    {
        ERRORLOG()
            .At(u"Source\\GuiAvatarStatusQuestlistEntry", __LINE__)
            .Console("Quest with id # doesn't exist!", questId);
    }
    return quest;
}

Objective* GuiAvatarStatusQuestlistEntry::FindObjective() const
{
    Quest* quest = FindQuest(m_questId);
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    // The pointer returned is borrowed from the quest, so it should be used at once and not
    // stored.
    if (!quest || m_objectiveIndex < 0 ||
        static_cast<size_t>(m_objectiveIndex) >= quest->m_objectives.size())
    {
        return nullptr;
    }
    return quest->m_objectives[static_cast<size_t>(m_objectiveIndex)].get();
}

bool GuiAvatarStatusQuestlistEntry::Init()
{
    using gui::WidgetKind;
    LANGUAGE().SelectFolder(u"objectivelistentry");
    m_questText = screens::FindRequired<gui::Text>(*this, u"questtext", WidgetKind::Text);
    m_twoLineText = screens::FindRequired<gui::Text>(*this, u"questtext_2lines", WidgetKind::Text);
    m_status = screens::FindRequired<gui::Text>(*this, u"status", WidgetKind::Text);
    m_value = screens::FindRequired<gui::Text>(*this, u"value", WidgetKind::Text);
    m_background =
        screens::FindRequired<gui::Picture>(*this, u"objectivelistentry", WidgetKind::Picture);
    m_questIcon = screens::FindRequired<gui::Picture>(*this, u"questicon", WidgetKind::Picture);
    m_selection = screens::FindRequired<gui::Picture>(*this, u"selecteditem", WidgetKind::Picture);
    m_solved = screens::FindRequired<gui::Picture>(*this, u"solved", WidgetKind::Picture);
    m_unsolved = screens::FindRequired<gui::Picture>(*this, u"unsolved", WidgetKind::Picture);
    if (!m_questText || !m_twoLineText || !m_status || !m_value || !m_background || !m_questIcon ||
        !m_selection || !m_solved || !m_unsolved ||
        !screens::BindButton(*this, u"readmore", [this] { OnClicked(); }))
    {
        return false;
    }
    // The order matters: each call raises its widget above those before it, so the value text ends
    // on top and the selection picture lies below the status and value texts.
    for (gui::Component* widget :
         {static_cast<gui::Component*>(m_questText), static_cast<gui::Component*>(m_questIcon),
          static_cast<gui::Component*>(m_selection), static_cast<gui::Component*>(m_twoLineText),
          static_cast<gui::Component*>(m_status), static_cast<gui::Component*>(m_value)})
    {
        BringToFront(widget);
    }
    const LanguageImpl& language = LANGUAGE();
    m_solved->SetTooltip(language.GetTextEntry(u"solved").hint);
    m_unsolved->SetTooltip(language.GetTextEntry(u"unsolved").hint);
    m_solved->SetVisible(false);
    m_selection->SetVisible(false);
    // The icons and the row's background all select the row.
    for (gui::Component* clickable :
         {static_cast<gui::Component*>(m_solved), static_cast<gui::Component*>(m_unsolved),
          static_cast<gui::Component*>(m_background)})
    {
        clickable->AddHandler(gui::EventOf(gui::GuiEvent::Press), [this] { OnClicked(); });
        clickable->AddHandler(gui::EventOf(gui::GuiEvent::DoubleClick), [this] { OnClicked(); });
    }
    ShowTwoLineLayout();
    WString iconName;
    WString iconFolder;
    // Objectives without an icon leave the picture as the layout has it.
    if (Objective* objective = FindObjective();
        objective && objective->GetIcon(iconName, iconFolder))
    {
        ShowIconIn(*m_questIcon, iconFolder, iconName, u"icon");
    }
    // The flag must be set before Refresh, which returns at once on a row that is not initialised
    // and would leave the texts unfilled.
    SetInitialised(true);
    Refresh();
    return true;
}

void GuiAvatarStatusQuestlistEntry::ShowTwoLineLayout()
{
    m_questText->SetVisible(false);
    m_twoLineText->SetVisible(true);
    m_status->SetVisible(true);
    m_value->SetVisible(true);
}

void GuiAvatarStatusQuestlistEntry::Refresh()
{
    if (!IsInitialised() || !FindQuest(m_questId))
    {
        return;
    }
    ShowTwoLineLayout();
    m_twoLineText->SetText(GetObjectiveText(), true);
    m_value->SetText(GetValueText(), true);
    // The folder is selected only now because GetObjectiveText may have switched the shared
    // language object to "quest".
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"objectivelist");
    m_status->SetText(language.GetText(u"status"), true);
    UpdateSolvedIcon();
}

WString GuiAvatarStatusQuestlistEntry::GetObjectiveText() const
{
    Quest* quest = FindQuest(m_questId);
    if (!quest)
    {
        return {};
    }
    if (Objective* objective = FindObjective())
    {
        WString text = objective->GetDisplayString();
        if (!text.empty())
        {
            return text;
        }
    }
    // Reached when the objective is gone or has an empty text: the quest's name then serves as the
    // key of a text in the "quest" folder.
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"quest");
    return language.GetText(quest->m_sName.c_str());
}

WString GuiAvatarStatusQuestlistEntry::GetValueText() const
{
    Objective* objective = FindObjective();
    return objective ? objective->GetText() : WString();
}

void GuiAvatarStatusQuestlistEntry::UpdateSolvedIcon()
{
    Objective* objective = FindObjective();
    // A missing objective counts as unsolved. One icon is hidden before the other is shown, so a
    // row displays exactly one of them.
    const bool solved = objective && objective->IsFulfilled();
    (solved ? m_unsolved : m_solved)->SetVisible(false);
    gui::Picture* shown = solved ? m_solved : m_unsolved;
    shown->SetVisible(true);
    BringToFront(shown);
}

void GuiAvatarStatusQuestlistEntry::ShowSelection(bool shown)
{
    if (m_selection)
    {
        m_selection->SetVisible(shown);
    }
}

void GuiAvatarStatusQuestlistEntry::OnClicked()
{
    if (!IsInitialised())
    {
        return;
    }
    if (Quest* quest = FindQuest(m_questId))
    {
        GUIINSTRUCTIONPANEL().ShowInstruction(NarrowToWide(quest->m_sText));
        if (Objective* objective = FindObjective())
        {
            objective->ShowTarget();
        }
    }
    // SelectEntry comes first because it switches off the highlight of the selected row, which may
    // be this very row on a second click. In the reverse order that click would leave the row
    // unmarked. The selection moves even when the quest was not found above.
    QUESTSERVICES().questList->SelectEntry(this);
    ShowSelection(true);
}
