#pragma once
// The GUI as the input actions reach it: the manager's shown and ready flags
// and its dialogs, the notice pop-up, the load bar, the object browser's
// Delete, the main menu's load flow and the developer windows. Screens of
// later areas come by class name as in GameScreens; a window nothing
// provides yet is logged once as "<name> not available".

#include "game/input/InputGuiLink.h"

class GameInputGui final : public InputGuiLink
{
public:
    bool IsShown() const override;
    void SetShown(bool shown) override;
    bool IsReady() const override;
    bool IsCursorOverWidget() const override;

    int32_t ShowMessageBox(std::u16string_view captionKey, std::u16string_view textKey,
                           int32_t left, int32_t middle, int32_t right,
                           std::u16string_view section) override;
    // A name chosen in a subfolder of the start folder comes back with that
    // subfolder in front; one chosen outside it counts as cancelled.
    int32_t ShowLoadSave(std::u16string_view extension, const WString& caption,
                         const WString& startFolder, bool load, WString& fileName) override;

    void HideNotice(std::u16string_view key) override;
    bool IsNoticeShown(std::u16string_view key) const override;
    bool IsLoadBarBusy() const override;

    bool ObjectBrowserHandlesDelete() override;
    void ShowAnimalStatus(uint32_t animalId) override;
    void ShowOptionsScreen() override;
    void OpenLoadGame() override;
    void SetSaveGameName(const WString& fileName) override;

    void ToggleConsole() override;
    void ToggleObjectBrowsers() override;
    void ToggleChat() override;
    bool IsTextureViewReady() const override;
    void ShowTextureView(NiTexture* texture) override;
    void LoadGuiLayer(const WString& folder, const WString& fileName) override;
};
