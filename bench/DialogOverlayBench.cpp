// A drawn frame with six open editor-sized dialogs (each with a sorted list of
// 40 entries, two edits, a trackbar, a check box and buttons) against the
// same frame without them: the cost of the Dear ImGui overlay inside Present,
// on the GL device (headless runs draw on Mesa's llvmpipe).
#include "BenchGLDevice.h"
#include "platform/window/DialogOverlay.h"
#include "platform/window/WinControls.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {
// Opens a cascade of modeless dialogs from a template built in code, then times a clear and a
// Present with the overlay switched on or off. Both benchmarks go through the same function and
// have the dialogs open, so the overlay switch is the only difference between the two timings.
constexpr WORD kBenchDialogResource = 9301;
constexpr int kBenchList = 10;
constexpr int kDialogCount = 6;

// Returning TRUE for WM_INITDIALOG leaves the initial focus to the dialog manager; FALSE for other
// messages asks for default handling.
INT_PTR BenchDialogProcedure(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG)
    {
        for (int entry = 0; entry < 40; ++entry)
        {
            // Entry 27 reads "Entry B7". The letters wrap after 26 entries, so texts arrive out of
            // order and the LBS_SORT list has to place "Entry A6" after "Entry A0".
            const std::u16string text = u"Entry " + std::u16string(1, u'A' + entry % 26) +
                                        std::u16string(1, u'0' + entry % 10);
            SendDlgItemMessageW(dialog, kBenchList, LB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(text.c_str()));
        }
    }
    return message == WM_INITDIALOG;
}

std::vector<HWND> OpenBenchDialogs()
{
    DialogTemplate dialogTemplate;
    dialogTemplate.caption = u"Bench dialog";
    dialogTemplate.placement.cx = 140;
    dialogTemplate.placement.cy = 120;
    dialogTemplate.items = {
        {kBenchList, kListBoxClass, u"", 4, 4, 60, 100, WS_CHILD | LBS_SORT | LBS_NOTIFY},
        {11, kEditClass, u"1.50,0.00,-2.25", 70, 4, 60, 12, WS_CHILD},
        {12, kEditClass, u"42", 70, 20, 60, 12, WS_CHILD},
        {13, kTrackbarClass, u"", 70, 36, 60, 12, WS_CHILD},
        {14, kButtonClass, u"Activated", 70, 52, 60, 10, WS_CHILD | BS_AUTOCHECKBOX},
        {15, kButtonClass, u"Set", 70, 66, 30, 12, WS_CHILD},
        {IDCANCEL, kButtonClass, u"Exit", 70, 100, 30, 12, WS_CHILD},
    };
    std::vector<HWND> dialogs;
    for (int index = 0; index < kDialogCount; ++index)
    {
        dialogTemplate.placement.x = static_cast<short>(10 + 40 * index);
        dialogTemplate.placement.y = static_cast<short>(10 + 20 * index);
        // The template is registered again under the same id for each dialog because its position
        // changes: the first sits at 10, 10 and the sixth at 210, 110, in dialog units.
        platform::RegisterDialogTemplate(kBenchDialogResource, dialogTemplate);
        // WM_INITDIALOG is handled before this call returns, so the list is already filled when
        // the dialog is shown.
        const HWND dialog = CreateDialogParamW(nullptr, MAKEINTRESOURCEW(kBenchDialogResource),
                                               nullptr, &BenchDialogProcedure, 0);
        ShowWindow(dialog, SW_SHOWNA);
        dialogs.push_back(dialog);
    }
    return dialogs;
}

// The device is created first and outlives the dialogs. Without a device the function returns
// before any dialog is opened, so that path has nothing to destroy.
void DrawnFrame(benchmark::State& state, bool overlay)
{
    BenchGLDevice holder(768);
    IDirect3DDevice9* device = holder.Get();
    if (!device)
    {
        state.SkipWithError("no GL device");
        return;
    }
    const std::vector<HWND> dialogs = OpenBenchDialogs();
    platform::SetDialogOverlayEnabled(overlay);
    // The overlay builds its font atlas and programs in the first frame.
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF203040, 1.0f, 0);
    device->Present(nullptr, nullptr, nullptr, nullptr);
    for (auto _ : state)
    {
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF203040, 1.0f, 0);
        device->Present(nullptr, nullptr, nullptr, nullptr);
    }
    // The switch belongs to neither the device nor the dialogs, so it is turned off here rather
    // than left on for the next benchmark.
    platform::SetDialogOverlayEnabled(false);
    // The vector holds plain handles, so each window has to be destroyed explicitly.
    for (const HWND dialog : dialogs)
    {
        DestroyWindow(dialog);
    }
}

void BM_FrameWithSixDialogs(benchmark::State& state)
{
    DrawnFrame(state, true);
}
BENCHMARK(BM_FrameWithSixDialogs)->Unit(benchmark::kMillisecond);

void BM_FrameWithoutDialogs(benchmark::State& state)
{
    DrawnFrame(state, false);
}
BENCHMARK(BM_FrameWithoutDialogs)->Unit(benchmark::kMillisecond);
} // namespace
