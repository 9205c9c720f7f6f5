#pragma once
// The screens as the game's states reach them: a screen named by its class
// ("GuiInventory") is the screen of the accessor spelled in capitals
// ("GUIINVENTORY"), this area's own or a later area's from its ScreenServices
// slot; a name nothing provides is logged once as "<ACCESSOR> not available".
// The notices, the main menu, the avatar creation and the toolkit's dialogs
// are reached directly.

#include "game/links/ScreensLink.h"

class GuiAppContainer;

class GameScreens final : public ScreensLink
{
public:
    // The screen of a class name; null (logged once) when nothing provides it.
    static GuiAppContainer* FindScreen(std::string_view className);
    // Shows the screen, registering a screen no start-up step set up to load now.
    static void ShowFound(GuiAppContainer& screen);
    // Hides the screen of a class name when shown, shows it otherwise.
    static void Toggle(std::string_view className);

    void ShowScreen(std::string_view screen) override;
    void HideScreen(std::string_view screen) override;
    bool IsScreenVisible(std::string_view screen) const override;
    void CloseAllScreens() override;

    void RefreshInventory() override;
    void ResetInventorySelection() override;
    void ShowInventoryPage(int32_t page) override;
    void RefreshFrontMenuInventory() override;
    void ToggleFacilityList() override;
    void BringFrontMenuToFront() override;

    void ClearNotices() override;
    void ShowNotice(std::u16string_view key) override;

    void RefreshMainMenu() override;
    void SetMenuWithoutLocation(bool withoutLocation) override;
    void BringLoadBarToFront() override;
    void SetAvatarCreateEntry(int32_t index) override;
    WString GetAvatarCreateName() const override;

    // Ok, the kind in the middle place, Cancel; cancelled, closed without a
    // button or not set up answers kDialogCancelled.
    int32_t ShowTextEditDialog(std::u16string_view section, std::u16string_view captionKey,
                               std::u16string_view textKey, int32_t kind, WString& text) override;
    // Texts shown as they are; the button codes of the left, middle and right places.
    int32_t ShowMessageBox(std::u16string_view caption, std::u16string_view text, int32_t left,
                           int32_t middle, int32_t right) override;
    int32_t ShowMessageBoxKeys(std::u16string_view captionKey, std::u16string_view textKey,
                               int32_t left, int32_t middle, int32_t right) override;
};
