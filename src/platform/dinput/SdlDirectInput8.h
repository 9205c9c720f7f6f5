#pragma once
// The DirectInput interface over the host: the system mouse and keyboard and
// every SDL game controller attached when asked.

#include "platform/dinput/DInput8.h"

#include <vector>

class SdlDirectInput8 : public IDirectInput8A
{
public:
    SdlDirectInput8();

    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override;
    HRESULT CreateDevice(const GUID& instance, IDirectInputDevice8A** device, void* outer) override;
    HRESULT EnumDevices(DWORD deviceClass, EnumDevicesCallback callback, void* context,
                        DWORD flags) override;
    HRESULT EnumDevicesBySemantics(const char* user, DIACTIONFORMATA* format,
                                   EnumDevicesBySemanticsCallback callback, void* context,
                                   DWORD flags) override;
    HRESULT ConfigureDevices(void* callback, DICONFIGUREDEVICESPARAMSA* params, DWORD flags,
                             void* context) override;

    // The instance a game controller's joystick id is known by.
    static GUID PadInstanceGuid(int32_t joystickId);

private:
    template <typename T> friend ULONG ReleaseComObject(T* object, ULONG& references);
    ~SdlDirectInput8() override;

    struct Attached
    {
        DIDEVICEINSTANCEA instance;
        int deviceIndex = -1;
        int32_t joystickId = -1;
    };
    std::vector<Attached> ListDevices() const;

    ULONG m_references = 1;
    bool m_padsReady = false;
};
