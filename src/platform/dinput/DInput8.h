#pragma once
// The DirectInput 8 shape the engine's input layer is written against: the
// system mouse and keyboard and the game controllers of the host (SDL2),
// enumerated, created as devices with formats, cooperative levels and
// properties, read as 20-byte buffered items or as a state snapshot, and
// mapped to actions by semantics. Mouse movement, buttons and keys come from
// the host events the window's message pump takes; pads are SDL game
// controllers. The configuration dialog has no stand-in: it succeeds at once.

#include "platform/win32/ComTypes.h"
#include "platform/window/WinUser.h"

#include <cstdint>

constexpr DWORD DIRECTINPUT_VERSION = 0x0800;

// Results.
constexpr HRESULT DI_OK = S_OK;
constexpr HRESULT DI_BUFFEROVERFLOW = S_FALSE;
constexpr HRESULT DI_NOEFFECT = S_FALSE;
constexpr HRESULT DIERR_OTHERAPPHASPRIO = E_ACCESSDENIED;
constexpr HRESULT DIERR_NOTACQUIRED = static_cast<HRESULT>(0x8007000C);
constexpr HRESULT DIERR_INPUTLOST = static_cast<HRESULT>(0x8007001E);
constexpr HRESULT DIERR_NOTINITIALIZED = static_cast<HRESULT>(0x80070015);
constexpr HRESULT DIERR_INVALIDPARAM = E_INVALIDARG;
constexpr HRESULT DIERR_UNSUPPORTED = E_NOTIMPL;
constexpr HRESULT DIERR_DEVICENOTREG = static_cast<HRESULT>(0x80040154);
constexpr HRESULT DIERR_UNPLUGGED = static_cast<HRESULT>(0x80040209);
constexpr HRESULT DIERR_ACQUIRED = static_cast<HRESULT>(0x800700AA);

// Device types (low byte of dwDevType) and classes of EnumDevices.
constexpr DWORD DI8DEVTYPE_DEVICE = 0x11;
constexpr DWORD DI8DEVTYPE_MOUSE = 0x12;
constexpr DWORD DI8DEVTYPE_KEYBOARD = 0x13;
constexpr DWORD DI8DEVTYPE_JOYSTICK = 0x14;
constexpr DWORD DI8DEVTYPE_GAMEPAD = 0x15;
constexpr DWORD DI8DEVTYPE_DRIVING = 0x16;
constexpr DWORD DI8DEVTYPE_FLIGHT = 0x17;
constexpr DWORD DI8DEVTYPE_1STPERSON = 0x18;
constexpr DWORD DI8DEVTYPE_DEVICECTRL = 0x19;
constexpr DWORD DI8DEVTYPE_SCREENPOINTER = 0x1A;
constexpr DWORD DI8DEVTYPE_REMOTE = 0x1B;
constexpr DWORD DI8DEVTYPE_SUPPLEMENTAL = 0x1C;
constexpr DWORD DI8DEVCLASS_ALL = 0;
constexpr DWORD DI8DEVCLASS_POINTER = 2;
constexpr DWORD DI8DEVCLASS_KEYBOARD = 3;
constexpr DWORD DI8DEVCLASS_GAMECTRL = 4;
constexpr DWORD DIEDFL_ATTACHEDONLY = 0x1;
constexpr DWORD DIEDBSFL_ATTACHEDONLY = 0x0;

constexpr BYTE GET_DIDEVICE_TYPE(DWORD devType)
{
    return static_cast<BYTE>(devType & 0xFF);
}

// Cooperative levels.
constexpr DWORD DISCL_EXCLUSIVE = 0x1;
constexpr DWORD DISCL_NONEXCLUSIVE = 0x2;
constexpr DWORD DISCL_FOREGROUND = 0x4;
constexpr DWORD DISCL_BACKGROUND = 0x8;

// Enumeration callbacks answer whether to go on.
constexpr BOOL DIENUM_STOP = 0;
constexpr BOOL DIENUM_CONTINUE = 1;

// Offsets of the extended mouse state (3 axes, 8 buttons).
constexpr DWORD DIMOFS_X = 0;
constexpr DWORD DIMOFS_Y = 4;
constexpr DWORD DIMOFS_Z = 8;
constexpr DWORD DIMOFS_BUTTON0 = 12;
constexpr DWORD DIMOFS_BUTTON7 = 19;

