#pragma once
// The quest command "nextmission": completes the running campaign level and
// asks the player whether to start the next mission, go back to the home park
// or stay, offering the buttons its flags ask for. Leaving asks once more
// whether to save first; whatever the answer, the player then leaves: the
// mission is over, so the prompt only decides about the save.

#include "quest/commands/mission/MissionPromptCommand.h"

class NextMission : public MissionPromptCommand
{
public:
    NextMission();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    // False when the next mission could not start.
    bool StartNextMission(GuiManager& gui, QuestMissionLink& missions) const;
    // A home park that does not start leads to the main menu.
    void LoadHomePark(GuiManager& gui, QuestMissionLink& missions) const;
    // The exit prompt: saves on "save & exit"; its texts, in the text section of
    // its own, speak of leaving the mission, not the game.
    static void OfferSave(GuiManager& gui, QuestMissionLink& missions);

    String m_sNextMission;
    String m_sHomePark;
    bool m_bNextMissionButton = false;
    bool m_bHomeParkButton = false;
};
