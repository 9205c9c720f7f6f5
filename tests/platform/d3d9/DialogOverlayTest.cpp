/*
 * Checks dialogs that are drawn over a Direct3D picture and take part of the window's input. The
 * fixture adds a small dialog with a list box to the GL device fixture and switches the overlay
 * on. Present then draws the dialog into the window, which ReadWindow reads back. Host mouse and
 * key events are sent in at the window and end up either as commands in g_overlayCommands or as
 * messages in the queue, depending on where they belong.
 */
#include "platform/window/DialogOverlay.h"
#include "platform/d3d9/GLDeviceFixture.h"
#include "platform/d3d9/gl/GLApi.h"
#include "platform/gdi/GdiBrush.h"
#include "platform/window/HostInput.h"
#include "platform/window/WinControls.h"

#include <vector>

namespace {
constexpr WORD kOverlayResource = 9101;
constexpr int kOverlayList = 40;

// The dialog procedure gets no pointer to the fixture, so it records here. SetUp empties the list,
// or a test would see commands from the one before.
std::vector<WPARAM> g_overlayCommands;

INT_PTR OverlayDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
    {
        // The list is filled while the dialog is being created, so both entries are there before
        // the first frame. It sorts its entries, which makes "Fog" row 0.
        for (const char16_t* text : {u"Fog", u"Water"})
        {
            SendDlgItemMessageW(dialog, kOverlayList, LB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(text));
        }
        return TRUE;
    }
    if (message == WM_COMMAND)
    {
        g_overlayCommands.push_back(wParam);
    }
    return FALSE;
}

class DialogOverlayTest : public GLDeviceFixture
{
protected:
    void SetUp() override
    {
        // The base class comes first because the dialog needs the window as its owner, and the
        // template must be registered before the dialog is created from it.
        GLDeviceFixture::SetUp();
        g_overlayCommands.clear();
        DialogTemplate dialogTemplate;
        dialogTemplate.caption = u"Opener";
        // These are not pixels: the dialog created from 2, 14 is found at 3, 23 in the window by
        // the first test below.
        dialogTemplate.placement = {2, 14, 36, 20};
        dialogTemplate.items = {
            {kOverlayList, kListBoxClass, u"", 0, 0, 36, 20, WS_CHILD | LBS_SORT | LBS_NOTIFY}};
        platform::RegisterDialogTemplate(kOverlayResource, dialogTemplate);
        dialog = CreateDialogParamW(nullptr, MAKEINTRESOURCEW(kOverlayResource), window,
                                    &OverlayDialogProcedure, 0);
        ShowWindow(dialog, SW_SHOWNA);
        platform::SetDialogOverlayEnabled(true);
    }
    void TearDown() override
    {
        // Undone in reverse order: the overlay is off before its dialog goes, and the dialog is
        // gone before the base class tears down.
        platform::SetDialogOverlayEnabled(false);
        DestroyWindow(dialog);
        GLDeviceFixture::TearDown();
    }

    // Sets the blend state itself and draws with an alpha of 0x80. If the overlay left blending on
    // behind the device's back, the colour would mix with black and the pixels would differ.
    void DrawScene()
    {
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
        DrawRectT(8.0f, 8.0f, 40.0f, 40.0f, 0x80C04020);
    }
    // The window's pixels after Present, row after row from the top.
    std::vector<DWORD> ReadWindow()
    {
        std::vector<DWORD> pixels(kSize * kSize);
        // Framebuffer 0 is the window itself, not the device's back buffer, and only there does
        // the overlay appear.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, GLsizei(kSize), GLsizei(kSize), GL_BGRA, GL_UNSIGNED_BYTE,
                     pixels.data());
        std::vector<DWORD> topFirst;
        // OpenGL delivers the bottom row first, so the rows are copied from last to first. The
        // condition compares before it decrements, which lets the unsigned counter handle row 0
        // and then stop.
        for (UINT row = kSize; row-- > 0;)
        {
            topFirst.insert(topFirst.end(), pixels.begin() + row * kSize,
                            pixels.begin() + (row + 1) * kSize);
        }
        return topFirst;
    }

    HWND dialog = nullptr;
};

TEST_F(DialogOverlayTest, DrawsTheDialogInItsRectangleOverTheGame)
{
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    const std::vector<DWORD> shown = ReadWindow();
    // The dialog's client area starts at (3, 23); its title bar lies above it.
    RECT rect;
    GetWindowRect(dialog, &rect);
    ASSERT_EQ(rect.left, 3);
    ASSERT_EQ(rect.top, 23);
    const auto covered = [&shown](int x, int y) {
        // The frame was cleared to black, so a pixel with any colour must come from the overlay.
        // Alpha is masked out, as it says nothing about that.
        return (shown[UINT(y) * kSize + UINT(x)] & 0x00FFFFFF) != 0;
    };
    // Row 20 lies in the title bar and row 40 in the client area. The other two points lie right
    // of the dialog and left above it.
    EXPECT_TRUE(covered(30, 20));
    EXPECT_TRUE(covered(30, 40));
    EXPECT_FALSE(covered(60, 20));
    EXPECT_FALSE(covered(1, 1));
}

