/*
 * Scans the screenshot folder into a sorted list and shows it page by page. A picture's index in
 * that list is the common key: divided by kPageSize it gives the page, and the remainder gives the
 * slot. Turning a page takes the texture away from the picture view, rebuilds the thumbnails and
 * updates the buttons, in that order. The thumbnails hold the textures and the view only borrows
 * one, so the view has to let go before the thumbnails are deleted.
 */
#include "screens/frontend/GuiGallery.h"

#include "core/files/DirectoryWalk.h"
#include "core/files/UserFolders.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/textures/TextureManager.h"
#include "gui/CursorIds.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/style/StdValues.h"
#include "gui/widgets/Picture.h"
#include "platform/win32/FileSystem.h"
#include "screens/frontend/GuiGalleryPic.h"
#include "screens/frontend/GuiPictureView.h"
#include "screens/widgets/HighlightPresets.h"
#include "screens/widgets/ScreenWidgets.h"

#include <algorithm>

using screens::BindButton;

namespace {

// Slot k of a page lies at place "screen_<row>_<column>"; the slots fill the
// first column top to bottom, then the next.
constexpr const char16_t* kGallerySlots[GuiGallery::kPageSize] = {u"_0_0", u"_1_0", u"_0_1",
                                                                  u"_1_1", u"_0_2", u"_1_2"};

gui::Picture* FindSlotPicture(gui::Container& screen, std::u16string_view family, int32_t slot)
{
    return FindWidget<gui::Picture>(&screen, WString(family) + kGallerySlots[slot],
                                    gui::WidgetKind::Picture);
}

void DropViewTexture()
{
    GUIPICTUREVIEW().DetachTexture();
}

} // namespace

GuiGallery::GuiGallery() : GuiAppContainer(kLayer, 0.0f, 0.0f) {}

GuiGallery::~GuiGallery()
{
    DeleteThumbnails();
}

bool GuiGallery::Init()
{
    m_previous = BindButton(*this, u"previous", [this] { OnPreviousPage(); });
    m_next = BindButton(*this, u"next", [this] { OnNextPage(); });
    BindButton(*this, u"exitgallery", [this] { OnExit(); })->AddAcceptedKey(gui::kKeyEscape);
    for (int32_t slot = 0; slot < kPageSize; ++slot)
    {
        m_places[size_t(slot)] = FindSlotPicture(*this, u"screen", slot);
        m_places[size_t(slot)]->SetVisible(false);
    }
    // The frames stay hidden as templates; BuildPage makes a visible copy for each thumbnail.
    for (int32_t slot = 0; slot < kPageSize; ++slot)
    {
        m_frames[size_t(slot)] = FindSlotPicture(*this, u"frame", slot);
        m_frames[size_t(slot)]->SetVisible(false);
    }
    for (int32_t slot = 0; slot < kPageSize; ++slot)
    {
        FindSlotPicture(*this, u"frameback", slot)->SetVisible(false);
    }
    for (const char16_t* caption : {u"nextpage", u"previouspage", u"exitgallery"})
    {
        screens::PassClicksThrough(*this, caption);
    }
    return true;
}

void GuiGallery::OnShow()
{
    if (!IsLoaded())
    {
        return;
    }
    m_previous->SetVisible(true);
    m_next->SetVisible(true);
    for (gui::Picture* place : m_places)
    {
        place->SetVisible(true);
    }
    for (GuiGalleryPic* thumbnail : m_thumbnails)
    {
        if (thumbnail)
        {
            thumbnail->SetVisible(true);
        }
    }
    ScanPictures();
    // Starting at -1 lets OnNextPage land on page 0 and do the build and the button update in one
    // go. With no pictures, page 0 is empty and both buttons are disabled.
    m_page = -1;
    OnNextPage();
    GuiAppContainer::OnShow();
}

void GuiGallery::OnHide()
{
    if (!IsLoaded())
    {
        return;
    }
    DeleteThumbnails();
    Container::Hide();
}

// Each slot is set to null after the delete, so a second call does nothing and the slots that a
// short page leaves unfilled read as empty.
void GuiGallery::DeleteThumbnails()
{
    for (GuiGalleryPic*& thumbnail : m_thumbnails)
    {
        delete thumbnail;
        thumbnail = nullptr;
    }
}

int32_t GuiGallery::GetPageCount() const
{
    const int32_t count = GetPictureCount();
    // Rounds up: 13 pictures give 2 full pages and 1 more, 12 give exactly 2, none give 0.
    return count / kPageSize + (count % kPageSize != 0 ? 1 : 0);
}

void GuiGallery::ScanPictures()
{
    if (!IsLoaded())
    {
        return;
    }
    m_pictures.clear();
    CollectFiles(GetFolderPath(kFolderScreenshots, true), u".png", false, m_pictures, false);
    // The listing's order is the host's; the player sees the pictures by name.
    std::sort(m_pictures.begin(), m_pictures.end());
}