// Object types of DIDEVICEOBJECTINSTANCE::dwType and EnumObjects.
constexpr DWORD DIDFT_ALL = 0;
constexpr DWORD DIDFT_RELAXIS = 0x1;
constexpr DWORD DIDFT_ABSAXIS = 0x2;
constexpr DWORD DIDFT_AXIS = 0x3;
constexpr DWORD DIDFT_PSHBUTTON = 0x4;
constexpr DWORD DIDFT_BUTTON = 0xC;
constexpr DWORD DIDFT_POV = 0x10;

// A point of view at rest.
constexpr DWORD DIPOV_CENTERED = 0xFFFFFFFF;

// Buffered data: one item of a device's buffer. uAppData is 32 bits, so an
// item is 20 bytes as the data's consumers count it.
struct DIDEVICEOBJECTDATA
{
    DWORD dwOfs = 0;
    DWORD dwData = 0;
    DWORD dwTimeStamp = 0;
    DWORD dwSequence = 0;
    DWORD uAppData = 0;
};
static_assert(sizeof(DIDEVICEOBJECTDATA) == 20);

// Data formats; the devices know the two standard ones by address.
struct DIDATAFORMAT
{
    DWORD dwSize = 0;
    DWORD dwObjSize = 0;
    DWORD dwFlags = 0;
    DWORD dwDataSize = 0;
    DWORD dwNumObjs = 0;
};
extern const DIDATAFORMAT c_dfDIMouse2;
extern const DIDATAFORMAT c_dfDIKeyboard;

// Properties.
using DIPROPID = uintptr_t;
constexpr DIPROPID DIPROP_BUFFERSIZE = 1;
constexpr DIPROPID DIPROP_RANGE = 4;
constexpr DIPROPID DIPROP_DEADZONE = 5;
constexpr DWORD DIPH_DEVICE = 0;
constexpr DWORD DIPH_BYOFFSET = 1;

struct DIPROPHEADER
{
    DWORD dwSize = 0;
    DWORD dwHeaderSize = sizeof(DIPROPHEADER);
    DWORD dwObj = 0;
    DWORD dwHow = DIPH_DEVICE;
};

struct DIPROPDWORD
{
    DIPROPHEADER diph{sizeof(DIPROPDWORD)};
    DWORD dwData = 0;
};

struct DIPROPRANGE
{
    DIPROPHEADER diph{sizeof(DIPROPRANGE)};
    LONG lMin = 0;
    LONG lMax = 0;
};

constexpr DWORD kDiNameLength = 260;

struct DIDEVICEINSTANCEA
{
    DWORD dwSize = sizeof(DIDEVICEINSTANCEA);
    GUID guidInstance;
    GUID guidProduct;
    DWORD dwDevType = 0;
    char tszInstanceName[kDiNameLength] = {};
    char tszProductName[kDiNameLength] = {};
};

struct DIDEVICEOBJECTINSTANCEA
{
    DWORD dwSize = sizeof(DIDEVICEOBJECTINSTANCEA);
    GUID guidType;
    DWORD dwOfs = 0;
    DWORD dwType = 0;
    DWORD dwFlags = 0;
    char tszName[kDiNameLength] = {};
};

// Object type identifiers.
extern const GUID GUID_XAxis;
extern const GUID GUID_YAxis;
extern const GUID GUID_ZAxis;
extern const GUID GUID_RxAxis;
extern const GUID GUID_RyAxis;
extern const GUID GUID_RzAxis;
extern const GUID GUID_Slider;
extern const GUID GUID_Button;
extern const GUID GUID_Key;
extern const GUID GUID_POV;
extern const GUID GUID_Unknown;
// The instances of the system mouse and keyboard.
extern const GUID GUID_SysMouse;
extern const GUID GUID_SysKeyboard;

// Action mapping.
constexpr DWORD DIA_APPMAPPED = 0x2;
constexpr DWORD DIAH_UNMAPPED = 0x0;
constexpr DWORD DIAH_DEFAULT = 0x20;
constexpr DWORD DIDBAM_DEFAULT = 0x0;
constexpr DWORD DIDSAM_DEFAULT = 0x0;
constexpr DWORD DICD_EDIT = 0x1;

