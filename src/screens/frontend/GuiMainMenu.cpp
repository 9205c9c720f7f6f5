/*
 * Builds the main menu and leads its clicks to other screens or into a saved game. Two paths load
 * a save: continue takes the location stored for the current user and searches for its file, while
 * load lets the player choose one. Both end in StartSave, which hands the full path to the game
 * location. The active user's avatar supplies the name shown, and the stored location decides
 * whether continue is enabled.
 */
#include "screens/frontend/GuiMainMenu.h"

#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/files/FileExists.h"
#include "core/files/PathHelpers.h"
#include "core/files/UserFolders.h"
#include "gui/Manager.h"
#include "gui/dialogs/LoadSave.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "screens/GameLocationLink.h"
#include "screens/ScreenServices.h"
#include "screens/frontend/GuiGallery.h"
#include "screens/maps/GuiMapSelection.h"
#include "screens/settings/GuiSettings.h"
#include "screens/widgets/ScreenWidgets.h"

using screens::BindButton;
using screens::PassClicksThrough;

namespace {

// A menu button whose caption of the same name must be in the layer; Return clicks it.
gui::Button* BindMenuButton(gui::Container& screen, std::u16string_view name,
                            std::u16string_view caption, bool captionRequired, gui::Handler onClick)
{
    // Bound without a handler at first: the click and Return are added only once the caption has
    // been accepted, and null tells the caller that it was not.
    gui::Button* button = BindButton(screen, name, nullptr);
    if (!PassClicksThrough(screen, caption, captionRequired))
    {
        return nullptr;
    }
    button->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked), std::move(onClick));
    button->AddReturnKey();
    return button;
}

// Empty when there is no avatar or the avatar has no name variable.
WString ActiveAvatarName()
{
    const GameObjectPtr avatar = PARKSERVICES().users->GetAvatar();
    return avatar && avatar->HasVariable<WString>(OBJECTNAME)
               ? avatar->GetVariable<WString>(OBJECTNAME)
               : WString();
}

} // namespace

GuiMainMenu::GuiMainMenu() : GuiAppContainer(kLayer, 0.0f, 0.0f) {}

void GuiMainMenu::SetShowBackScreen(bool show)
{
    m_showBackScreen = show;
    // The state sets it after showing the menu, whose first showing made the picture.
    if (m_backScreen)
    {
        m_backScreen->SetVisible(show);
    }
}

bool GuiMainMenu::Init()
{
    m_backScreen = FindWidget<gui::Picture>(this, u"mainmenubackscreen", gui::WidgetKind::Picture);
    m_backScreen->SetVisible(m_showBackScreen);
    m_continue =
        BindMenuButton(*this, u"continuegame", u"continue", true, [this] { OnContinue(); });
    gui::Button* freePlay =
        BindMenuButton(*this, u"freeplay", u"freeplay", true, [this] { OnFreePlay(); });
    // Continue and free play cannot do without their captions; if either is missing, Init fails
    // here, before the steps below use the two buttons.
    if (!m_continue || !freePlay)
    {
        return false;
    }
    BindButton(*this, u"campaign", [this] { OnCampaign(); });
    PassClicksThrough(*this, u"campaign");
    gui::Button* exitGame =
        BindMenuButton(*this, u"exitgame", u"exitgame", false, [this] { OnExitGame(); });
    BindMenuButton(*this, u"gallery", u"gallery", false, [this] { OnGallery(); });
    gui::Button* settings =
        BindMenuButton(*this, u"settings", u"setting", false, [this] { OnSettings(); });
    // Init leaves the picture hidden; a later call to SetShowBackScreen decides whether it is
    // seen.
    m_backScreen->SetVisible(false);
    BindButton(*this, u"load", [this] { LoadGame(); });
    PassClicksThrough(*this, u"load");
    BindButton(*this, u"usermanager", [this] { OnUserManager(); });
    m_userName = FindWidget<gui::Text>(this, u"username", gui::WidgetKind::Text);
    ShowUserName();
    PassClicksThrough(*this, u"usermanager");

    // The links form a chain of settings, exit and continue that can be walked in both directions.
    // Free play leads into it, left to settings and up to continue, but no link set here leads
    // back to free play.
    m_continue->SetLeftNeighbour(exitGame);
    m_continue->SetUpNeighbour(exitGame);
    freePlay->SetLeftNeighbour(settings);
    freePlay->SetUpNeighbour(m_continue);
    settings->SetRightNeighbour(exitGame);
    settings->SetDownNeighbour(exitGame);
    exitGame->SetLeftNeighbour(settings);
    exitGame->SetRightNeighbour(m_continue);
    exitGame->SetUpNeighbour(settings);
    exitGame->SetDownNeighbour(m_continue);
    return true;
}

