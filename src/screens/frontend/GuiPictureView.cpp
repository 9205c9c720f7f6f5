/*
 * Shows one gallery picture and lets the user step, delete or close, each under the loading
 * cursor. The index is the state that counts: ShowPicture looks up texture and path in the gallery
 * by that index, so stepping only moves the index and shows again. The texture is borrowed;
 * DetachTexture takes it off the widget without releasing it.
 */
#include "screens/frontend/GuiPictureView.h"

#include "gui/CursorIds.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/widgets/Picture.h"
#include "screens/frontend/GuiGallery.h"
#include "screens/widgets/ScreenWidgets.h"

using screens::BindButton;

namespace {

// Runs the action under the loading cursor.
template <typename Action> void WithLoadingCursor(Action action)
{
    gui::Manager::SelectCursor(gui::kCursorLoading, false);
    action();
    gui::Manager::SelectCursor(gui::kCursorStandard, false);
}

} // namespace

GuiPictureView::GuiPictureView() : GuiAppContainer(kLayer) {}

bool GuiPictureView::Init()
{
    BindButton(*this, u"deletepicture", [this] { OnDelete(); });
    BindButton(*this, u"exit", [this] { OnExit(); })->AddAcceptedKey(gui::kKeyEscape);
    m_previous = BindButton(*this, u"previouspicture", [this] { OnPrevious(); });
    m_next = BindButton(*this, u"nextpicture", [this] { OnNext(); });
    screens::PassClicksThrough(*this, u"nextpicture");
    screens::PassClicksThrough(*this, u"previouspicture");
    FindWidget<gui::Picture>(this, u"frame", gui::WidgetKind::Picture);
    m_screenshot = FindWidget<gui::Picture>(this, u"screenshot", gui::WidgetKind::Picture);
    m_screenshotButton = BindButton(*this, u"screenshot", [this] { Hide(); });
    // The button takes over the picture's rectangle and then the picture itself, so a click
    // anywhere on the screenshot closes the view.
    m_screenshotButton->CopyRect(m_screenshot, true);
    m_screenshotButton->AddComponent(m_screenshot, true, false);
    m_screenshotButton->hoverCursor = kCursorScreenshot;
    m_screenshotButton->pressedCursor = kCursorScreenshot;
    m_screenshotButton->Update();
    return true;
}

void GuiPictureView::Open(const WString& path, GuiTexture* texture, int32_t index)
{
    if (!EnsureLoaded())
    {
        return;
    }
    // ShowPicture overwrites texture and path with what the gallery holds for the index, so the
    // index decides what appears.
    m_texture = texture;
    m_path = path;
    m_index = index;
    ShowPicture();
    Show();
}

void GuiPictureView::ShowPicture()
{
    if (!IsLoaded())
    {
        return;
    }
    GuiGallery& gallery = GUIGALLERY();
    m_texture = gallery.GetPictureTexture(m_index);
    m_path = gallery.GetPicturePath(m_index);
    // Without a texture for the index the frame is emptied, so the former picture does not stay in
    // view.
    if (!m_texture)
    {
        DetachTexture();
        return;
    }
    m_screenshot->SetTexture(m_texture, 1.0f, 1.0f);
    m_screenshotButton->SetTooltip(m_path);
    UpdateButtons();
}

void GuiPictureView::DetachTexture()
{
    if (IsLoaded() && m_screenshot)
    {
        m_screenshot->SetTexture(nullptr, 0.0f, 0.0f);
    }
}

void GuiPictureView::UpdateButtons()
{
    if (!IsLoaded())
    {
        return;
    }
    m_previous->SetEnabled(m_index > 0);
    const GuiGallery& gallery = GUIGALLERY();
    // With 5 pictures, index 4 gives 5 < 5 and turns the button off. An unloaded gallery is not
    // asked for its count and leaves it on.
    m_next->SetEnabled(!gallery.IsLoaded() || m_index + 1 < gallery.GetPictureCount());
}

void GuiPictureView::OnDelete()
{
    if (IsLoaded())
    {
        WithLoadingCursor([this] { GUIGALLERY().DeletePicture(m_index); });
    }
}

void GuiPictureView::OnExit()
{
    if (IsLoaded())
    {
        WithLoadingCursor([this] { Hide(); });
    }
}

// The index is not clamped here: UpdateButtons keeps the range by disabling Previous at 0 and Next
// at the last picture.
void GuiPictureView::Step(int32_t delta)
{
    if (IsLoaded())
    {
        WithLoadingCursor([this, delta] {
            m_index += delta;
            ShowPicture();
        });
    }
}

void GuiPictureView::OnPrevious()
{
    Step(-1);
}

void GuiPictureView::OnNext()
{
    Step(1);
}
