/*
 * Drives the device selection dialog by script and checks what it asks the renderer creation for.
 * Scripted adapters decide what the lists offer, pushed steps select, click and inspect while the
 * dialog runs, and the creation callback stores the request. That callback returns null unless
 * realCreation is set, so an accepted dialog opens a second time and needs a Cancel to end.
 * Adapters and scripts must be in place before Show, which returns only when the dialog is
 * finished.
 */
#include "graphics/device/DeviceSelectionDialog.h"

#include "engine/renderer/NiDX9RendererMachine.h"
#include "platform/window/DialogScript.h"
#include "support/CapturedLog.h"
#include "support/QuietWindow.h"

#include <gtest/gtest.h>

namespace {
using DeviceStep = platform::DialogStep;
using DeviceRequest = DeviceSelectionDialog::CreationRequest;

// A further adapter: a hardware device on an X8R8G8B8 desktop with the modes
// 800 x 600 x 32, 640 x 480 x 32 and 640 x 480 x 16, windowed or not, with 2x
// and two levels of nonmaskable multisampling in a window.
void AddDialogAdapter(ScriptedDirect3D9& d3d, const char* description, bool windowed)
{
    // The windowed flag reaches only AllowDeviceType; with false the adapter still has its modes
    // but is offered for fullscreen alone.
    const D3DDEVTYPE hal = D3DDEVTYPE_HAL;
    ScriptedAdapter& adapter = d3d.AddAdapter(description);
    adapter.SetDesktopMode(1024, 768, 60, D3DFMT_X8R8G8B8)
        .AddMode(800, 600, 60, D3DFMT_X8R8G8B8)
        .AddMode(640, 480, 60, D3DFMT_X8R8G8B8)
        .AddMode(640, 480, 60, D3DFMT_R5G6B5)
        .SetCaps(hal, D3DCAPS9{})
        .AllowDeviceType(hal, D3DFMT_X8R8G8B8, windowed ? TRUE : FALSE)
        .AllowFormat(hal, D3DUSAGE_RENDERTARGET, D3DRTYPE_SURFACE, D3DFMT_X8R8G8B8)
        .AllowFormat(hal, D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE, D3DFMT_D16)
        .AllowDepthStencilMatch(hal, D3DFMT_X8R8G8B8, D3DFMT_D16);
    // Direct3D wants the back buffer and its depth buffer to share a multisample type, so the
    // colour and the depth format are both given the samples.
    for (const D3DFORMAT format : {D3DFMT_X8R8G8B8, D3DFMT_D16})
    {
        adapter.AllowMultiSample(hal, format, TRUE, D3DMULTISAMPLE_2_SAMPLES, 1)
            .AllowMultiSample(hal, format, TRUE, D3DMULTISAMPLE_NONMASKABLE, 2);
    }
}

// Reads a combo box of a running dialog, so it is called from an Inspect step; the entries are
// gone once Show has returned.
std::vector<std::u16string> DialogListTexts(HWND dialog, int list)
{
    std::vector<std::u16string> texts;
    const auto count = static_cast<WPARAM>(SendDlgItemMessageW(dialog, list, CB_GETCOUNT, 0, 0));
    for (WPARAM i = 0; i < count; ++i)
    {
        // CB_GETLBTEXTLEN does not count the terminator. CB_GETLBTEXT writes one all the same, and
        // it lands on the string's own closing zero.
        std::u16string text(
            static_cast<size_t>(SendDlgItemMessageW(dialog, list, CB_GETLBTEXTLEN, i, 0)), u'\0');
        SendDlgItemMessageW(dialog, list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        texts.push_back(text);
    }
    return texts;
}

// The scripted machine's adapter 0 ("Scripted adapter": hardware and
// reference devices, windowed, 640 x 480 and 800 x 600 at 32 bits, 2x and
// nonmaskable multisampling windowed), and a dialog whose creations are
// recorded and fail unless a real creation is asked for.
class DeviceSelectionDialogTest : public ::testing::Test
{
protected:
    // Scripts and recorded runs outlive a single fixture, so they are cleared on both sides of a
    // test; a leftover script would steer the next test's dialog.
    DeviceSelectionDialogTest() { platform::ResetDialogScripts(); }
    ~DeviceSelectionDialogTest() override { platform::ResetDialogScripts(); }

    NiRefPtr<NiDX9Renderer> Show()
    {
        // Tests that add adapters have already called Script to get m_pkD3D. Calling it again here
        // keeps those adapters.
        machine.Script();
        return dialog.ShowDeviceSelection(mainWindow.Get(), renderWindow.Get());
    }
    // One scripted run ending in OK, then Cancel for the shown-again dialog.
    NiRefPtr<NiDX9Renderer> ShowAndAccept(platform::DialogScript steps)
    {
        steps.push_back(DeviceStep::Click(IDOK));
        // Scripts are used up in the order pushed, one for each time the dialog opens, so one
        // accepted choice leaves two runs and one request.
        platform::PushDialogScript(std::move(steps));
        platform::PushDialogScript({DeviceStep::Click(IDCANCEL)});
        return Show();
    }

    CapturedLog log;
    NiDX9RendererMachine machine;
    QuietWindow mainWindow{640, 480};
    QuietWindow renderWindow{640, 480};
    std::vector<DeviceRequest> requests;
    bool realCreation = false;
    // The callback uses requests and realCreation through this, so both are declared before the
    // dialog and outlive it.
    DeviceSelectionDialog dialog{[this](const DeviceRequest& request) -> NiRefPtr<NiDX9Renderer> {
        // Stored before the outcome is decided, so failed creations are counted too.
        requests.push_back(request);
        if (!realCreation)
        {
            return nullptr;
        }
        // The multisample mode and the presentation interval are not passed on here; tests check
        // them in the stored request.
        return NiDX9Renderer::Create(request.width, request.height, request.useFlags,
                                     request.deviceWindow, request.focusWindow, request.adapter,
                                     request.deviceKind, request.frameBufferFormat);
    }};
};
} // namespace

TEST_F(DeviceSelectionDialogTest, WindowedChoiceListsNoResolutionsAndRendersIntoTheWindow)
{
    std::vector<std::u16string> adapters;
    std::vector<std::u16string> resolutions;
    std::vector<std::u16string> samples;
    // Script comes first so that the machine's own adapter keeps number 0 and the added ones
    // become 1 and 2.
    machine.Script();
    AddDialogAdapter(*machine.m_pkD3D, "Fullscreen only", false);
    AddDialogAdapter(*machine.m_pkD3D, "Multisampling", true);
    ShowAndAccept({DeviceStep::Select(DeviceSelectionDialog::kAdapterList, 1),
                   DeviceStep::Inspect([&](HWND window) {
                       adapters = DialogListTexts(window, DeviceSelectionDialog::kAdapterList);
                       resolutions =
                           DialogListTexts(window, DeviceSelectionDialog::kResolutionList);
                       samples = DialogListTexts(window, DeviceSelectionDialog::kMultiSampleList);
                       EXPECT_EQ(IsDlgButtonChecked(window, DeviceSelectionDialog::kDepthBufferBox),
                                 BST_CHECKED);
                   })});
    EXPECT_EQ(adapters, (std::vector<std::u16string>{u"Scripted adapter", u"Multisampling"}))
        << "an adapter that cannot render in a window is left out";
    EXPECT_TRUE(resolutions.empty());
    // The order follows the Direct3D values: none is 0, nonmaskable is 1 with a line for each of
    // its levels, and two samples is 2.
    EXPECT_EQ(samples, (std::vector<std::u16string>{u"No Multisampling", u"Nonmaskable Level 0",
                                                    u"Nonmaskable Level 1", u"2 Multisamples"}));
    ASSERT_EQ(platform::DialogRuns().size(), 2u);
    EXPECT_EQ(platform::DialogRuns()[0].caption, u"Select DX9 Display Device");
    EXPECT_EQ(platform::DialogRuns()[0].parent, mainWindow.Get());

    ASSERT_EQ(requests.size(), 1u);
    const DeviceRequest& request = requests[0];
    EXPECT_EQ(request.useFlags, 0x28u);
    // No resolution can be chosen for a window, so the size stays zero.
    EXPECT_EQ(request.width, 0u);
    EXPECT_EQ(request.height, 0u);
    EXPECT_EQ(request.deviceWindow, renderWindow.Get());
    EXPECT_EQ(request.focusWindow, mainWindow.Get());
    // The list place is not the adapter number: the fullscreen-only adapter 1 is left out, so
    // place 1 stands for adapter 2.
    EXPECT_EQ(request.adapter, 2u);
    EXPECT_EQ(request.deviceKind, 0u);
    EXPECT_EQ(request.frameBufferFormat, 0u);
    EXPECT_EQ(request.frameBufferMode, 0u);
}

// Needs no fixture, since the template is built without opening a dialog or using Direct3D.
TEST(DeviceSelectionTemplateTest, ControlsInTemplateOrderWithTheDialogStyle)
{
    const DialogTemplate dialog = DeviceSelectionDialog::BuildTemplate();
    EXPECT_EQ(dialog.style, 0x90C80BC4u);
    EXPECT_EQ(dialog.placement.cx, 200);
    EXPECT_EQ(dialog.placement.cy, 140);
    EXPECT_EQ(dialog.fontName, u"Arial");
    std::vector<int> ids;
    for (const DialogItemTemplate& item : dialog.items)
    {
        ids.push_back(item.id);
    }
    // The order matters to the user as well, because Windows moves the Tab key through controls in
    // template order. The last two are the Cancel and OK buttons, IDCANCEL 2 and IDOK 1.
    EXPECT_EQ(ids, (std::vector<int>{1001, -1, 1000, -1, 1002, -1, 1003, 1004, -1, 2, 1}));
    // Button types are values, not separate flags, so the type bits are masked out and compared
    // whole. An automatic check box flips its own state when clicked.
    EXPECT_EQ(dialog.items[6].style & BS_TYPEMASK, BS_AUTOCHECKBOX);
}

TEST_F(DeviceSelectionDialogTest, FullscreenTakesTheSelectedModeAndItsFormatCode)
{
    machine.Script();
    AddDialogAdapter(*machine.m_pkD3D, "Fullscreen only", false);
    std::vector<std::u16string> adapters;
    std::vector<std::u16string> resolutions;
    // CB_GETCURSEL gives -1 when nothing is selected, so -2 can only mean that the inspection
    // never ran.
    LRESULT selected = -2;
    // The mode is switched first: while windowed is chosen, the fullscreen-only adapter is not
    // listed and place 1 does not exist. The depth box starts checked, so the single click at the
    // end clears it.
    ShowAndAccept({DeviceStep::Select(DeviceSelectionDialog::kModeList, 1),
                   DeviceStep::Select(DeviceSelectionDialog::kAdapterList, 1),
                   DeviceStep::Inspect([&](HWND window) {
                       adapters = DialogListTexts(window, DeviceSelectionDialog::kAdapterList);
                       resolutions =
                           DialogListTexts(window, DeviceSelectionDialog::kResolutionList);
                       selected = SendDlgItemMessageW(
                           window, DeviceSelectionDialog::kResolutionList, CB_GETCURSEL, 0, 0);
                   }),
                   DeviceStep::Click(DeviceSelectionDialog::kDepthBufferBox)});
    EXPECT_EQ(adapters, (std::vector<std::u16string>{u"Scripted adapter", u"Fullscreen only"}));
    EXPECT_EQ(resolutions,
              (std::vector<std::u16string>{u"800 x 600 x 32 bpp", u"640 x 480 x 32 bpp",
                                           u"640 x 480 x 16 bpp"}));
    EXPECT_EQ(selected, 1) << "640 x 480 x 32 is preselected";

    ASSERT_EQ(requests.size(), 1u);
    const DeviceRequest& request = requests[0];
    EXPECT_EQ(request.useFlags, 0x38u | 0x04u) << "depth box unchecked";
    EXPECT_EQ(request.width, 640u);
    EXPECT_EQ(request.height, 480u);
    // Fullscreen renders into the main window, where the windowed choice takes the render window.
    EXPECT_EQ(request.deviceWindow, mainWindow.Get());
    EXPECT_EQ(request.adapter, 1u);
    // The request carries the renderer's own format code, 3, not the Direct3D value 22.
    EXPECT_EQ(request.frameBufferFormat, 3u) << "D3DFMT_X8R8G8B8 (22)";
    EXPECT_EQ(request.presentationInterval, 0u);
}

TEST_F(DeviceSelectionDialogTest, FullscreenWithoutAModeFallsBackToVga)
{
    machine.Script();
    // Only 800 x 600: no entry is preselected, so OK takes no mode.
    ScriptedAdapter& adapter = machine.m_pkD3D->AddAdapter("Large only");
    adapter.SetDesktopMode(1024, 768, 60, D3DFMT_X8R8G8B8)
        .AddMode(800, 600, 60, D3DFMT_X8R8G8B8)
        .SetCaps(D3DDEVTYPE_HAL, D3DCAPS9{});
    ShowAndAccept({DeviceStep::Select(DeviceSelectionDialog::kModeList, 1),
                   DeviceStep::Select(DeviceSelectionDialog::kAdapterList, 1)});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].useFlags, 0x2Cu);
    EXPECT_EQ(requests[0].width, 640u);
    // The fallback drops the adapter choice as well: the added adapter is number 1, but the
    // request names 0.
    EXPECT_EQ(requests[0].adapter, 0u);
    EXPECT_EQ(requests[0].deviceKind, 0u);
    EXPECT_EQ(requests[0].frameBufferFormat, 0u);
    // A chosen fullscreen mode asks for interval 0, the fallback for 1.
    EXPECT_EQ(requests[0].presentationInterval, 1u);
}

