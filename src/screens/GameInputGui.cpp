#include "screens/GameInputGui.h"

#include "app/FrameServices.h"
#include "core/ServiceNotice.h"
#include "core/StringConvert.h"
#include "game/input/ObjectBrowserLink.h"
#include "game/links/GameServices.h"
#include "gui/GuiTextureView.h"
#include "gui/Manager.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/widgets/LoadBar.h"
#include "gui/widgets/Picture.h"
#include "park/ParkServices.h"
#include "park/ui/GuiConsole.h"
#include "park/ui/NoticeLink.h"
#include "screens/EngineRenderTexture.h"
#include "screens/GameScreens.h"
#include "screens/GuiAppContainer.h"
#include "screens/ScreenServices.h"
#include "screens/frontend/GuiMainMenu.h"

namespace {

// The live manager; never creates one.
gui::Manager* LiveManager()
{
    return gui::Manager::Find();
}

void ShowUnlessShown(std::string_view className)
{
    if (GuiAppContainer* screen = GameScreens::FindScreen(className))
    {
        if (!screen->IsShown())
        {
            GameScreens::ShowFound(*screen);
        }
    }
}

} // namespace

bool GameInputGui::IsShown() const
{
    const gui::Manager* manager = LiveManager();
    return !manager || manager->IsGuiActive();
}

void GameInputGui::SetShown(bool shown)
{
    if (gui::Manager* manager = LiveManager())
    {
        manager->SetGuiActive(shown);
    }
}

bool GameInputGui::IsReady() const
{
    const gui::Manager* manager = LiveManager();
    return manager && manager->IsInitialised();
}

bool GameInputGui::IsCursorOverWidget() const
{
    const gui::Manager* manager = LiveManager();
    return manager && manager->IsMouseOverGui();
}

int32_t GameInputGui::ShowMessageBox(std::u16string_view captionKey, std::u16string_view textKey,
                                     int32_t left, int32_t middle, int32_t right,
                                     std::u16string_view section)
{
    gui::Manager* manager = LiveManager();
    if (!manager)
    {
        return kNoButton;
    }
    return manager->ShowMessageBox(captionKey, textKey, left, middle, right, u"", u"", u"",
                                   section);
}

int32_t GameInputGui::ShowLoadSave(std::u16string_view extension, const WString& caption,
                                   const WString& startFolder, bool load, WString& fileName)
{
    gui::Manager* manager = LiveManager();
    if (!manager)
    {
        return kDialogCancelled;
    }
    WString folder = startFolder;
    const WString proposed = fileName;
    const int32_t answer =
        manager->ShowLoadSave(extension, caption, fileName, folder, load, !load, proposed);
    if (answer == kDialogCancelled || folder == startFolder)
    {
        return answer;
    }
    // The caller reads and writes in the start folder: a subfolder goes into the name.
    const WString prefix = startFolder + u"\\";
    if (folder.size() > prefix.size() &&
        ToLowerAscii(folder.substr(0, prefix.size())) == ToLowerAscii(prefix))
    {
        fileName = folder.substr(prefix.size()) + u"\\" + fileName;
        return answer;
    }
    fileName.clear();
    return kDialogCancelled;
}

void GameInputGui::HideNotice(std::u16string_view key)
{
    IfInstalled(PARKSERVICES().notices,
                [&](NoticeLink& notices) { notices.CloseNotice(WideToNarrow(key)); });
}

bool GameInputGui::IsNoticeShown(std::u16string_view key) const
{
    const NoticeLink* notices = PARKSERVICES().notices;
    return notices && notices->IsShowing(WideToNarrow(key));
}

bool GameInputGui::IsLoadBarBusy() const
{
    gui::Manager* manager = LiveManager();
    const gui::LoadBar* bar = manager ? manager->GetLoadBar() : nullptr;
    return bar && (bar->IsShown() || bar->IsHiding());
}

bool GameInputGui::ObjectBrowserHandlesDelete()
{
    ObjectBrowserLink* browser = GAMESERVICES().objectBrowser;
    return browser && browser->DeleteSelected();
}

void GameInputGui::ShowAnimalStatus(uint32_t animalId)
{
    // The status screen shows the animal list's selection.
    ScreenServices& services = SCREENSERVICES();
    if (services.selectAnimal)
    {
        services.selectAnimal(animalId);
    }
    else
    {
        services.ReportMissing("GUIANIMALLIST");
    }
    ShowUnlessShown("GuiAnimalStatus");
}

void GameInputGui::ShowOptionsScreen()
{
    ShowUnlessShown("GuiIngameOptions");
}

void GameInputGui::OpenLoadGame()
{
    GUIMAINMENU().LoadGame();
}

void GameInputGui::SetSaveGameName(const WString& fileName)
{
    ScreenServices& services = SCREENSERVICES();
    if (services.setFrontEndSaveName)
    {
        services.setFrontEndSaveName(fileName);
    }
    else
    {
        services.ReportMissing("GUIFRONTEND");
    }
}

void GameInputGui::ToggleConsole()
{
    // Empty before the GUI manager started and after it stopped.
    IfInstalled(PARKSERVICES().console, [](GuiConsole& console) { console.ToggleShown(); });
}

void GameInputGui::ToggleObjectBrowsers()
{
    if (DeveloperToolsLink* tools = FRAMESERVICES().developerTools)
    {
        tools->ToggleWindows();
    }
    else
    {
        SCREENSERVICES().ReportMissing("GUIOBJECTBROWSER");
    }
}

void GameInputGui::ToggleChat()
{
    GameScreens::Toggle("GuiChat");
}

bool GameInputGui::IsTextureViewReady() const
{
    return Singleton<gui::GuiTextureView>::Exists() && gui::GUITEXTUREVIEW().IsInitialised();
}

void GameInputGui::ShowTextureView(NiTexture* texture)
{
    if (!IsTextureViewReady())
    {
        SCREENSERVICES().ReportMissing("GUITEXTUREVIEW");
        return;
    }
    gui::GuiTextureView& view = gui::GUITEXTUREVIEW();
    if (gui::Picture* picture = view.GetPicture())
    {
        picture->SetRelativeRect(0.5f, 0.01f, 0.49f, 0.49f, true);
    }
    const EngineRenderTexture renderTexture(texture);
    if (!renderTexture.GetDeviceTexture())
    {
        view.Hide();
        return;
    }
    if (view.IsShown())
    {
        view.Hide();
    }
    view.SetTexture(&renderTexture);
    view.Show();
}

void GameInputGui::LoadGuiLayer(const WString& folder, const WString& fileName)
{
    if (gui::Manager* manager = LiveManager())
    {
        manager->OpenTestLayout(fileName, manager, folder);
    }
}