struct DIACTIONA
{
    uintptr_t uAppData = 0;
    DWORD dwSemantic = 0;
    DWORD dwFlags = 0;
    const char* lptszActionName = nullptr;
    GUID guidInstance;
    DWORD dwObjID = 0;
    DWORD dwHow = DIAH_UNMAPPED;
};

struct DIACTIONFORMATA
{
    DWORD dwSize = sizeof(DIACTIONFORMATA);
    DWORD dwActionSize = sizeof(DIACTIONA);
    DWORD dwDataSize = 0;
    DWORD dwNumActions = 0;
    DIACTIONA* rgoAction = nullptr;
    GUID guidActionMap;
    DWORD dwGenre = 0;
    DWORD dwBufferSize = 0;
    LONG lAxisMin = 0;
    LONG lAxisMax = 0;
    char tszActionMap[kDiNameLength] = {};
};

struct DICONFIGUREDEVICESPARAMSA
{
    DWORD dwSize = sizeof(DICONFIGUREDEVICESPARAMSA);
    DWORD dwcUsers = 0;
    DWORD dwcFormats = 0;
    DIACTIONFORMATA* lprgFormats = nullptr;
    HWND hwnd = nullptr;
};

// The interfaces count their references as COM objects do.
class IDirectInputDevice8A
{
public:
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    virtual HRESULT GetDeviceInfo(DIDEVICEINSTANCEA* instance) = 0;
    virtual HRESULT SetDataFormat(const DIDATAFORMAT* format) = 0;
    virtual HRESULT SetCooperativeLevel(HWND window, DWORD flags) = 0;
    virtual HRESULT SetProperty(DIPROPID property, const DIPROPHEADER* header) = 0;
    virtual HRESULT Acquire() = 0;
    virtual HRESULT Unacquire() = 0;
    virtual HRESULT Poll() = 0;
    virtual HRESULT GetDeviceState(DWORD size, void* data) = 0;
    // Takes up to *count items (null data with INFINITE-like counts flushes);
    // *count becomes the number taken.
    virtual HRESULT GetDeviceData(DWORD itemSize, DIDEVICEOBJECTDATA* data, DWORD* count,
                                  DWORD flags) = 0;
    using EnumObjectsCallback = BOOL (*)(const DIDEVICEOBJECTINSTANCEA* object, void* context);
    virtual HRESULT EnumObjects(EnumObjectsCallback callback, void* context, DWORD types) = 0;
    virtual HRESULT BuildActionMap(DIACTIONFORMATA* format, const char* user, DWORD flags) = 0;
    virtual HRESULT SetActionMap(DIACTIONFORMATA* format, const char* user, DWORD flags) = 0;

protected:
    virtual ~IDirectInputDevice8A() = default;
};

class IDirectInput8A
{
public:
    using EnumDevicesCallback = BOOL (*)(const DIDEVICEINSTANCEA* instance, void* context);
    using EnumDevicesBySemanticsCallback = BOOL (*)(const DIDEVICEINSTANCEA* instance,
                                                    IDirectInputDevice8A* device, DWORD flags,
                                                    DWORD remaining, void* context);

    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    virtual HRESULT CreateDevice(const GUID& instance, IDirectInputDevice8A** device,
                                 void* outer) = 0;
    virtual HRESULT EnumDevices(DWORD deviceClass, EnumDevicesCallback callback, void* context,
                                DWORD flags) = 0;
    virtual HRESULT EnumDevicesBySemantics(const char* user, DIACTIONFORMATA* format,
                                           EnumDevicesBySemanticsCallback callback, void* context,
                                           DWORD flags) = 0;
    // No dialog exists here; the devices stay as they are configured.
    virtual HRESULT ConfigureDevices(void* callback, DICONFIGUREDEVICESPARAMSA* params, DWORD flags,
                                     void* context) = 0;

protected:
    virtual ~IDirectInput8A() = default;
};

// Makes the DirectInput interface over the host's devices; the instance must
// be given and the version must be 0x0800.
HRESULT DirectInput8Create(HINSTANCE instance, DWORD version, IDirectInput8A** directInput,
                           void* outer);
