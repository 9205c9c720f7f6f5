/*
 * Marks the running level as finished, shows a box with the requested buttons and then acts on the
 * answer. The finish does not depend on what the player chooses. Both ways out first go through
 * OfferSave and then try to start a level by name. They differ when that fails: the next mission
 * makes the command return false, while the home park falls back to the main menu.
 */
#include "quest/commands/mission/NextMission.h"

#include "park/ui/GuiManager.h"
#include "quest/QuestCodes.h"
#include "quest/QuestMissionLink.h"
#include "quest/QuestSourceLog.h"

NextMission::NextMission() : MissionPromptCommand(COMMAND_NEXTMISSION) {}

QuestParameters NextMission::Parameters()
{
    // The inherited entries come first, so "text" and "caption" stay ahead of the four added here.
    QuestParameters parameters = MissionPromptCommand::Parameters();
    parameters.insert(
        parameters.end(),
        {QuestParameter::Required("name", &m_sNextMission, "Could not load name parameter"),
         QuestParameter::Required("homepark", &m_sHomePark, "Could not load homepark parameter"),
         QuestParameter::Required("nextmissionbutton", &m_bNextMissionButton,
                                  "Could not load nextmission button parameter"),
         QuestParameter::Required("homeparkbutton", &m_bHomeParkButton,
                                  "Could not load homepark button parameter")});
    return parameters;
}

bool NextMission::Execute()
{
    QuestMissionLink* missions = Missions();
    if (!missions)
    {
        return true;
    }
    const WString path = missions->GetLevelFilePath();
    // Without a level path there is nothing to mark as finished, but the prompt below is still
    // shown.
    if (!path.empty())
    {
        // This comes before the button and GUI checks, so the level counts as finished even when
        // no box can be shown or the player cancels.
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
        // The label constants tie buttons, texts and answers together: the first label is
        // "nextmission", the second "backtobase" and the third "cancel". A cancel sets neither
        // flag, and the player stays.
        const int32_t answer = gui->ShowMessageBox(
            m_sCaption, m_sText, GuiManager::kFirstLabel, GuiManager::kSecondLabel,
            GuiManager::kThirdLabel, u"nextmission", u"backtobase", u"cancel", u"");
        next = answer == GuiManager::kFirstLabel;
        home = answer == GuiManager::kSecondLabel;
    }
    else if (m_bNextMissionButton)
    {
        next = gui->ShowMessageBox(m_sCaption, m_sText, GuiManager::kFirstLabel,
                                   GuiManager::kNoButton, GuiManager::kSecondLabel, u"nextmission",
                                   u"cancel", u"", u"") == GuiManager::kFirstLabel;
    }
    else
    {
        // Here the home button carries the first label, although it sits in the second button
        // position. The same answer value thus means home in this box and next mission in the one
        // with both buttons, which is why each branch interprets its own answer.
        home = gui->ShowMessageBox(m_sCaption, m_sText, GuiManager::kNoButton,
                                   GuiManager::kFirstLabel, GuiManager::kSecondLabel, u"backtobase",
                                   u"cancel", u"", u"") == GuiManager::kFirstLabel;
    }
    // At most one of the two flags is set, so a failed start can return at once without skipping a
    // wish to go home.
    if (next && !StartNextMission(*gui, *missions))
    {
        QuestSourceLog().Console("Could not start next mission");
        return false;
    }
    if (home)
    {
        LoadHomePark(*gui, *missions);
    }
    return true;
}

void NextMission::OfferSave(GuiManager& gui, QuestMissionLink& missions)
{
    const int32_t answer = gui.ShowMessageBox(
        u"captionexitgame", u"textquit", GuiManager::kFirstLabel, GuiManager::kSecondLabel,
        GuiManager::kThirdLabel, u"save & exit", u"exit", u"cancel", u"nextmission");
    // Only the first label saves. "exit" and "cancel" both fall through, and as nothing is
    // returned, the callers go on to leave in each case.
    if (answer == GuiManager::kFirstLabel)
    {
        missions.SaveGame();
    }
}

bool NextMission::StartNextMission(GuiManager& gui, QuestMissionLink& missions) const
{
    // The save is offered before the start, while the finished level is still the running one.
    OfferSave(gui, missions);
    if (!missions.StartMissionIfAvailable(m_sNextMission))
    {
        QuestSourceLog().Console("Could not start next mission");
        return false;
    }
    return true;
}

void NextMission::LoadHomePark(GuiManager& gui, QuestMissionLink& missions) const
{
    OfferSave(gui, missions);
    // The home park is started by name through the same call as a mission. If it does not start,
    // the main menu gives the player somewhere to go, and the command still returns true.
    if (!missions.StartMissionIfAvailable(m_sHomePark))
    {
        missions.SetLocationState("mainmenu", false);
    }
}