TEST_F(DeviceSelectionDialogTest, PerfHudAdapterAsksForDeviceKindFiveInBothModes)
{
    // Set before Show scripts the machine, because the description alone makes the difference
    // between kind 5 here and kind 0 elsewhere.
    machine.m_sDescription = "NVIDIA PerfHUD";
    for (const bool fullscreen : {false, true})
    {
        // Both passes share one fixture, so the first pass's request must go or the count of one
        // would fail in the second.
        requests.clear();
        platform::ResetDialogScripts();
        platform::DialogScript steps;
        if (fullscreen)
        {
            steps.push_back(DeviceStep::Select(DeviceSelectionDialog::kModeList, 1));
        }
        ShowAndAccept(steps);
        ASSERT_EQ(requests.size(), 1u) << fullscreen;
        EXPECT_EQ(requests[0].deviceKind, 5u) << fullscreen;
    }
}

TEST_F(DeviceSelectionDialogTest, MultisampleChoiceReachesTheRenderer)
{
    machine.Script();
    AddDialogAdapter(*machine.m_pkD3D, "Multisampling", true);
    ShowAndAccept({DeviceStep::Select(DeviceSelectionDialog::kAdapterList, 1),
                   DeviceStep::Select(DeviceSelectionDialog::kMultiSampleList, 3)});
    ASSERT_EQ(requests.size(), 1u);
    // Place 3 is "2 Multisamples", and the mode is the plain sample count.
    EXPECT_EQ(requests[0].frameBufferMode, 2u);
    // The scripts need no reset, as the two dialog runs have used up both.
    requests.clear();
    ShowAndAccept({DeviceStep::Select(DeviceSelectionDialog::kAdapterList, 1),
                   DeviceStep::Select(DeviceSelectionDialog::kMultiSampleList, 2)});
    ASSERT_EQ(requests.size(), 1u);
    // Place 2 is "Nonmaskable Level 1": the level in the low bits, with the top bit set.
    EXPECT_EQ(requests[0].frameBufferMode, 0x80000001u);
}

