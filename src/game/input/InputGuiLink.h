#pragma once
// What the input actions need of the GUI, the screens, the panels, the level
// editor's dialogs and the developer windows. The GUI installs it; without it
// the GUI counts as shown and not ready, so no dialog opens and every
// question counts as cancelled.

#include "core/Strings.h"

#include <cstdint>
#include <string_view>

class NiTexture;

class InputGuiLink
{
public:
    // Button codes of the message boxes.
    static constexpr int32_t kButtonOk = 0;
    static constexpr int32_t kButtonYes = 3;
    static constexpr int32_t kButtonNo = 4;
    static constexpr int32_t kNoButton = 11;
    // The answer of a cancelled file dialog.
    static constexpr int32_t kDialogCancelled = 2;

    virtual ~InputGuiLink() = default;

    // The GUI manager's shown flag, its ready flag, and whether the cursor is
    // over one of its widgets.
    virtual bool IsShown() const = 0;
    virtual void SetShown(bool shown) = 0;
    virtual bool IsReady() const = 0;
    virtual bool IsCursorOverWidget() const = 0;

    // A question with caption and text keys of the section ("messagebox"
    // when empty; a key without a text shows as itself) and one button code
    // per place; the code of the button pressed.
    virtual int32_t ShowMessageBox(std::u16string_view captionKey, std::u16string_view textKey,
                                   int32_t left, int32_t middle, int32_t right,
                                   std::u16string_view section) = 0;
    // The load (or save) dialog for files of the extension in the folder;
    // the chosen name in fileName, kDialogCancelled when none was chosen.
    virtual int32_t ShowLoadSave(std::u16string_view extension, const WString& caption,
                                 const WString& startFolder, bool load, WString& fileName) = 0;

    // The notice screen: hides the notice of the key; whether that notice,
    // or any notice for an empty key, is shown.
    virtual void HideNotice(std::u16string_view key) = 0;
    virtual bool IsNoticeShown(std::u16string_view key) const = 0;
    // Whether the load bar is shown, opening or closing.
    virtual bool IsLoadBarBusy() const = 0;

    // Whether the object browser took the Delete key.
    virtual bool ObjectBrowserHandlesDelete() = 0;
    // Selects the animal in the animal list and shows its status screen
    // unless it is shown or being shown.
    virtual void ShowAnimalStatus(uint32_t animalId) = 0;
    // Shows the in-game options screen unless it is shown or being shown.
    virtual void ShowOptionsScreen() = 0;
    // The main menu's load-game flow.
    virtual void OpenLoadGame() = 0;
    // The front-end screen keeps the name of the last save game.
    virtual void SetSaveGameName(const WString& fileName) = 0;

    // Developer windows: the console, the three object browsers together,
    // the chat window, the texture view (a null texture hides it) and GUI
    // layers loaded from container files.
    virtual void ToggleConsole() = 0;
    virtual void ToggleObjectBrowsers() = 0;
    virtual void ToggleChat() = 0;
    virtual bool IsTextureViewReady() const = 0;
    virtual void ShowTextureView(NiTexture* texture) = 0;
    virtual void LoadGuiLayer(const WString& folder, const WString& fileName) = 0;
};
