/*
 * Asks whether to go to the main menu or to restart, and starts the running level again by its
 * name in the second case. The name comes from the level's file path, and the missions link then
 * tells whether it is a campaign mission or a free game map.
 */
#include "quest/commands/mission/RestartMission.h"

#include "park/ui/GuiManager.h"
#include "quest/QuestCodes.h"
#include "quest/QuestMissionLink.h"
#include "quest/QuestSourceLog.h"

RestartMission::RestartMission() : MissionPromptCommand(COMMAND_RESTARTMISSION) {}

bool RestartMission::Execute()
{
    GuiManager* gui = Gui();
    QuestMissionLink* missions = Missions();
    // Both links are needed before the box appears, since an answer could not be carried out
    // without the missions link.
    if (!gui || !missions)
    {
        return true;
    }
    // "restart" is the second label although it sits in the third button position, so the answer
    // has to be compared by label. An answer matching neither label leaves the level running.
    const int32_t answer =
        gui->ShowMessageBox(m_sCaption, m_sText, GuiManager::kFirstLabel, GuiManager::kNoButton,
                            GuiManager::kSecondLabel, u"mainmenu", u"restart", u"", u"");
    if (answer == GuiManager::kSecondLabel)
    {
        Restart(*missions);
    }
    else if (answer == GuiManager::kFirstLabel)
    {
        missions->SetLocationState("mainmenu", true);
    }
    return true;
}

void RestartMission::Restart(QuestMissionLink& missions)
{
    const WString path = missions.GetLevelFilePath();
    if (path.empty())
    {
        return;
    }
    const String name = LevelName(path);
    // The options are held by value and read before the start, so the new run gets the settings of
    // the current one.
    const MissionStartOptions options = missions.GetLevelOptions();
    // The campaign is asked first, so a name known to both lists restarts as a campaign mission.
    if (missions.IsCampaignMission(name))
    {
        missions.StartCampaignMission(name, options);
    }
    else if (missions.IsFreeGameMap(name))
    {
        missions.StartFreeGameMap(name, options);
    }
    else
    {
        QuestSourceLog().Console("unknown freeplay map or mission, can't restart");
    }
}