TEST_F(DeviceSelectionDialogTest, CancelGivesNoRendererAndFailuresShowTheDialogAgain)
{
    platform::PushDialogScript({DeviceStep::Click(IDCANCEL)});
    EXPECT_EQ(Show(), nullptr);
    EXPECT_TRUE(requests.empty());

    // Unscripted: OK, the creation fails and is logged, then Cancel.
    log.Clear();
    platform::ResetDialogScripts();
    EXPECT_EQ(Show(), nullptr);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(platform::DialogRuns().size(), 2u);
    ASSERT_EQ(log.errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix;
    // the rest of the message is left open.
    EXPECT_EQ(log.errors[0].rfind("renderer creation failed: ", 0), 0u);
}

TEST_F(DeviceSelectionDialogTest, WindowedOkWithoutAnAdapterUsesAdapterZero)
{
    // The machine's only adapter can no longer render in a window, which leaves the windowed list
    // empty.
    machine.m_bWindowed = false;
    // Starts with an entry, so that an empty list afterwards proves the inspection ran.
    std::vector<std::u16string> adapters{u"not read"};
    ShowAndAccept({DeviceStep::Inspect([&](HWND window) {
        adapters = DialogListTexts(window, DeviceSelectionDialog::kAdapterList);
    })});
    EXPECT_TRUE(adapters.empty());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].adapter, 0u);
    EXPECT_EQ(requests[0].deviceKind, 0u);
    EXPECT_EQ(requests[0].deviceWindow, renderWindow.Get());
}

TEST_F(DeviceSelectionDialogTest, WithoutDirect3DNoDialogRuns)
{
    Direct3D9Module::SetLibraryMissing(true);
    EXPECT_EQ(Show(), nullptr);
    // The missing library is noticed before a dialog opens, so no script is needed to end one.
    EXPECT_TRUE(platform::DialogRuns().empty());
}

TEST_F(DeviceSelectionDialogTest, TheChoiceCreatesARealRenderer)
{
    realCreation = true;
    // No Cancel is pushed: a successful creation ends the selection, and a second script would be
    // left unused.
    platform::PushDialogScript({DeviceStep::Click(IDOK)});
    NiRefPtr<NiDX9Renderer> renderer = Show();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    EXPECT_EQ(renderer->GetPresentParameters().hDeviceWindow, renderWindow.Get());
    EXPECT_TRUE(renderer->GetPresentParameters().Windowed);
}
