#pragma once
// The device selection dialog, shown instead of the configured display
// settings when the application's Debug setting is on: windowed or full
// screen, the adapter, the display mode, a 24/32-bit depth buffer and
// multisampling. The renderer is created from the choice; a failed creation
// shows the dialog again, and cancelling leaves the program without one.

#include "engine/main/object/NiRefPtr.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "platform/window/WinDialog.h"

#include <cstdint>
#include <functional>

class NiDX9AdapterInfo;
class NiDX9DeviceInfo;
class NiDX9DisplayModeGroup;
class NiDX9SystemInfo;

class DeviceSelectionDialog
{
public:
    // Control ids of the template.
    static constexpr int kAdapterList = 1000;
    static constexpr int kModeList = 1001;
    static constexpr int kResolutionList = 1002;
    static constexpr int kDepthBufferBox = 1003;
    static constexpr int kMultiSampleList = 1004;
    // Device kinds beyond the hardware one (0).
    static constexpr uint32_t kReferenceDevice = NiDX9Renderer::DEVDESC_REF;
    static constexpr uint32_t kPerfHudDevice = NiDX9Renderer::DEVDESC_REF_HWVERTEX;

    struct Choice
    {
        const NiDX9AdapterInfo* adapter = nullptr;
        const NiDX9DeviceInfo* device = nullptr;
        bool fullscreen = false;
        // Only in full-screen mode.
        const NiDX9DisplayModeGroup* mode = nullptr;
        bool depthBuffer = false;
        // 0 none, 2 to 16 samples, or a nonmaskable quality level with bit 31.
        uint32_t multiSample = 0;
    };
    // The arguments of NiDX9Renderer::Create.
    struct CreationRequest
    {
        uint32_t width = 0;
        uint32_t height = 0;
        uint32_t useFlags = 0;
        HWND deviceWindow = nullptr;
        HWND focusWindow = nullptr;
        uint32_t adapter = 0;
        uint32_t deviceKind = 0;
        uint32_t frameBufferFormat = 0;
        uint32_t presentationInterval = 0;
        uint32_t frameBufferMode = 0;
    };
    using CreateFunction = std::function<NiRefPtr<NiDX9Renderer>(const CreationRequest&)>;

    // Creates through NiDX9Renderer::Create unless another function is given.
    explicit DeviceSelectionDialog(CreateFunction create = {});

    // Null without a Direct3D system description or when cancelled.
    NiRefPtr<NiDX9Renderer> ShowDeviceSelection(HWND mainWindow, HWND renderWindow);
    NiRefPtr<NiDX9Renderer> CreateRendererFromDialog(HWND mainWindow, HWND renderWindow);
    // False when cancelled or the dialog could not run.
    bool RunDeviceDialog(HWND mainWindow, Choice& choice);

    static CreationRequest MakeRequest(const Choice& choice, HWND mainWindow, HWND renderWindow);
    static DialogTemplate BuildTemplate();

private:
    static INT_PTR DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void OnInitDialog(HWND dialog);
    void OnCommand(HWND dialog, int id);
    void Finish(HWND dialog, INT_PTR result);
    void FillAdapters(HWND dialog);
    void FillResolutions(HWND dialog);
    void FillMultiSamples(HWND dialog);
    // The selected entry's data, -1 without a selection.
    static LPARAM SelectedData(HWND dialog, int list);
    static const NiDX9DeviceInfo* UsableDevice(const NiDX9AdapterInfo* adapter);

    static DeviceSelectionDialog* ms_pkActive;

    CreateFunction m_kCreate;
    const NiDX9SystemInfo* m_pkSystem = nullptr;
    Choice m_kChosen;
    bool m_bActive = false;
};
