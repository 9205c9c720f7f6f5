#pragma once
// The quest command "restartmission": asks the player whether to go to the
// main menu (which then opens on the campaign menu) or to restart the running
// level with its current options.

#include "quest/commands/mission/MissionPromptCommand.h"

class RestartMission : public MissionPromptCommand
{
public:
    RestartMission();

    bool Execute() override;

private:
    static void Restart(QuestMissionLink& missions);
};