// A static pop-up is drawn as a window of its own, its picture as a texture.
TEST_F(DialogOverlayTest, APopUpShowsThePicturePaintedIntoIt)
{
    // The fixture's dialog would lie over the same part of the small window and spoil the pixel
    // checks.
    ShowWindow(dialog, SW_HIDE);
    const int frame = GetSystemMetrics(SM_CYDLGFRAME);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    // The frame on both sides and the caption are added to the size, which leaves a client area of
    // 20 by 20.
    const HWND popup = CreateWindowExW(0, u"static", u"Preview", WS_POPUPWINDOW | WS_CAPTION, 10,
                                       10, 20 + 2 * frame, 20 + 2 * frame + caption, window,
                                       nullptr, nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    const uint32_t green = 0x0000FF00;
    const auto paint = [popup](uint32_t colour) {
        const HBITMAP bitmap = CreateBitmap(1, 1, 1, 32, &colour);
        const HBRUSH brush = CreatePatternBrush(bitmap);
        const HDC dc = GetDC(popup);
        RECT client;
        GetClientRect(popup, &client);
        FillRect(dc, &client, brush);
        ReleaseDC(popup, dc);
        // The brush was made from the bitmap, so it is deleted first.
        DeleteObject(brush);
        DeleteObject(bitmap);
    };
    // Painted while the pop-up is still hidden, so the picture must be kept until the first frame
    // that shows it.
    paint(green);
    ShowWindow(popup, SW_SHOWNA);

    RECT rect;
    GetWindowRect(popup, &rect);
    const LONG x = (rect.left + rect.right) / 2;
    const LONG y = (rect.top + rect.bottom) / 2;
    const auto present = [this] {
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
        return ReadWindow();
    };
    std::vector<DWORD> shown = present();
    EXPECT_EQ(shown[UINT(y) * kSize + UINT(x)] & 0x00FFFFFF, green) << x << ", " << y;
    // Eight rows below the pop-up the window must still be black, so the picture does not spill
    // over its rectangle.
    EXPECT_EQ(shown[UINT(rect.bottom + 8) * kSize + UINT(x)] & 0x00FFFFFF, 0u);
    // Unchanged, the picture is drawn from the texture it already has; a new
    // picture reaches the next frame.
    shown = present();
    EXPECT_EQ(shown[UINT(y) * kSize + UINT(x)] & 0x00FFFFFF, green);
    const uint32_t blue = 0x000000FF;
    paint(blue);
    shown = present();
    EXPECT_EQ(shown[UINT(y) * kSize + UINT(x)] & 0x00FFFFFF, blue);
    DestroyWindow(popup);
}

TEST_F(DialogOverlayTest, AFrameDrawnAfterTheOverlayEqualsOneDrawnWithout)
{
    DrawScene();
    // Taken before Present, so it holds the scene alone. The second scene is drawn after the
    // overlay has used the same GL context; equal pixels show that the overlay's state did not
    // leak into the device's drawing.
    const std::vector<DWORD> before = ReadBackBuffer();
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    DrawScene();
    EXPECT_EQ(ReadBackBuffer(), before);
}

TEST_F(DialogOverlayTest, ADoubleClickOnAnEntryReachesTheDialogAndNotTheGame)
{
    device->Present(nullptr, nullptr, nullptr, nullptr);
    // "Fog" is the list's first row, just below the title bar.
    platform::SendHostMouseMove(window, 20, 26);
    // The 2 is the click count, so this one press has to produce the focus, selection and
    // double-click notifications that are compared below, in that order.
    platform::SendHostMouseButton(window, 0, true, 2, 20, 26);
    platform::SendHostMouseButton(window, 0, false, 2, 20, 26);
    MSG message;
    std::vector<UINT> gameMessages;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        // Anything still in the queue at this point would have reached the game, so the list must
        // end up empty.
        gameMessages.push_back(message.message);
    }
    device->Present(nullptr, nullptr, nullptr, nullptr);
    device->Present(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(g_overlayCommands, (std::vector<WPARAM>{MAKEWPARAM(kOverlayList, LBN_SETFOCUS),
                                                      MAKEWPARAM(kOverlayList, LBN_SELCHANGE),
                                                      MAKEWPARAM(kOverlayList, LBN_DBLCLK)}));
    EXPECT_EQ(SendDlgItemMessageW(dialog, kOverlayList, LB_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(gameMessages.empty());

    // Keys go to the focused list, until a click outside the dialog makes them the game's.
    platform::SendHostKey(window, 'A', true, false, false);
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    // 60, 60 lies outside the dialog. This click takes the focus from the list, so both the click
    // itself and the next key arrive in the queue, in the order they were sent.
    platform::SendHostMouseButton(window, 0, true, 1, 60, 60);
    platform::SendHostKey(window, 'A', true, false, false);
    std::vector<UINT> afterwards;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        afterwards.push_back(message.message);
    }
    EXPECT_EQ(afterwards, (std::vector<UINT>{WM_LBUTTONDOWN, WM_KEYDOWN}));
}
} // namespace
