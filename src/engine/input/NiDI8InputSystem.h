#pragma once
// The input system over DirectInput 8: it enumerates the attached devices
// (game pads by the default action format, which opens them in the first
// free slots; the system keyboard and mouse into the list of available
// devices), opens the keyboard and mouse on request and re-acquires lost
// devices.

#include "engine/input/NiInputSystem.h"

#include <array>
#include <string>

class NiInputDI8GamePad;

class NiDI8InputSystem : public NiInputSystem
{
    NI_DECLARE_CLASS;

public:
    static constexpr uint32_t DEFAULT_ACTION_COUNT = 21;

    class DI8CreateParams : public NiInputSystem::CreateParams
    {
        NI_DECLARE_CLASS;

    public:
        HINSTANCE m_hInstance = nullptr;
        HWND m_hWnd = nullptr;
        // Null for the default name of each game-pad action.
        std::array<const char*, DEFAULT_ACTION_COUNT> m_apcActionNames{};
    };

    // Null for parameters of another class or a failed initialisation.
    static NiRefPtr<NiDI8InputSystem> Create(CreateParams* params);
    ~NiDI8InputSystem() override;

    NiInputGamePad* OpenGamePad(uint32_t port, uint32_t slot) override;
    using NiInputSystem::OpenGamePad;
    NiInputMouse* OpenMouse() override;
    NiInputKeyboard* OpenKeyboard() override;
    uint32_t HandleDeviceChanges() override;
    uint32_t CheckEnumerationStatus() override;
    uint32_t ConfigureDevices() override;
    uint32_t Initialize(CreateParams* params) override;
    uint32_t Shutdown() override;
    uint32_t EnumerateDevices();
    uint32_t EnumerateDeviceObjects(NiInputDeviceDesc* desc, IDirectInputDevice8A* device);

private:
    NiDI8InputSystem();

    bool BuildDefaultActionFormat();
    bool SetDefaultActionMap(IDirectInputDevice8A* device);
    void AddDefaultActionMappedDevice(const DIDEVICEINSTANCEA& instance,
                                      IDirectInputDevice8A* device);
    void ListDevice(const DIDEVICEINSTANCEA& instance);
    NiInputDeviceDesc* FindDescription(NiInputDeviceDesc::Type type) const;
    // Opens the system keyboard or mouse once into its slot; the open device
    // on later calls.
    template <typename DI8Device, typename Device>
    Device* OpenSystemDevice(NiRefPtr<Device>& slot, NiInputDeviceDesc::Type type, uint32_t flags);

    static BOOL BySemanticsCallback(const DIDEVICEINSTANCEA* instance, IDirectInputDevice8A* device,
                                    DWORD flags, DWORD remaining, void* context);
    static BOOL ListCallback(const DIDEVICEINSTANCEA* instance, void* context);

    IDirectInput8A* m_pkDirectInput = nullptr;
    std::array<std::string, DEFAULT_ACTION_COUNT> m_akActionNames;
    std::array<DIACTIONA, DEFAULT_ACTION_COUNT> m_akDefaultActions{};
    DIACTIONFORMATA m_kActionFormat;
};
