#pragma once
// One screenshot of the gallery at full size: steps to the previous or next
// one, deletes the shown one and closes. It borrows the texture of the
// gallery's thumbnail and never loads a picture itself.

#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"
#include "screens/ScreenSingleton.h"

class GuiTexture;

class GuiPictureView final : public GuiAppContainer
{
public:
    static constexpr char16_t kLayer[] = u"pictureview";
    // The cursor over the shown screenshot.
    static constexpr int32_t kCursorScreenshot = 8;

    GuiPictureView();

    bool Init() override;
    // Loads a deferred layer first; shows the picture of the gallery's index.
    void Open(const WString& path, GuiTexture* texture, int32_t index);
    void ShowPicture();
    // The gallery is about to release the thumbnail textures.
    void DetachTexture();
    void UpdateButtons();

    void OnDelete();
    void OnExit();
    void OnPrevious();
    void OnNext();

    int32_t GetIndex() const { return m_index; }
    void SetIndex(int32_t index) { m_index = index; }
    const WString& GetPath() const { return m_path; }
    GuiTexture* GetTexture() const { return m_texture; }

private:
    void Step(int32_t delta);

    GuiTexture* m_texture = nullptr;
    WString m_path;
    int32_t m_index = 0;
    gui::Picture* m_screenshot = nullptr;
    gui::Button* m_screenshotButton = nullptr;
    gui::Button* m_previous = nullptr;
    gui::Button* m_next = nullptr;
};

inline GuiPictureView& GUIPICTUREVIEW()
{
    return ScreenSingleton<GuiPictureView>();
}