void GuiMainMenu::ShowUserName()
{
    m_userName->SetText(ActiveAvatarName(), true);
}

void GuiMainMenu::UpdateUserInfo()
{
    if (!IsLoaded())
    {
        return;
    }
    ShowUserName();
    UserManagerLink& users = *PARKSERVICES().users;
    UserManagerLink::UserMap list;
    users.GetUsers(list);
    if (list.empty())
    {
        m_continue->SetEnabled(false);
        return;
    }
    WString location;
    String state;
    const bool stored = users.ReadUserLocation(location, users.GetCurrentUserId(), state);
    // All three must hold: a stored record with an empty state or location leaves continue
    // disabled. Whether the save file exists is checked only on the click.
    m_continue->SetEnabled(stored && !state.empty() && !location.empty());
}

bool GuiMainMenu::FindContinueFile(const WString& location, WString& folder, WString& fileName)
{
    // Only the file name of the stored location counts, not its folder. A base name "Park1"
    // without an extension becomes "park1.sav".
    const PathParts parts = SplitPathParts(location);
    const WString extension = parts.extension.empty() ? WString(u".sav") : parts.extension;
    fileName = ToLowerAscii(parts.baseName + extension);
    WString userFolder;
    PARKSERVICES().users->GetActiveUserSaveFolder(userFolder);
    // The kFolderSave folder is tried first, so it wins when both folders hold the file. An empty
    // folder name is skipped, and the outputs are meant to be used only when the result is true.
    for (const WString& candidate : {GetFolderPath(kFolderSave, false), userFolder})
    {
        if (!candidate.empty() && FileExists(candidate, fileName))
        {
            folder = candidate;
            return true;
        }
    }
    return false;
}

void GuiMainMenu::OnContinue()
{
    if (!IsLoaded())
    {
        return;
    }
    UserManagerLink& users = *PARKSERVICES().users;
    WString location;
    String state;
    WString folder;
    WString fileName;
    // ReadUserLocation fills the location that FindContinueFile then searches for, so the order of
    // the two tests matters. If either fails, the click does nothing.
    if (users.ReadUserLocation(location, users.GetCurrentUserId(), state) &&
        FindContinueFile(location, folder, fileName))
    {
        StartSave(folder, fileName);
    }
}

void GuiMainMenu::LoadGame()
{
    if (!IsLoaded())
    {
        return;
    }
    WString folder = GetFolderPath(kFolderSave, false);
    LanguageImpl& language = LANGUAGE();
    // The text folder has to be selected before GetText looks up the caption.
    language.SelectFolder(u"global");
    const WString caption = language.GetText(u"loadgame");
    gui::Manager* manager = gui::Manager::Find();
    if (!manager || !manager->IsInitialised())
    {
        return;
    }
    WString chosen;
    if (manager->ShowLoadSave(u"sav", caption, chosen, folder, true, false, u"") ==
        gui::LoadSave::kCancelled)
    {
        return;
    }
    // A name without a file behind it starts nothing.
    if (FileExists(folder, chosen))
    {
        StartSave(folder, chosen);
    }
}

// Without a game location the request is dropped.
void GuiMainMenu::StartSave(const WString& folder, const WString& fileName)
{
    // The front end's quick save takes fileName as its save name here.
    if (GameLocationLink* game = SCREENSERVICES().GameLocation())
    {
        game->SetLocationState(kPlayState, folder + u"\\" + fileName);
    }
}

void GuiMainMenu::OnFreePlay()
{
    if (!IsLoaded())
    {
        return;
    }
    GUIMAPSELECTION().Show();
    Hide();
}

void GuiMainMenu::OnCampaign()
{
    if (!IsLoaded())
    {
        return;
    }
    SCREENSERVICES().ShowScreen("GUICAMPAIGNMENU");
    Hide();
}

void GuiMainMenu::OnGallery()
{
    if (IsLoaded())
    {
        GUIGALLERY().Show();
    }
}

void GuiMainMenu::OnSettings()
{
    if (IsLoaded())
    {
        GUISETTINGS().Open(false);
    }
}

void GuiMainMenu::OnUserManager()
{
    if (!IsLoaded())
    {
        return;
    }
    SCREENSERVICES().ShowScreen("GUIUSERMANAGER");
    // The name shown and the continue button both depend on the user, so they are brought up to
    // date after the call.
    UpdateUserInfo();
}

void GuiMainMenu::OnExitGame()
{
    // The credits hide the main menu themselves.
    if (GuiAppContainer* credits = FindScreen(u"credits"); credits && IsLoaded())
    {
        credits->Show();
    }
}
