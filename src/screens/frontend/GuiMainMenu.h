#pragma once
// The screen between parks: continues the active user's last game, loads a
// save game, starts free play or the campaign and opens the user manager,
// the gallery, the settings and the credits (the way out of the game).

#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"
#include "screens/ScreenSingleton.h"

class GuiMainMenu final : public GuiAppContainer
{
public:
    static constexpr char16_t kLayer[] = u"mainmenu";
    // The state that loads and plays a park from a location or save file.
    static constexpr char kPlayState[] = "jyq3test";

    GuiMainMenu();

    bool Init() override;
    // The active avatar's name and whether there is a last game to continue.
    void UpdateUserInfo();
    // The load dialog of the save folder; the chosen save starts.
    void LoadGame();
    void OnContinue();
    void OnFreePlay();
    void OnCampaign();
    void OnGallery();
    void OnSettings();
    void OnUserManager();
    void OnExitGame();

    // Shown behind the menu unless the live scene is (set by the main-menu state).
    void SetShowBackScreen(bool show);
    bool GetShowBackScreen() const { return m_showBackScreen; }

    // The file that Continue plays: the stored location's file name, found in
    // the save folder or else in the user's own folder, where free play keeps
    // its copy; false when neither holds it.
    static bool FindContinueFile(const WString& location, WString& folder, WString& fileName);

private:
    void StartSave(const WString& folder, const WString& fileName);
    void ShowUserName();

    gui::Button* m_continue = nullptr;
    gui::Text* m_userName = nullptr;
    gui::Picture* m_backScreen = nullptr;
    bool m_showBackScreen = false;
};

inline GuiMainMenu& GUIMAINMENU()
{
    return ScreenSingleton<GuiMainMenu>();
}
