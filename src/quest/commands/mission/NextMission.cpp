#include "quest/commands/mission/NextMission.h"

#include "ai/services/GuiManager.h"
#include "core/XMLDocument.h"
#include "quest/QuestCodes.h"
#include "quest/QuestMissionLink.h"
#include "quest/commands/CommandLogs.h"

NextMission::NextMission() : MissionPromptCommand(COMMAND_NEXTMISSION) {}

bool NextMission::LoadParameters(XMLDocument* xml)
{
    if (!MissionPromptCommand::LoadParameters(xml))
    {
        return false;
    }
    if (!xml->GetParameter(false, "name", m_sNextMission))
    {
        SystemCommandsLog(__LINE__).Console("Could not load name parameter");
        return false;
    }
    if (!xml->GetParameter(false, "homepark", m_sHomePark))
    {
        SystemCommandsLog(__LINE__).Console("Could not load homepark parameter");
        return false;
    }
    if (!xml->GetParameter(false, "nextmissionbutton", m_bNextMissionButton))
    {
        SystemCommandsLog(__LINE__).Console("Could not load nextmission button parameter");
        return false;
    }
    if (!xml->GetParameter(false, "homeparkbutton", m_bHomeParkButton))
    {
        SystemCommandsLog(__LINE__).Console("Could not load homepark button parameter");
        return false;
    }
    return true;
}

bool NextMission::Execute()
{
    QuestMissionLink* missions = Missions();
    if (!missions)
    {
        return true;
    }
    const WString path = missions->GetLevelFilePath();
    if (!path.empty())
    {
        missions->SetMissionFinished(LevelName(path));
    }
    if (!m_bNextMissionButton && !m_bHomeParkButton)
    {
        return true;
    }
    GuiManager* gui = Gui();
    if (!gui)
    {
        return true;
    }
    bool next = false;
    bool home = false;
    if (m_bNextMissionButton && m_bHomeParkButton)
    {
        const int32_t answer =
            gui->ShowMessageBox(m_sCaption, m_sText, kFirstLabel, kSecondLabel, kThirdLabel,
                                u"nextmission", u"backtobase", u"cancel", u"");
        next = answer == kFirstLabel;
        home = answer == kSecondLabel;
    }
    else if (m_bNextMissionButton)
    {
        next = gui->ShowMessageBox(m_sCaption, m_sText, kFirstLabel, kNoButton, kSecondLabel,
                                   u"nextmission", u"cancel", u"", u"") == kFirstLabel;
    }
    else
    {
        home = gui->ShowMessageBox(m_sCaption, m_sText, kNoButton, kFirstLabel, kSecondLabel,
                                   u"backtobase", u"cancel", u"", u"") == kFirstLabel;
    }
    if (next && !StartNextMission(*gui, *missions))
    {
        SystemCommandsLog(__LINE__).Console("Could not start next mission");
        return false;
    }
    if (home)
    {
        LoadHomePark(*gui, *missions);
    }
    return true;
}

bool NextMission::ConfirmLeave(GuiManager& gui, QuestMissionLink& missions)
{
    const int32_t answer =
        gui.ShowMessageBox(u"captionexitgame", u"textquit", kFirstLabel, kSecondLabel, kThirdLabel,
                           u"save & exit", u"exit", u"cancel", u"global");
    if (answer == kThirdLabel)
    {
        return false;
    }
    if (answer == kFirstLabel)
    {
        missions.SaveGame();
    }
    return true;
}

bool NextMission::StartNextMission(GuiManager& gui, QuestMissionLink& missions) const
{
    if (!ConfirmLeave(gui, missions))
    {
        return true;
    }
    if (!missions.StartMissionIfAvailable(m_sNextMission))
    {
        SystemCommandsLog(__LINE__).Console("Could not start next mission");
        return false;
    }
    return true;
}

bool NextMission::LoadHomePark(GuiManager& gui, QuestMissionLink& missions) const
{
    if (ConfirmLeave(gui, missions) && !missions.StartMissionIfAvailable(m_sHomePark))
    {
        missions.SetLocationState("mainmenu", false);
    }
    return true;
}
