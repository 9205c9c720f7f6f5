/*
 * Runs a modal dialog built in memory and turns the user's choice into the arguments of a renderer
 * creation, repeating until one succeeds or the user cancels. The lists depend on each other:
 * window mode decides the adapters, the adapter decides the resolutions, and all of these decide
 * the multisample entries, so a change refills the lists after it in that order. Each list entry
 * carries its value as item data, which is read back on OK. The running dialog is reached through
 * a static pointer, so one dialog can run at a time.
 */
#include "graphics/device/DeviceSelectionDialog.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/Strings.h"
#include "engine/renderer/dx9/device/NiDX9SystemInfo.h"

#include <cstring>
#include <string>

namespace {
constexpr char16_t kDeviceDialogSource[] = u"Source\\DeviceSelectionDialog";

// The data is tied to the index the list returns, so a reader never has to work out a value from
// an entry's position.
void AddDeviceListEntry(HWND dialog, int list, const WString& text, LPARAM data)
{
    const LRESULT index =
        SendDlgItemMessageW(dialog, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendDlgItemMessageW(dialog, list, CB_SETITEMDATA, static_cast<WPARAM>(index), data);
}

void EmptyDeviceList(HWND dialog, int list)
{
    SendDlgItemMessageW(dialog, list, CB_RESETCONTENT, 0, 0);
}

// Widens character by character, which is enough for the ASCII digits and words passed here.
// Adapter descriptions go through NarrowToWide instead.
WString DeviceListText(const std::string& text)
{
    return WString(text.begin(), text.end());
}

// The adapter is recognised by its description text alone; a null adapter or description counts as
// no match.
bool IsPerfHudAdapter(const NiDX9AdapterInfo* adapter)
{
    const char* description = adapter ? adapter->GetDescription() : nullptr;
    return description &&
           (std::strstr(description, "NVPerfHUD") || std::strstr(description, "NVIDIA PerfHUD"));
}
} // namespace

// Set only while RunDeviceDialog is inside the modal call; the dialog procedure is a static
// callback and finds its object here.
DeviceSelectionDialog* DeviceSelectionDialog::ms_pkActive = nullptr;

// An empty function is replaced by the default, so m_kCreate can be called without a check.
DeviceSelectionDialog::DeviceSelectionDialog(CreateFunction create) : m_kCreate(std::move(create))
{
    if (!m_kCreate)
    {
        m_kCreate = [](const CreationRequest& r) {
            return NiDX9Renderer::Create(r.width, r.height, r.useFlags, r.deviceWindow,
                                         r.focusWindow, r.adapter, r.deviceKind,
                                         r.frameBufferFormat, D3DFMT_UNKNOWN,
                                         r.presentationInterval, 0, r.frameBufferMode, 1, 0);
        };
    }
}

NiRefPtr<NiDX9Renderer> DeviceSelectionDialog::ShowDeviceSelection(HWND mainWindow,
                                                                   HWND renderWindow)
{
    m_pkSystem = NiDX9Renderer::GetAdapterInfo();
    if (!m_pkSystem)
    {
        return nullptr;
    }
    return CreateRendererFromDialog(mainWindow, renderWindow);
}

NiRefPtr<NiDX9Renderer> DeviceSelectionDialog::CreateRendererFromDialog(HWND mainWindow,
                                                                        HWND renderWindow)
{
    // Taken once before the loop, so that each retry starts from the window's original place and
    // size, even if a failed creation changed them.
    RECT placement;
    GetWindowRect(mainWindow, &placement);
    for (;;)
    {
        Choice choice;
        if (!RunDeviceDialog(mainWindow, choice))
        {
            return nullptr;
        }
        NiRefPtr<NiDX9Renderer> renderer = m_kCreate(MakeRequest(choice, mainWindow, renderWindow));
        if (renderer)
        {
            return renderer;
        }
        ERRORLOG()
            .At(kDeviceDialogSource, __LINE__)
            .Error(u"renderer creation failed: #", NarrowToWide(NiDX9Renderer::GetLastError()));
        MoveWindow(mainWindow, placement.left, placement.top, placement.right - placement.left,
                   placement.bottom - placement.top, TRUE);
    }
}

bool DeviceSelectionDialog::RunDeviceDialog(HWND mainWindow, Choice& choice)
{
    // Covers callers that did not come through ShowDeviceSelection. If there is still no system
    // the dialog is shown all the same, with an empty adapter list.
    if (!m_pkSystem)
    {
        m_pkSystem = NiDX9Renderer::GetAdapterInfo();
    }
    const DialogTemplate dialogTemplate = BuildTemplate();
    // Has to be set before the modal call, because WM_INITDIALOG arrives while that call is still
    // running.
    ms_pkActive = this;
    const INT_PTR result =
        DialogBoxIndirectParamW(nullptr, &dialogTemplate, mainWindow, &DialogProcedure, 0);
    ms_pkActive = nullptr;
    // A dialog that could not be shown counts as cancelled.
    if (result != IDOK)
    {
        return false;
    }
    // The choice outlives the dialog window: OnCommand stored it before the lists were emptied.
    choice = m_kChosen;
    return true;
}

// Builds one of three requests: windowed, full screen with a complete choice, or a full-screen
// fallback. Fields a branch does not set keep their zero defaults, so a windowed request passes
// width and height 0.
DeviceSelectionDialog::CreationRequest
DeviceSelectionDialog::MakeRequest(const Choice& choice, HWND mainWindow, HWND renderWindow)
{
    CreationRequest request;
    request.useFlags = NiDX9Renderer::USE_STENCIL | NiDX9Renderer::USE_MULTITHREADED;
    if (!choice.depthBuffer)
    {
        request.useFlags |= NiDX9Renderer::USE_16BITBUFFERS;
    }
    if (choice.fullscreen)
    {
        request.useFlags |= NiDX9Renderer::USE_FULLSCREEN;
    }
    // OK in windowed mode with no adapter listed gets adapter 0 and the
    // hardware kind rather than reading through a missing adapter.
    uint32_t kind = 0;
    // The description test comes first, so such an adapter gets its own kind even when its usable
    // device is a hardware one.
    if (IsPerfHudAdapter(choice.adapter))
    {
        kind = kPerfHudDevice;
    }
    else if (choice.device && choice.device->GetDeviceType() == D3DDEVTYPE_REF)
    {
        kind = kReferenceDevice;
    }
    const uint32_t ordinal = choice.adapter ? choice.adapter->GetAdapterOrdinal() : 0;
    request.focusWindow = mainWindow;
    if (!choice.fullscreen)
    {
        request.deviceWindow = renderWindow;
        request.adapter = ordinal;
        request.deviceKind = kind;
        request.frameBufferMode = choice.multiSample;
    }
    else if (choice.adapter && choice.device && choice.mode)
    {
        request.width = choice.mode->GetWidth();
        request.height = choice.mode->GetHeight();
        // Full screen draws into the main window itself, while windowed mode draws into the
        // separate render window.
        request.deviceWindow = mainWindow;
        request.adapter = ordinal;
        request.deviceKind = kind;
        request.frameBufferFormat = NiDX9Renderer::GetFBFormat(choice.mode->GetFormat());
        request.frameBufferMode = choice.multiSample;
    }
    else
    {
        // Reached in full-screen mode when the adapter, device or mode is missing. The ordinal and
        // kind worked out above are not used: the request stays at adapter 0 and the hardware
        // kind, without multisampling.
        request.width = 640;
        request.height = 480;
        request.deviceWindow = mainWindow;
        request.presentationInterval = 1;
    }
    return request;
}

// Describes the dialog without a resource file. Positions and sizes are in dialog units, and the
// height of a drop-down list includes its opened part.
DialogTemplate DeviceSelectionDialog::BuildTemplate()
{
    constexpr DWORD list = WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    constexpr DWORD label = WS_CHILD | WS_VISIBLE;
    constexpr DWORD check = WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP;
    constexpr DWORD button = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP;
    DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER |
                   DS_SETFOREGROUND | DS_NOIDLEMSG | DS_3DLOOK | DS_SETFONT;
    dialog.placement = {0, 0, 200, 140};
    // Visible only until OnInitDialog sets another title.
    dialog.caption = u"Select Desired DirectX9 Device";
    dialog.fontName = u"Arial";
    dialog.fontSize = 8;
    // The order of the items is also the tab order. The labels share the id -1 because no code
    // addresses them.
    dialog.items = {
        {kModeList, u"COMBOBOX", u"", 55, 5, 133, 45, list},
        {-1, u"STATIC", u"Mode:", 5, 5, 41, 13, label},
        {kAdapterList, u"COMBOBOX", u"", 55, 27, 133, 45, list},
        {-1, u"STATIC", u"Adapter:", 5, 27, 41, 13, label},
        {kResolutionList, u"COMBOBOX", u"", 55, 49, 133, 45, list},
        {-1, u"STATIC", u"Resolution:", 5, 49, 41, 13, label},
        {kDepthBufferBox, u"BUTTON", u"Use 24/32-bit ZBuffer if available", 40, 66, 120, 14, check},
        {kMultiSampleList, u"COMBOBOX", u"", 55, 88, 133, 45, list},
        {-1, u"STATIC", u"MultiSample:", 5, 88, 41, 13, label},
        {IDCANCEL, u"BUTTON", u"CANCEL", 123, 110, 51, 14, button},
        {IDOK, u"BUTTON", u"OK", 40, 110, 51, 14, button},
    };
    return dialog;
}

// Returns TRUE for the messages it handles and FALSE for the rest, which leaves those to the
// default dialog handling.
INT_PTR DeviceSelectionDialog::DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    DeviceSelectionDialog* self = ms_pkActive;
    if (!self)
    {
        return FALSE;
    }
    if (message == WM_INITDIALOG)
    {
        self->OnInitDialog(dialog);
        return TRUE;
    }
    if (message == WM_COMMAND)
    {
        // Only the control id is passed on, not the notification code in the high word. OnCommand
        // therefore also runs when a list merely gains focus or opens, and has to compare values
        // to find a real change.
        self->OnCommand(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

void DeviceSelectionDialog::OnInitDialog(HWND dialog)
{
    SetWindowTextW(dialog, u"Select DX9 Display Device");
    EmptyDeviceList(dialog, kModeList);
    AddDeviceListEntry(dialog, kModeList, u"Windowed", 0);
    AddDeviceListEntry(dialog, kModeList, u"Fullscreen", 1);
    SendDlgItemMessageW(dialog, kModeList, CB_SETCURSEL, 0, 0);
    // m_kChosen may still hold the choice of an earlier round, so the flag is set back to match
    // the selected "Windowed" entry before FillAdapters reads it.
    m_kChosen.fullscreen = false;
    m_bActive = true;
    // The order matters: the resolutions need the chosen adapter, and the multisample entries need
    // the device and the mode.
    FillAdapters(dialog);
    FillResolutions(dialog);
    FillMultiSamples(dialog);
    CheckDlgButton(dialog, kDepthBufferBox, BST_CHECKED);
}

void DeviceSelectionDialog::OnCommand(HWND dialog, int id)
{
    if (id == IDOK)
    {
        // OK reads the lists again instead of relying on the values tracked during selection. In
        // windowed mode the resolution list is empty, so the mode becomes null. The fullscreen
        // flag is not read again, as the mode list branch keeps it current.
        const LPARAM adapter = SelectedData(dialog, kAdapterList);
        m_kChosen.adapter = adapter >= 0 && m_pkSystem
                                ? m_pkSystem->GetAdapter(static_cast<UINT>(adapter))
                                : nullptr;
        m_kChosen.device = UsableDevice(m_kChosen.adapter);
        const LPARAM mode = SelectedData(dialog, kResolutionList);
        m_kChosen.mode = mode >= 0 && m_kChosen.adapter
                             ? m_kChosen.adapter->GetModeGroup(static_cast<size_t>(mode))
                             : nullptr;
        const LPARAM samples = SelectedData(dialog, kMultiSampleList);
        m_kChosen.multiSample = samples >= 0 ? static_cast<uint32_t>(samples) : 0;
        m_kChosen.depthBuffer = IsDlgButtonChecked(dialog, kDepthBufferBox) == BST_CHECKED;
        Finish(dialog, IDOK);
        return;
    }
    if (id == IDCANCEL)
    {
        // RunDeviceDialog accepts only IDOK, so 0 counts as cancelled.
        Finish(dialog, 0);
        return;
    }
    // After Finish has begun, list notifications no longer change the choice. OK and Cancel are
    // handled above and do not depend on this flag.
    if (!m_bActive)
    {
        return;
    }
    if (id == kAdapterList)
    {
        // An ordinal of 0 or more means FillAdapters listed an entry, which it does only with a
        // system, so m_pkSystem is not null in that case.
        const LPARAM ordinal = SelectedData(dialog, kAdapterList);
        const NiDX9AdapterInfo* adapter =
            ordinal >= 0 ? m_pkSystem->GetAdapter(static_cast<UINT>(ordinal)) : nullptr;
        // Without the comparison, each notification of this list would refill the other two and
        // throw away the user's selections there.
        if (adapter && adapter != m_kChosen.adapter)
        {
            m_kChosen.adapter = adapter;
            m_kChosen.device = UsableDevice(adapter);
            FillResolutions(dialog);
            FillMultiSamples(dialog);
        }
    }
    else if (id == kModeList)
    {
        // The entries carry 0 for windowed and 1 for full screen; no selection gives -1 and counts
        // as windowed.
        const bool fullscreen = SelectedData(dialog, kModeList) > 0;
        if (fullscreen != m_kChosen.fullscreen)
        {
            m_kChosen.fullscreen = fullscreen;
            // Even the adapters are listed anew, because windowed mode leaves out devices that
            // cannot render in a window.
            FillAdapters(dialog);
            FillResolutions(dialog);
            FillMultiSamples(dialog);
        }
    }
    else if (id == kResolutionList)
    {
        const LPARAM index = SelectedData(dialog, kResolutionList);
        const NiDX9DisplayModeGroup* mode =
            index >= 0 && m_kChosen.adapter
                ? m_kChosen.adapter->GetModeGroup(static_cast<size_t>(index))
                : nullptr;
        // Only the multisample entries depend on the mode, through its pixel format, so nothing
        // else is refilled.
        if (mode && mode != m_kChosen.mode)
        {
            m_kChosen.mode = mode;
            FillMultiSamples(dialog);
        }
    }
}

// Callers must read the selections first, since the lists are emptied here. The result becomes the
// return value of the modal call in RunDeviceDialog.
void DeviceSelectionDialog::Finish(HWND dialog, INT_PTR result)
{
    m_bActive = false;
    for (const int list : {kModeList, kAdapterList, kResolutionList, kMultiSampleList})
    {
        EmptyDeviceList(dialog, list);
    }
    EndDialog(dialog, result);
}

// Lists the adapters that have a usable device and makes the first one listed the chosen one,
// which matches the selection of entry 0 at the end. With nothing to list, adapter and device stay
// null.
void DeviceSelectionDialog::FillAdapters(HWND dialog)
{
    EmptyDeviceList(dialog, kAdapterList);
    m_kChosen.adapter = nullptr;
    m_kChosen.device = nullptr;
    const UINT count = m_pkSystem ? m_pkSystem->GetAdapterCount() : 0;
    for (UINT ordinal = 0; ordinal < count; ++ordinal)
    {
        const NiDX9AdapterInfo* adapter = m_pkSystem->GetAdapter(ordinal);
        const NiDX9DeviceInfo* device = UsableDevice(adapter);
        if (!device || (!m_kChosen.fullscreen && !device->CanRenderWindowed()))
        {
            continue;
        }
        // The ordinal is stored because skipped adapters shift the positions: if adapter 0 is left
        // out, adapter 1 becomes entry 0 with data 1.
        AddDeviceListEntry(dialog, kAdapterList, NarrowToWide(adapter->GetDescription()), ordinal);
        if (!m_kChosen.adapter)
        {
            m_kChosen.adapter = adapter;
            m_kChosen.device = device;
        }
    }
    SendDlgItemMessageW(dialog, kAdapterList, CB_SETCURSEL, 0, 0);
}

// Needs the adapter set by FillAdapters. Windowed mode has no resolutions to offer, so the list
// stays empty and the mode null.
void DeviceSelectionDialog::FillResolutions(HWND dialog)
{
    EmptyDeviceList(dialog, kResolutionList);
    m_kChosen.mode = nullptr;
    if (!m_kChosen.fullscreen || !m_kChosen.adapter)
    {
        return;
    }
    const NiDX9AdapterInfo& adapter = *m_kChosen.adapter;
    LPARAM preferred32 = -1;
    LPARAM preferred16 = -1;
    for (size_t index = 0; index < adapter.GetModeGroupCount(); ++index)
    {
        const NiDX9DisplayModeGroup* mode = adapter.GetModeGroup(index);
        const int bits = mode->GetBitDepth();
        AddDeviceListEntry(dialog, kResolutionList,
                           DeviceListText(std::to_string(mode->GetWidth()) + " x " +
                                          std::to_string(mode->GetHeight()) + " x " +
                                          std::to_string(bits) + " bpp"),
                           static_cast<LPARAM>(index));
        const bool vga = mode->GetWidth() == 640 && mode->GetHeight() == 480;
        // The test for a negative value keeps the first match when several modes have the same
        // size and depth.
        if (vga && bits == 32 && preferred32 < 0)
        {
            preferred32 = static_cast<LPARAM>(index);
        }
        if (vga && bits == 16 && preferred16 < 0)
        {
            preferred16 = static_cast<LPARAM>(index);
        }
    }
    // Prefers 640 x 480 at 32 bits, then at 16. With neither, selected is -1, which clears the
    // list's selection. Pressing OK then yields a null mode, and MakeRequest takes its 640 x 480
    // fallback.
    const LPARAM selected = preferred32 >= 0 ? preferred32 : preferred16;
    SendDlgItemMessageW(dialog, kResolutionList, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    // Until the selection changes the first mode is the chosen one.
    m_kChosen.mode = adapter.GetModeGroup(0);
}

// Has to run after the other lists are filled, because support is asked for a given device, window
// mode, colour format and depth format.
void DeviceSelectionDialog::FillMultiSamples(HWND dialog)
{
    EmptyDeviceList(dialog, kMultiSampleList);
    m_kChosen.multiSample = 0;
    const NiDX9DeviceInfo* device = m_kChosen.device;
    if (!device)
    {
        return;
    }
    const bool windowed = !m_kChosen.fullscreen;
    const int depthBits = m_kChosen.depthBuffer ? 32 : 16;
    // Stays unknown in full-screen mode without a mode. Windowed mode has no display mode to take
    // a format from and asks the device for a frame buffer format instead.
    D3DFORMAT format = D3DFMT_UNKNOWN;
    if (!windowed && m_kChosen.mode)
    {
        format = m_kChosen.mode->GetFormat();
    }
    else if (windowed)
    {
        format = NiDX9Renderer::GetD3DFormat(device->FindFrameBufferFormat(true, depthBits));
    }
    const D3DFORMAT depth = device->FindDepthStencilFormat(format, format, depthBits, false);
    AddDeviceListEntry(dialog, kMultiSampleList, u"No Multisampling", 0);
    if (const NiDX9DisplayFormatInfo* info = device->GetFormatInfo(format))
    {
        const uint8_t levels = info->GetQualityLevels(windowed, format, depth);
        for (uint32_t level = 0; level < levels; ++level)
        {
            // The quality bit in the data keeps level 2 apart from the entry for 2 samples.
            AddDeviceListEntry(dialog, kMultiSampleList,
                               DeviceListText("Nonmaskable Level " + std::to_string(level)),
                               static_cast<LPARAM>(level | NiDX9Renderer::FBMODE_QUALITY));
        }
        // Counts the device does not support are left out, so the position of an entry says
        // nothing about its sample count.
        for (uint32_t samples = 2; samples <= 16; ++samples)
        {
            if (info->IsMultiSampleSupported(windowed, samples, format, depth))
            {
                AddDeviceListEntry(dialog, kMultiSampleList,
                                   DeviceListText(std::to_string(samples) + " Multisamples"),
                                   static_cast<LPARAM>(samples));
            }
        }
    }
    SendDlgItemMessageW(dialog, kMultiSampleList, CB_SETCURSEL, 0, 0);
}

// An empty list or one without a selection reports a negative index, which must not be used to ask
// for item data.
LPARAM DeviceSelectionDialog::SelectedData(HWND dialog, int list)
{
    const LRESULT selected = SendDlgItemMessageW(dialog, list, CB_GETCURSEL, 0, 0);
    if (selected < 0)
    {
        return -1;
    }
    return SendDlgItemMessageW(dialog, list, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0);
}

// Prefers the hardware device and takes the reference rasterizer only when no hardware device is
// available. MakeRequest later turns that second case into kReferenceDevice.
const NiDX9DeviceInfo* DeviceSelectionDialog::UsableDevice(const NiDX9AdapterInfo* adapter)
{
    if (!adapter)
    {
        return nullptr;
    }
    for (const D3DDEVTYPE type : {D3DDEVTYPE_HAL, D3DDEVTYPE_REF})
    {
        const NiDX9DeviceInfo* device = adapter->GetDeviceInfo(type);
        if (device && device->IsAvailable())
        {
            return device;
        }
    }
    return nullptr;
}