void GuiGallery::BuildPage()
{
    if (!IsLoaded())
    {
        return;
    }
    gui::Manager::SelectCursor(gui::kCursorLoading, false);
    DeleteThumbnails();
    TextureManager* textures = GUIGRAPHICS().textures;
    for (int32_t slot = 0; slot < kPageSize; ++slot)
    {
        // Page 2, slot 3 is picture 15. The first index past the end stops the loop, since the
        // later slots lie past it too.
        const int32_t index = m_page * kPageSize + slot;
        if (!IsPicture(index))
        {
            break;
        }
        auto* thumbnail = new GuiGalleryPic();
        m_thumbnails[size_t(slot)] = thumbnail;
        // The handler keeps the slot, not the index; OnPicture works out the index from the
        // current page.
        thumbnail->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked),
                              [this, slot] { OnPicture(slot); });
        const WString& path = m_pictures[size_t(index)];
        thumbnail->SetTexture(textures ? textures->FindOrLoadTexture(path) : nullptr);
        thumbnail->CopyRect(m_places[size_t(slot)], true);
        thumbnail->SetTooltip(path);
        thumbnail->hoverCursor = kCursorThumbnail;
        thumbnail->pressedCursor = kCursorThumbnail;

        auto* picture = new gui::Picture();
        // The picture shows the thumbnail's own texture pointer; no second reference is requested
        // from the texture manager here.
        picture->SetTexture(thumbnail->GetTexture(), 1.0f, 1.0f);
        picture->CopyRect(thumbnail, true);
        thumbnail->SetSharedPicture(picture);

        gui::Picture* frameTemplate = m_frames[size_t(slot)];
        gui::Picture* frame = gui::Picture::CreateFromRecord(*frameTemplate);
        frame->CopyRect(frameTemplate, true);
        frame->SetVisible(true);
        frame->SetParent(thumbnail, true, true, true, true);
        thumbnail->SetParent(this, true, true, true, true);
        AttachPictureHoverEffect(thumbnail, picture, frame,
                                 gui::GUISTDVALUES().componentResizePressed);
    }
    gui::Manager::SelectCursor(gui::kCursorStandard, false);
}

void GuiGallery::UpdatePageButtons()
{
    if (!IsLoaded())
    {
        return;
    }
    m_previous->SetEnabled(m_page > 0);
    // With 13 pictures there are 3 pages; on page 2 the test is 3 < 3, so next is disabled.
    m_next->SetEnabled(m_page + 1 < GetPageCount());
}

// The page is not clamped here; the enabled state of the buttons and the index checks before
// TurnTowards keep it in range.
void GuiGallery::TurnPage(int32_t delta)
{
    if (!IsLoaded())
    {
        return;
    }
    DropViewTexture();
    m_page += delta;
    BuildPage();
    UpdatePageButtons();
}

void GuiGallery::OnPreviousPage()
{
    TurnPage(-1);
}

void GuiGallery::OnNextPage()
{
    TurnPage(1);
}

void GuiGallery::OnExit()
{
    if (!IsLoaded())
    {
        return;
    }
    DropViewTexture();
    Hide();
}

void GuiGallery::OnPicture(int32_t slot)
{
    if (!IsLoaded())
    {
        return;
    }
    const int32_t index = m_page * kPageSize + slot;
    // The index lies on the current page, so neither getter turns the page and the order in which
    // the arguments are evaluated does not matter.
    GUIPICTUREVIEW().Open(GetPicturePath(index), GetPictureTexture(index), index);
}

// Moves one page at most: from page 0, index 13 on page 2 leads only to page 1. Stepping from
// picture to picture never needs more.
void GuiGallery::TurnTowards(int32_t index)
{
    const int32_t page = index / kPageSize;
    if (page > m_page)
    {
        OnNextPage();
    }
    else if (page < m_page)
    {
        OnPreviousPage();
    }
}

GuiTexture* GuiGallery::GetPictureTexture(int32_t index)
{
    if (!IsLoaded() || !IsPicture(index))
    {
        return nullptr;
    }
    TurnTowards(index);
    const GuiGalleryPic* thumbnail = m_thumbnails[size_t(index % kPageSize)];
    // After a longer jump the wanted page may still not be shown, and the slot would hold another
    // picture; the result is null then. The thumbnail holds the texture only until the page is
    // rebuilt.
    return index / kPageSize == m_page && thumbnail ? thumbnail->GetTexture() : nullptr;
}

WString GuiGallery::GetPicturePath(int32_t index)
{
    if (!IsLoaded() || !IsPicture(index))
    {
        return WString();
    }
    TurnTowards(index);
    return m_pictures[size_t(index)];
}

void GuiGallery::DeletePicture(int32_t index)
{
    if (!IsLoaded())
    {
        return;
    }
    GuiPictureView& view = GUIPICTUREVIEW();
    if (!IsPicture(index))
    {
        view.Hide();
        return;
    }
    DropViewTexture();
    DeleteFileW(m_pictures[size_t(index)].c_str());
    // The list is read again from disk, so a file that could not be deleted stays in it.
    ScanPictures();
    // Deleting index 12, alone on page 2, leaves 12 pictures; page 2 is gone and the gallery steps
    // back to page 1. Page 0 is the floor.
    if (GetPictureCount() % kPageSize == 0)
    {
        m_page = std::max(m_page - 1, 0);
    }
    BuildPage();
    UpdatePageButtons();
    if (GetPictureCount() > 0)
    {
        // The old index now names the picture that followed. After the last of 13 is deleted, 12
        // is cut to 11.
        index = std::min(index, GetPictureCount() - 1);
        if (view.IsLoaded())
        {
            view.SetIndex(index);
            view.ShowPicture();
        }
        return;
    }
    if (view.IsLoaded())
    {
        view.SetIndex(index);
        view.ShowPicture();
    }
    view.Hide();
}
