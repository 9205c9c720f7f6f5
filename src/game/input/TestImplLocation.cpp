// The actions that leave or switch locations, show and hide the GUI, load and
// save locations, save games and profiles, and add or delete the active
// user's quests.

#include "app/events/EventData.h"
#include "core/LanguageImpl.h"
#include "core/files/DirectoryWalk.h"
#include "core/files/FileExists.h"
#include "core/files/PathHelpers.h"
#include "game/Game.h"
#include "game/input/InputGuiLink.h"
#include "game/input/ObjectSelectionLink.h"
#include "game/input/TestImpl.h"
#include "game/level/LoadSaveImpl.h"
#include "game/links/GameServices.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/quest/QuestPtr.h"
#include "park/quest/QuestSystemLink.h"
#include "platform/window/WinUser.h"

namespace {
// The handlers here keep no state of their own: when an event arrives they reach the game, the GUI
// and the user manager through the service accessors. Loading and saving share one path, in which
// FindStartFolder or ActiveUserSaveFolder supplies a folder, ChooseFile asks for a name, and the
// result goes to the game's SetLocationState or to LOADSAVE. Yes-or-no questions pass through
// AskYes, so a declined question leaves the location and the quests as they were. Several actions
// split on IsDeveloper, which decides between the file dialog and the player's own load and save.
constexpr int32_t kKeyTab = 9;

// Asks a yes-or-no question; true when the answer is yes. Without a GUI the
// question counts as answered no.
bool AskYes(std::u16string_view caption, std::u16string_view text, std::u16string_view section)
{
    InputGuiLink* gui = GAMESERVICES().inputGui;
    return gui &&
           gui->ShowMessageBox(caption, text, InputGuiLink::kButtonYes, InputGuiLink::kNoButton,
                               InputGuiLink::kButtonNo, section) == InputGuiLink::kButtonYes;
}

// Selects the "global" folder before the lookup, because GetText takes only a key and no folder.
// The folder stays selected afterwards, so code that needs texts from another folder must select
// that one itself.
const WString& GlobalText(const char16_t* key)
{
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"global");
    return language.GetText(key);
}

// The first folder that holds a file of the extension (subfolders included);
// the last folder examined when none does.
WString FindStartFolder(const WStringList& folders, std::u16string_view extension)
{
    // With folders A, B and C and a matching file only under B, the loop stops at B; with no match
    // it ends on C. An empty list never enters the loop and gives an empty string.
    WString folder;
    for (const WString& candidate : folders)
    {
        folder = candidate;
        if (FolderHasFileOfType(candidate, extension, true, false))
        {
            break;
        }
    }
    return folder;
}

// The file dialog; false when the GUI is not ready or nothing was chosen.
bool ChooseFile(std::u16string_view extension, const WString& caption, const WString& folder,
                bool load, WString& name)
{
    InputGuiLink* gui = GAMESERVICES().inputGui;
    // The tests run left to right, so the dialog is opened only on a GUI that exists and reports
    // ready. Callers may use the name only after a true result.
    return gui && gui->IsReady() &&
           gui->ShowLoadSave(extension, caption, folder, load, name) !=
               InputGuiLink::kDialogCancelled;
}

// Asks for a file of the extension in the folder and opens the chosen one in
// the test state; a missing file is passed over.
void OpenChosenInTestState(Game& game, std::u16string_view extension, const char16_t* captionKey,
                           const WString& folder)
{
    WString name;
    // GlobalText runs before ChooseFile is entered, so the "global" folder gets selected even when
    // no dialog appears. FileExists is asked last, on the name the dialog gave back.
    if (ChooseFile(extension, GlobalText(captionKey), folder, true, name) &&
        FileExists(folder, name))
    {
        // The path is joined with one backslash: folder "levels" and name "a.loc" give
        // "levels\a.loc".
        game.SetLocationState(folder + u"\\" + name, WString(), "jyq3test", false);
    }
}

WString ActiveUserSaveFolder()
{
    WString folder;
    PARKSERVICES().users->GetActiveUserSaveFolder(folder);
    return folder;
}
} // namespace

bool TestImpl::EnableGui(const EventData& event)
{
    InputGuiLink* gui = GAMESERVICES().inputGui;
    // The menus are all GUI: hiding it would leave nothing to see. On the login screen Tab
    // moves between the two fields instead.
    if (IsInState("mainmenu") || IsInState("login") || !gui)
    {
        return true;
    }
    // Tab flips the current visibility, while a different key can only show the GUI. Escape,
    // OnMouseLPress and Deselect rely on this when they pass their own event here to bring a
    // hidden GUI back.
    gui->SetShown(event.key == kKeyTab ? !gui->IsShown() : true);
    return true;
}

