#pragma once
// One row of the quest list: one objective of a quest with its text, its
// progress value, a "status" label, a solved or unsolved icon and the
// objective's icon. A click shows the quest's text on the instruction panel
// and selects the row.

#include "core/Strings.h"
#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"

#include <cstdint>

class Objective;
class Quest;

class GuiAvatarStatusQuestlistEntry : public GuiAppContainer
{
public:
    GuiAvatarStatusQuestlistEntry(int32_t questId, int32_t objectiveIndex);

    bool Init() override;

    void Refresh();
    void OnClicked();
    WString GetObjectiveText() const;
    WString GetValueText() const;
    void UpdateSolvedIcon();
    void ShowTwoLineLayout();
    void ShowSelection(bool shown);

    int32_t GetQuestId() const { return m_questId; }
    int32_t GetObjectiveIndex() const { return m_objectiveIndex; }

    // The running quest of the id; null, with "Quest with id # doesn't exist!" logged, without.
    static Quest* FindQuest(int32_t questId);

private:
    // The row's objective; null when the quest is gone or the index lies past its objectives.
    Objective* FindObjective() const;

    int32_t m_questId;
    int32_t m_objectiveIndex;
    gui::Text* m_questText = nullptr;
    gui::Text* m_twoLineText = nullptr;
    gui::Text* m_status = nullptr;
    gui::Text* m_value = nullptr;
    gui::Picture* m_background = nullptr;
    gui::Picture* m_questIcon = nullptr;
    gui::Picture* m_selection = nullptr;
    gui::Picture* m_solved = nullptr;
    gui::Picture* m_unsolved = nullptr;
};
