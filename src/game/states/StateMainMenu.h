#pragma once
// "mainmenu": the main menu, over the "mainmenu" location when the option
// "LivingMenu" is on and over an empty world otherwise. Entering it makes
// sure there is an active user: it asks for a first user's name, and ends the
// program when there still is none.

#include "core/Singleton.h"
#include "game/states/FrontEndState.h"

class StateMainMenu : public FrontEndState
{
public:
    StateMainMenu();
    int GetEnterSteps() const override { return 2; }
    void Enter(const String& previous) override;
    void Leave(const String& next, bool flag) override;
    // The user check; its arguments are not used.
    void AfterEnter(const String& previous, bool changed) override;

    // Set by a location switch to the main menu that asks for the campaign menu.
    void SetOpenCampaignMenu(bool open) { m_openCampaignMenu = open; }
    bool GetOpenCampaignMenu() const { return m_openCampaignMenu; }

private:
    // Asks for a name until a user is created or the dialog is cancelled;
    // whether a user exists afterwards.
    bool AskForFirstUser();

    bool m_openCampaignMenu = false;
};

inline StateMainMenu& STATEMAINMENU()
{
    return Singleton<StateMainMenu>::Instance();
}
