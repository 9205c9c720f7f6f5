#pragma once
// The player's screenshots as pages of six thumbnails: turns pages, opens a
// thumbnail in the picture view and deletes pictures on the view's request.
// Only the thumbnails of the current page hold textures.

#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"
#include "screens/ScreenSingleton.h"

#include <array>

class GuiGalleryPic;
class GuiTexture;

class GuiGallery final : public GuiAppContainer
{
public:
    static constexpr char16_t kLayer[] = u"gallery";
    static constexpr int32_t kPageSize = 6;
    // The cursor over a thumbnail.
    static constexpr int32_t kCursorThumbnail = 7;

    GuiGallery();
    ~GuiGallery() override;

    bool Init() override;
    void OnShow() override;
    void OnHide() override;

    // Both turn the page towards the index first; null and empty out of range.
    GuiTexture* GetPictureTexture(int32_t index);
    WString GetPicturePath(int32_t index);
    void DeletePicture(int32_t index);

    void OnPreviousPage();
    void OnNextPage();
    void OnExit();
    void OnPicture(int32_t slot);

    void ScanPictures();
    void BuildPage();
    void UpdatePageButtons();

    int32_t GetPage() const { return m_page; }
    int32_t GetPictureCount() const { return static_cast<int32_t>(m_pictures.size()); }
    int32_t GetPageCount() const;
    GuiGalleryPic* GetThumbnail(int32_t slot) const { return m_thumbnails[size_t(slot)]; }

private:
    void DeleteThumbnails();
    void TurnPage(int32_t delta);
    // Turns one page towards the page that holds the index.
    void TurnTowards(int32_t index);
    bool IsPicture(int32_t index) const { return index >= 0 && index < GetPictureCount(); }

    gui::Button* m_previous = nullptr;
    gui::Button* m_next = nullptr;
    std::array<gui::Picture*, kPageSize> m_places{};
    std::array<gui::Picture*, kPageSize> m_frames{};
    std::array<GuiGalleryPic*, kPageSize> m_thumbnails{};
    WStringList m_pictures;
    int32_t m_page = -1;
};

inline GuiGallery& GUIGALLERY()
{
    return ScreenSingleton<GuiGallery>();
}
