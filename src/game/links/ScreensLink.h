#pragma once
// What the game's states ask of the GUI: the screens and panels they show
// and hide (named by their class, "GuiInventory"), the notice screen, the
// main menu's extras and the modal dialogs. The GUI installs it; without it
// nothing is shown and every dialog answers as cancelled.

#include "core/Strings.h"

#include <cstdint>
#include <string_view>

class ScreensLink
{
public:
    // The answer of a cancelled text-edit dialog; message boxes answer with
    // the GUI manager's button codes (GuiManager::kOk, ...).
    static constexpr int32_t kDialogCancelled = 12;

    virtual ~ScreensLink() = default;

    virtual void ShowScreen(std::string_view screen) = 0;
    virtual void HideScreen(std::string_view screen) = 0;
    virtual bool IsScreenVisible(std::string_view screen) const = 0;
    // Closes every in-game screen.
    virtual void CloseAllScreens() = 0;

    // The inventory panel: its item grid, its selection and the page it opens on.
    virtual void RefreshInventory() = 0;
    virtual void ResetInventorySelection() = 0;
    virtual void ShowInventoryPage(int32_t page) = 0;
    // The enabled state of the front-menu inventory's buttons.
    virtual void RefreshFrontMenuInventory() = 0;
    // The front menu's facility list opens or closes; the front menu comes to the front.
    virtual void ToggleFacilityList() = 0;
    virtual void BringFrontMenuToFront() = 0;

    // The notice screen: empties its queue and text and hides it; shows a notice by text key.
    virtual void ClearNotices() = 0;
    virtual void ShowNotice(std::u16string_view key) = 0;

    // The main menu's user name and buttons.
    virtual void RefreshMainMenu() = 0;
    // The main menu and the credits without a location behind them show their background.
    virtual void SetMenuWithoutLocation(bool withoutLocation) = 0;
    virtual void BringLoadBarToFront() = 0;
    // The avatar creation screen: its current entry, and the name entered.
    virtual void SetAvatarCreateEntry(int32_t index) = 0;
    virtual WString GetAvatarCreateName() const = 0;

    // The text-edit dialog of the section with caption and text keys; the
    // answer, and the entered text in text.
    virtual int32_t ShowTextEditDialog(std::u16string_view section, std::u16string_view captionKey,
                                       std::u16string_view textKey, int32_t kind,
                                       WString& text) = 0;
    // A message box with texts (not keys) and the button codes of its left,
    // middle and right places; the pressed button.
    virtual int32_t ShowMessageBox(std::u16string_view caption, std::u16string_view text,
                                   int32_t left, int32_t middle, int32_t right) = 0;
    // The same with caption and text keys of the global section.
    virtual int32_t ShowMessageBoxKeys(std::u16string_view captionKey, std::u16string_view textKey,
                                       int32_t left, int32_t middle, int32_t right) = 0;
};