// The first press with a hidden GUI only shows it; the state is looked at on a later press. After
// that the current state picks the reaction, and a state not named below does nothing.
bool TestImpl::Escape(const EventData& event)
{
    if (!IsGuiShown())
    {
        EnableGui(event);
        return false;
    }
    Game* game = GetGame();
    if (!game)
    {
        return false;
    }
    const String state = game->GetCurrentState();
    if (state == "camp" || state == "outdoor")
    {
        if (AskYes(u"captiontomainmenu", u"texttomainmenu", u""))
        {
            game->SetLocationState(WString(), WString(), "mainmenu", false);
        }
    }
    else if (state == "locationservice")
    {
        if (AskYes(u"captionexitgame", u"textquit", u"mainmenu"))
        {
            // PostMessageW only queues the message, so this handler returns before the window
            // deals with it.
            PostMessageW(game->GetHandle(), WM_DESTROY, 0, 0);
        }
    }
    else if (state == "room")
    {
        if (AskYes(u"captiontoairport", u"texttoairport", u""))
        {
            game->SetLocationState(u"airport_public", WString(), "airport", false);
        }
    }
    else if (state == "jyq3test")
    {
        GameServices& services = GAMESERVICES();
        if (services.selection)
        {
            // The selection is dropped before the options screen opens, and each of the two steps
            // still runs when the other's service is absent.
            services.selection->Deselect(false);
        }
        if (services.inputGui)
        {
            services.inputGui->ShowOptionsScreen();
        }
    }
    return false;
}

bool TestImpl::LoadLocation(const EventData& /*event*/)
{
    Game* game = GetGame();
    if (!game)
    {
        return true;
    }
    // The folder search takes the extension with its dot, ".loc", and the dialog takes it without,
    // "loc". Keep the two forms apart when adding a file type.
    OpenChosenInTestState(*game, u"loc", u"loadlocation",
                          FindStartFolder(game->m_levelPathList, u".loc"));
    return true;
}

bool TestImpl::SaveLocation(const EventData& /*event*/)
{
    Game* game = GetGame();
    if (!game)
    {
        return true;
    }
    const WString folder = FindStartFolder(game->m_levelPathList, u".loc");
    WString name;
    // The save runs only after a name was chosen, and the message follows only when the save
    // reports success.
    if (ChooseFile(u"loc", GlobalText(u"savelocation"), folder, false, name) &&
        LOADSAVE().SaveLocation(folder, name, false))
    {
        // The GUI pointer needs no null test here, because ChooseFile returns true only when
        // inputGui is set.
        GAMESERVICES().inputGui->ShowMessageBox(u"captionsaved", u"textsaved",
                                                InputGuiLink::kNoButton, InputGuiLink::kButtonOk,
                                                InputGuiLink::kNoButton, u"global");
    }
    return true;
}

bool TestImpl::LoadSav(const EventData& /*event*/)
{
    Game* game = GetGame();
    if (!game)
    {
        return true;
    }
    // Players get the GUI's own load screen. Developers choose a file from the active user's save
    // folder instead, and it opens in the test state rather than as a normal game.
    if (!IsDeveloper())
    {
        if (InputGuiLink* gui = GAMESERVICES().inputGui)
        {
            gui->OpenLoadGame();
        }
        return true;
    }
    OpenChosenInTestState(*game, u"sav", u"loadgame", ActiveUserSaveFolder());
    return true;
}

bool TestImpl::SaveSav(const EventData& /*event*/)
{
    Game* game = GetGame();
    if (!game)
    {
        return true;
    }
    GameServices& services = GAMESERVICES();
    if (!IsDeveloper())
    {
        // SaveGame returns the name of the save, which is handed on to the GUI; the save itself is
        // made even without a GUI.
        const WString saved = game->SaveGame();
        if (services.inputGui)
        {
            services.inputGui->SetSaveGameName(saved);
        }
        return true;
    }
    const WString folder = ActiveUserSaveFolder();
    WString name;
    // The notice callback is tested last on purpose of order: when it is unset the file has
    // already been saved and only the notice is left out.
    if (ChooseFile(u"sav", GlobalText(u"savegame"), folder, false, name) &&
        LOADSAVE().SaveLocation(folder, name, true) && services.showNoticeWith)
    {
        services.showNoticeWith("savegamesucceed", WStringList{name});
    }
    return true;
}

bool TestImpl::LoadUser(const EventData& /*event*/)
{
    PARKSERVICES().users->LoadUserDialog();
    return false;
}

bool TestImpl::SaveUser(const EventData& /*event*/)
{
    PARKSERVICES().users->SaveUserDialog();
    return false;
}

bool TestImpl::CreateQuest(const EventData& /*event*/)
{
    const QuestSystemLink* questSystem = PARKSERVICES().quests;
    // Without a quest system the list is empty, FindStartFolder returns an empty string, and the
    // dialog is still offered with that as its folder.
    const WString folder =
        FindStartFolder(questSystem ? questSystem->GetQuestFolders() : WStringList(), u".qst");
    WString name;
    if (ChooseFile(u"qst", u"Load Quest for the active user", folder, true, name))
    {
        WString questName;
        // Only the base name taken from the chosen file goes to CreateQuest; the folder it was
        // picked from is not passed on.
        GetFileBaseName(questName, name, true);
        PARKSERVICES().users->CreateQuest(questName);
    }
    return true;
}

bool TestImpl::DeleteAllQuests(const EventData& /*event*/)
{
    if (!AskYes(u"Delete all quests",
                u"Do you really want to delete all quests from your current avatar?", u""))
    {
        return true;
    }
    UserManagerLink& users = *PARKSERVICES().users;
    // The quests are gathered into a local list first, so the loop walks that list and not the one
    // the removals change. Null entries are skipped, since their id could not be read.
    QuestList quests;
    users.GetUserQuests(quests);
    for (const QuestPtr& quest : quests)
    {
        if (quest)
        {
            users.RemoveQuest(quest->GetId(), true);
        }
    }
    return true;
}
