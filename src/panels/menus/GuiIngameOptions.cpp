/*
 * Ties seven named layout buttons to their handlers through one table and carries out what the
 * player picks. The handlers reach the running game through the session link and ask in a dialog
 * first where something could be lost. Saving, loading and restarting hide the screen only after
 * they succeed, so a cancelled or failed attempt leaves the options open. Saving and loading also
 * share the front end's currentSaveName, which decides whether a later quick save has to ask for a
 * name.
 */
#include "panels/menus/GuiIngameOptions.h"

#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/files/FileExists.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Text.h"
#include "panels/GameSessionLink.h"
#include "panels/PanelServices.h"
#include "panels/menus/GuiFrontend.h"
#include "park/ParkServices.h"
#include "park/level/LevelSettingsLink.h"
#include "park/ui/GuiManager.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/settings/GuiSettings.h"
#include "screens/widgets/ScreenWidgets.h"

namespace {

// Only labels the third button of the main-menu question: OnMainMenu treats every answer other
// than kSaveAndExit (8) and kExit (9) as a cancel.
constexpr int32_t kCancelAnswer = 10;
constexpr int32_t kLoadCancelled = 2;
constexpr char kSavedGameState[] = "jyq3test";

// Each name must exist in the layout twice, once as a button and once as the text that becomes its
// caption; Init fails on the first one missing.
constexpr screens::ScreenButton<GuiIngameOptions> kOptionsButtons[] = {
    {u"save", &GuiIngameOptions::OnSave},
    {u"load", &GuiIngameOptions::OnLoad},
    {u"restartlevel", &GuiIngameOptions::OnRestartLevel},
    {u"mainmenu", &GuiIngameOptions::OnMainMenu},
    {u"settings", &GuiIngameOptions::OnSettings},
    {u"continue", &GuiIngameOptions::OnContinue},
    {u"exitgame", &GuiIngameOptions::OnExitGame},
};

// The level's file name: the part after the last backslash or slash.
String LevelFileName(std::u16string_view path)
{
    // For example "maps/free/park.lev" gives "park.lev". A path without a separator comes back
    // whole, and one that ends in a separator gives an empty name.
    const size_t split = path.find_last_of(u"\\/");
    return WideToNarrow(split == std::u16string_view::npos ? path : path.substr(split + 1));
}

} // namespace

GuiIngameOptions& GUIINGAMEOPTIONS()
{
    return ScreenSingleton<GuiIngameOptions>();
}

GuiIngameOptions::GuiIngameOptions() : GuiAppContainer(u"ingameoptions")
{
    SetModal(true);
}

bool GuiIngameOptions::Init()
{
    for (const auto& entry : kOptionsButtons)
    {
        auto* caption = screens::FindRequired<gui::Text>(*this, entry.name, gui::WidgetKind::Text);
        // The builder would stand a blank button in for a missing one.
        if (!caption ||
            !screens::FindRequired<gui::Button>(*this, entry.name, gui::WidgetKind::Button))
        {
            return false;
        }
        gui::Button* button = screens::BindLoadedButton(*this, entry.name, entry.handler);
        button->SetCaptionText(caption);
        if (entry.handler == &GuiIngameOptions::OnContinue)
        {
            // Escape closes the options just as a click on "continue" does.
            button->AddAcceptedKey(gui::kKeyEscape);
        }
    }
    return true;
}

void GuiIngameOptions::OnSave()
{
    GameSessionLink* session = PANELSERVICES().GameSession();
    if (!session)
    {
        return;
    }
    // Success is judged by the name that SaveGame fills in, not by its returned outcome as in
    // OnMainMenu.
    WString name;
    session->SaveGame(name);
    // A cancel or a failure leaves no name, so the next quick save asks again.
    GUIFRONTEND().currentSaveName = name;
    if (!name.empty())
    {
        Hide();
    }
}

void GuiIngameOptions::OnLoad()
{
    GameSessionLink* session = PANELSERVICES().GameSession();
    gui::Manager* manager = gui::Manager::Find();
    if (!session || !manager || !manager->IsInitialised())
    {
        return;
    }
    WString folder = session->GetSaveFolder();
    LanguageImpl& language = LANGUAGE();
    // The folder has to be selected before GetText, which looks the key up in it.
    language.SelectFolder(u"global");
    const WString caption = language.GetText(u"loadgame");
    WString name;
    // Both ways out come before currentSaveName is written, so a cancelled dialog or a name with
    // no file behind it keeps the earlier save name.
    if (manager->ShowLoadSave(u"sav", caption, name, folder, true, false, u"") == kLoadCancelled ||
        !FileExists(folder, name))
    {
        return;
    }
    GUIFRONTEND().currentSaveName = name;
    // The state receives the full path: folder "saves" and name "park.sav" give "saves\park.sav".
    session->SetLocationState(kSavedGameState, folder + u"\\" + name);
    Hide();
}

void GuiIngameOptions::OnRestartLevel()
{
    GuiManager* boxes = PARKSERVICES().gui;
    // Anything but a plain yes, including a missing box service, leaves the level running.
    if (!boxes ||
        boxes->ShowMessageBox(u"captionrestartlevel", u"textrestartlevel", gui::MessageBoxW::kYes,
                              gui::MessageBoxW::kNoButton, gui::MessageBoxW::kNo, u"", u"", u"",
                              u"") != gui::MessageBoxW::kYes)
    {
        return;
    }
    // A reference to the settings' own string; LevelFileName copies the part it needs before
    // RestartLevel starts to work.
    const WString& levelPath = PARKSERVICES().levelSettings->Rules().locationSource;
    GameSessionLink* session = PANELSERVICES().GameSession();
    if (levelPath.empty() || !session)
    {
        return;
    }
    // Zero means that the restart was accepted; any other result is logged and the screen stays
    // open.
    if (session->RestartLevel(LevelFileName(levelPath)) == 0)
    {
        Hide();
        return;
    }
    ERRORLOG()
        .At(u"Source\\GuiIngameOptions", 312)
        .Debug("unknown freeplay map or mission, can't restart");
}

void GuiIngameOptions::OnMainMenu()
{
    GuiManager* boxes = PARKSERVICES().gui;
    if (!boxes)
    {
        return;
    }
    const int32_t answer =
        boxes->ShowMessageBox(u"captiontomainmenu", u"texttomainmenu", kSaveAndExit, kExit,
                              kCancelAnswer, u"save & exit", u"exit", u"cancel", u"");
    if (answer != kSaveAndExit && answer != kExit)
    {
        return;
    }
    GameSessionLink* session = PANELSERVICES().GameSession();
    if (!session)
    {
        return;
    }
    if (answer == kSaveAndExit)
    {
        // SaveGame needs a place for the name, but only its outcome matters here because the park
        // is being left.
        WString name;
        // A cancelled dialog still leaves; a park that could not be written stays open (the
        // save told the player).
        if (session->SaveGame(name) == SaveOutcome::Failed)
        {
            return;
        }
    }
    // The main menu has no file to load, so the location is empty.
    session->SetLocationState("mainmenu", WString());
    Hide();
}

void GuiIngameOptions::OnSettings()
{
    // The options are not hidden here, unlike with "continue".
    GUISETTINGS().Open(true);
}

void GuiIngameOptions::OnContinue()
{
    Hide();
}

void GuiIngameOptions::OnExitGame()
{
    // The quit dialog is a callable that may be unset; the click then does nothing.
    if (const auto& quit = SCREENSERVICES().quitDialog)
    {
        quit(true, false, true);
    }
}
