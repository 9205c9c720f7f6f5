#pragma once
// The modal options screen of the running game: save, load, restart the
// level, settings, back to the main menu, quit the program, continue.

#include "screens/GuiAppContainer.h"

class GuiIngameOptions : public GuiAppContainer
{
public:
    GuiIngameOptions();

    bool Init() override;

    void OnSave();
    void OnLoad();
    void OnRestartLevel();
    void OnMainMenu();
    void OnSettings();
    void OnContinue();
    void OnExitGame();

    // The message-box answers of the main-menu question.
    static constexpr int32_t kSaveAndExit = 8;
    static constexpr int32_t kExit = 9;
};

GuiIngameOptions& GUIINGAMEOPTIONS();
