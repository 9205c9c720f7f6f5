/*
 * Builds the main menu and sees to it that a user exists. Enter clears the screens, loads or
 * empties the world, sets up the menu and its music, and calls AfterEnter last, because the user
 * check may put other screens over the menu or in its place. Leave hides the menu and sets the
 * icons back to their option. The campaign menu flag is a request from outside that is cleared
 * once AfterEnter gets past the user check.
 */
#include "game/states/StateMainMenu.h"

#include "app/Application.h"
#include "app/options/Options.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "game/level/GameWorldLink.h"
#include "game/links/GameAudioLink.h"
#include "game/links/GameServices.h"
#include "game/links/SceneLink.h"
#include "game/links/ScreensLink.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/GuiManager.h"

namespace {
constexpr char16_t kMainMenuSource[] = u"Source\\StateMainMenu";

bool OptionIsOn(std::string_view name)
{
    return StringToBool(OPTIONS().GetValue(name));
}

void SetIcons(bool on)
{
    SceneLink* scene = GAMESERVICES().scene;
    if (scene && scene->AreIconsAvailable())
    {
        scene->SetIconsEnabled(on);
    }
}
} // namespace

StateMainMenu::StateMainMenu()
    : FrontEndState("mainmenu", u"mainmenu", u"audio", "mainmenumusic", kMainMenuSource)
{
}

void StateMainMenu::Enter(const String& previous)
{
    GameServices& services = GAMESERVICES();
    ScreensLink* screens = services.screens;
    if (screens)
    {
        screens->CloseAllScreens();
    }
    LoadBarLink* loadBar = CheckLoadBar();
    if (services.audio)
    {
        services.audio->StopMusic();
    }
    Step(loadBar, u"LoadingLocation");
    // Read once, so that the choice of world and the flag given to the menu below agree.
    const bool living = OptionIsOn("LivingMenu");
    if (living)
    {
        LoadFromLevelFolders(GetLocationFileName());
    }
    else if (services.world)
    {
        services.world->ResetWorld();
    }
    ERRORLOG().At(kMainMenuSource, __LINE__).Console("Opening Mainmenu GUI");
    if (screens)
    {
        screens->ShowScreen("GuiMainMenu");
        screens->SetMenuWithoutLocation(!living);
        screens->BringLoadBarToFront();
        screens->CloseAllScreens();
    }
    ERRORLOG().At(kMainMenuSource, __LINE__).Console("Opend all Mainmenu GUI");
    if (services.audio)
    {
        services.audio->DropMusic();
    }
    PlayMusic();
    SetIcons(false);
    if (previous == "replay" && screens)
    {
        // The replay was started from the gallery.
        screens->ShowScreen("GuiGallery");
    }
    // This override replaces the Enter of LocationState, so it has to call the hook itself.
    AfterEnter(previous, LocationChanged(GetStateName(), previous));
}

void StateMainMenu::Leave(const String& /*next*/, bool /*flag*/)
{
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
        screens->HideScreen("GuiMainMenu");
    }
    // Enter turned the icons off whatever the option says; the option supplies the value to return
    // to.
    SetIcons(OptionIsOn("Icons"));
}

bool StateMainMenu::AskForFirstUser()
{
    UserManagerLink& users = *PARKSERVICES().users;
    ScreensLink* screens = GAMESERVICES().screens;
    // Without a screens link nobody can be asked, so the loop is skipped and the user list alone
    // decides.
    while (screens)
    {
        WString name;
        const int32_t answer = screens->ShowTextEditDialog(
            u"texteditdialog", u"captiontextusername", u"textusername", 11, name);
        // Cancelling ends the loop at once. Answer 0 ends it only with a name that CreateUser
        // accepts; an empty or refused name opens the dialog again.
        if (answer == ScreensLink::kDialogCancelled ||
            (answer == 0 && !name.empty() && users.CreateUser(name)))
        {
            break;
        }
    }
    // The result comes from a new list and not from how the loop ended.
    UserManagerLink::UserMap map;
    users.GetUsers(map);
    return !map.empty();
}

void StateMainMenu::AfterEnter(const String& /*previous*/, bool /*changed*/)
{
    UserManagerLink& users = *PARKSERVICES().users;
    ScreensLink* screens = GAMESERVICES().screens;
    UserManagerLink::UserMap map;
    users.GetUsers(map);
    // The map is not read again after a first user is created. It then stays empty, so the size
    // test further down fails and the user manager screen is not opened.
    if (map.empty() && !AskForFirstUser())
    {
        if (screens)
        {
            // One Ok button between two empty places.
            screens->ShowMessageBoxKeys(u"error", u"nouserfoundcritical", GuiManager::kNoButton,
                                        GuiManager::kOk, GuiManager::kNoButton);
        }
        if (Application* application = GetApplication())
        {
            application->QuitDialog(false, false, false);
        }
        return;
    }
    // The newest user's profile becomes the active one; with a single user
    // that is the one user.
    users.ScanUserFiles();
    if (!users.LoadActiveUser() && map.size() > 1 && screens)
    {
        screens->ShowScreen("GuiUserManager");
    }
    if (!screens)
    {
        // The request is dropped here too, so it does not open the campaign menu on a later visit.
        m_openCampaignMenu = false;
        return;
    }
    screens->RefreshMainMenu();
    if (m_openCampaignMenu)
    {
        // The campaign menu takes the main menu's place only if that is visible; the request is
        // cleared either way.
        if (screens->IsScreenVisible("GuiMainMenu"))
        {
            screens->ShowScreen("GuiCampaignMenu");
            screens->HideScreen("GuiMainMenu");
        }
        m_openCampaignMenu = false;
    }
}
