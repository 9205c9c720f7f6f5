#pragma once
// The quest command "nextmission": completes the running campaign level and
// asks the player whether to start the next mission, go back to the home park
// or stay, offering the buttons its flags ask for. Leaving asks once more
// whether to save first; cancelling that keeps the player in the level.

#include "quest/commands/mission/MissionPromptCommand.h"

class NextMission : public MissionPromptCommand
{
public:
    NextMission();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    // False when the next mission could not start; true when it started or
    // the player stayed.
    bool StartNextMission(GuiManager& gui, QuestMissionLink& missions) const;
    // A home park that does not start leads to the main menu.
    bool LoadHomePark(GuiManager& gui, QuestMissionLink& missions) const;
    // The exit prompt: saves on "save & exit"; false on "cancel".
    static bool ConfirmLeave(GuiManager& gui, QuestMissionLink& missions);

    String m_sNextMission;
    String m_sHomePark;
    bool m_bNextMissionButton = false;
    bool m_bHomeParkButton = false;
};
