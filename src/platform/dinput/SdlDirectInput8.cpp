/*
 * Builds a fresh device list on each request and turns its entries into device objects.
 * ListDevices puts the keyboard and mouse first, then the attached game controllers, and
 * CreateDevice and both enumerations walk that list. An entry is matched by its instance GUID,
 * which for a controller is made from its SDL joystick instance id. The controller subsystem is
 * started with this object and stopped with it.
 */
#include "platform/dinput/SdlDirectInput8.h"

#include "platform/dinput/HostInputFeed.h"
#include "platform/dinput/SdlGamePadDevice8.h"
#include "platform/dinput/SdlKeyboardDevice8.h"
#include "platform/dinput/SdlMouseDevice8.h"
#include "platform/win32/ComRelease.h"

#include <SDL.h>

#include <cstring>

namespace {
DIDEVICEINSTANCEA SystemInstance(const GUID& guid, DWORD type, const char* name)
{
    DIDEVICEINSTANCEA instance;
    instance.guidInstance = guid;
    // For the keyboard and mouse the two GUIDs stay equal; ListDevices overwrites the product GUID
    // of a controller.
    instance.guidProduct = guid;
    instance.dwDevType = type;
    std::strncpy(instance.tszInstanceName, name, kDiNameLength - 1);
    std::strncpy(instance.tszProductName, name, kDiNameLength - 1);
    return instance;
}

bool InClass(DWORD deviceClass, DWORD type)
{
    switch (deviceClass)
    {
    case DI8DEVCLASS_ALL:
        return true;
    case DI8DEVCLASS_POINTER:
        return GET_DIDEVICE_TYPE(type) == DI8DEVTYPE_MOUSE;
    case DI8DEVCLASS_KEYBOARD:
        return GET_DIDEVICE_TYPE(type) == DI8DEVTYPE_KEYBOARD;
    case DI8DEVCLASS_GAMECTRL:
        return GET_DIDEVICE_TYPE(type) == DI8DEVTYPE_GAMEPAD;
    // An unknown class matches nothing, so EnumDevices then returns DI_OK without calling back.
    default:
        return false;
    }
}
} // namespace

SdlDirectInput8::SdlDirectInput8()
{
    // Constructs the feed so that its observer records focus losses from now on, even before the
    // first device exists.
    HostInputFeed::Get();
    m_padsReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlDirectInput8::~SdlDirectInput8()
{
    // SDL counts subsystem starts, so only a successful start may be balanced by a quit.
    if (m_padsReady)
    {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

ULONG SdlDirectInput8::Release()
{
    return ReleaseComObject(this, m_references);
}

GUID SdlDirectInput8::PadInstanceGuid(int32_t joystickId)
{
    GUID guid;
    guid.Data1 = static_cast<DWORD>(joystickId);
    guid.Data2 = 0x5344; // "SD"
    guid.Data3 = 0x4C50; // "LP"
    return guid;
}

std::vector<SdlDirectInput8::Attached> SdlDirectInput8::ListDevices() const
{
    std::vector<Attached> devices;
    devices.push_back({SystemInstance(GUID_SysKeyboard, DI8DEVTYPE_KEYBOARD, "Keyboard")});
    devices.push_back({SystemInstance(GUID_SysMouse, DI8DEVTYPE_MOUSE, "Mouse")});
    // Without the controller subsystem the keyboard and mouse are still listed.
    if (!m_padsReady)
    {
        return devices;
    }
    SDL_GameControllerUpdate();
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
    {
        if (!SDL_IsGameController(index))
        {
            continue;
        }
        const int32_t id = SDL_JoystickGetDeviceInstanceID(index);
        const char* name = SDL_GameControllerNameForIndex(index);
        Attached pad{SystemInstance(PadInstanceGuid(id), DI8DEVTYPE_GAMEPAD, name ? name : "Pad"),
                     index, id};
        // Two pads of the same model can share this product GUID, while their instance GUIDs
        // differ. The 16 bytes are copied field by field: 4, 2, 2 and 8.
        const SDL_JoystickGUID product = SDL_JoystickGetDeviceGUID(index);
        std::memcpy(&pad.instance.guidProduct.Data1, product.data, 4);
        std::memcpy(&pad.instance.guidProduct.Data2, product.data + 4, 2);
        std::memcpy(&pad.instance.guidProduct.Data3, product.data + 6, 2);
        std::memcpy(pad.instance.guidProduct.Data4, product.data + 8, 8);
        devices.push_back(pad);
    }
    return devices;
}

HRESULT SdlDirectInput8::CreateDevice(const GUID& instance, IDirectInputDevice8A** device, void*)
{
    if (!device)
    {
        return DIERR_INVALIDPARAM;
    }
    *device = nullptr;
    // The list is read again because an SDL device index can shift when controllers come or go,
    // whereas the joystick id inside the GUID stays with the connection.
    for (const Attached& attached : ListDevices())
    {
        if (!(attached.instance.guidInstance == instance))
        {
            continue;
        }
        switch (GET_DIDEVICE_TYPE(attached.instance.dwDevType))
        {
        case DI8DEVTYPE_MOUSE:
            *device = new SdlMouseDevice8(attached.instance);
            return DI_OK;
        case DI8DEVTYPE_KEYBOARD:
            *device = new SdlKeyboardDevice8(attached.instance);
            return DI_OK;
        default:
            // The new device owns the opened controller and closes it in its destructor. If
            // opening fails, the caller's pointer stays null.
            if (SDL_GameController* controller = SDL_GameControllerOpen(attached.deviceIndex))
            {
                *device = new SdlGamePadDevice8(attached.instance, controller, attached.joystickId);
                return DI_OK;
            }
            return DIERR_DEVICENOTREG;
        }
    }
    return DIERR_DEVICENOTREG;
}

HRESULT SdlDirectInput8::EnumDevices(DWORD deviceClass, EnumDevicesCallback callback, void* context,
                                     DWORD)
{
    if (!callback)
    {
        return DIERR_INVALIDPARAM;
    }
    for (const Attached& attached : ListDevices())
    {
        if (InClass(deviceClass, attached.instance.dwDevType) &&
            callback(&attached.instance, context) == DIENUM_STOP)
        {
            break;
        }
    }
    return DI_OK;
}

HRESULT SdlDirectInput8::EnumDevicesBySemantics(const char*, DIACTIONFORMATA* format,
                                                EnumDevicesBySemanticsCallback callback,
                                                void* context, DWORD)
{
    if (!callback || !format)
    {
        return DIERR_INVALIDPARAM;
    }
    const std::vector<Attached> devices = ListDevices();
    // With three devices the callback sees 2, 1 and 0 remaining. A device that cannot be created
    // is skipped but still counted down.
    DWORD remaining = static_cast<DWORD>(devices.size());
    for (const Attached& attached : devices)
    {
        --remaining;
        IDirectInputDevice8A* device = nullptr;
        if (FAILED(CreateDevice(attached.instance.guidInstance, &device, nullptr)))
        {
            continue;
        }
        const BOOL goOn = callback(&attached.instance, device, 0, remaining, context);
        // Drops the reference held by this loop; a callback that keeps the device must call AddRef
        // first.
        device->Release();
        if (goOn == DIENUM_STOP)
        {
            break;
        }
    }
    return DI_OK;
}

HRESULT SdlDirectInput8::ConfigureDevices(void*, DICONFIGUREDEVICESPARAMSA* params, DWORD, void*)
{
    return params ? DI_OK : DIERR_INVALIDPARAM;
}
