/*
 * Finds DirectInput devices and turns them into engine devices. Create stores the handles,
 * initialises the interface and enumerates twice: a pass by action semantics opens the game pads,
 * then a plain pass lists keyboards and mice. Those two are opened later, from the instance GUID
 * kept in their descriptions. One action format, held as a member, serves enumeration, the mapping
 * of each pad and the configuration dialog, so it has to be built before any of them.
 */
#include "engine/input/NiDI8InputSystem.h"

#include "engine/input/NiDI8Access.h"
#include "engine/input/NiInputDI8GamePad.h"
#include "engine/input/NiInputDI8Keyboard.h"
#include "engine/input/NiInputDI8Mouse.h"
#include "engine/input/NiInputErrors.h"

#include <cstring>

NI_IMPLEMENT_CLASS(NiDI8InputSystem, NiInputSystem);
NI_IMPLEMENT_CLASS(NiDI8InputSystem::DI8CreateParams, NiInputSystem::CreateParams);

namespace {
struct DefaultAction
{
    DWORD semantic;
    const char* name;
};
// The order is a contract with NiInputDI8GamePad: an entry's index comes back as uAppData with
// each input item. Entries 0 to 7 are stick axes, 8 is the directional pad and 9 to 20 are
// buttons, so moving a row means changing the pad's tables too.
constexpr DefaultAction kDefaultActions[NiDI8InputSystem::DEFAULT_ACTION_COUNT] = {
    {0x09024204, "Stick 1 Horz"},
    {0x09010202, "Stick 1 Vert"},
    {0x09008201, "Stick 2 Horz"},
    {0x09018203, "Stick 2 Vert"},
    {0xFF004201, "Stick 3 Horz"},
    {0xFF004202, "Stick 3 Vert"},
    {0xFF004203, "Stick 4 Horz"},
    {0xFF004204, "Stick 4 Vert"},
    {0x09004601, "D-Pad (LUP/DOWN/LEFT/RIGHT)"},
    {0xFF004400, "R UP"},
    {0xFF004401, "R DOWN"},
    {0xFF004402, "R LEFT"},
    {0xFF004403, "R RIGHT"},
    {0xFF004404, "L1"},
    {0xFF004405, "R1"},
    {0xFF004406, "START"},
    {0xFF004407, "SELECT"},
    {0xFF004408, "L2"},
    {0xFF004409, "R2"},
    {0xFF00440A, "A"},
    {0xFF00440B, "B"},
};
constexpr GUID kActionMapGuid{
    0xc0619de4, 0x8481, 0x4211, {0x88, 0x29, 0xb8, 0xf5, 0xe2, 0xcd, 0xef, 0x93}};
constexpr DWORD kGenre = 0x09000000;

bool IsGuid(const GUID& type, std::initializer_list<const GUID*> candidates)
{
    for (const GUID* candidate : candidates)
    {
        if (type == *candidate)
        {
            return true;
        }
    }
    return false;
}

// Runs once for each object of a device and sorts it by GUID into axis, button or point of view.
// Objects of other types are passed over without ending the enumeration.
BOOL AddObject(const DIDEVICEOBJECTINSTANCEA* object, void* context)
{
    auto* desc = static_cast<NiInputDeviceDesc*>(context);
    if (IsGuid(object->guidType, {&GUID_XAxis, &GUID_YAxis, &GUID_ZAxis, &GUID_RxAxis, &GUID_RyAxis,
                                  &GUID_RzAxis, &GUID_Slider}))
    {
        desc->AddControl(object->tszName, NiInputDeviceDesc::AXIS, object->dwType);
    }
    else if (IsGuid(object->guidType, {&GUID_Button, &GUID_Key}))
    {
        desc->AddControl(object->tszName, NiInputDeviceDesc::BUTTON, object->dwType);
    }
    else if (object->guidType == GUID_POV)
    {
        desc->AddControl(object->tszName, NiInputDeviceDesc::POV, object->dwType);
    }
    return DIENUM_CONTINUE;
}
} // namespace

NiDI8InputSystem::NiDI8InputSystem() = default;

NiDI8InputSystem::~NiDI8InputSystem()
{
    // Also cleans up after a failed Create, where the last reference goes away on return.
    Shutdown();
}

NiRefPtr<NiDI8InputSystem> NiDI8InputSystem::Create(CreateParams* params)
{
    // The class record is checked first because the static_cast below does no checking of its own.
    if (!params || !NiClassRecord::IsKindOf(DI8CreateParams::ms_kClassRecord, params))
    {
        return nullptr;
    }
    auto* di8Params = static_cast<DI8CreateParams*>(params);
    NiRefPtr<NiDI8InputSystem> system = new NiDI8InputSystem;
    for (uint32_t index = 0; index < DEFAULT_ACTION_COUNT; ++index)
    {
        const char* custom = di8Params->m_apcActionNames[index];
        // The name is copied into a std::string, so the caller's text need not outlive this call.
        system->m_akActionNames[index] = custom ? custom : kDefaultActions[index].name;
    }
    // Initialize reads the handles back through the getters, so they are stored first.
    NiDI8SetHandles(di8Params->m_hInstance, di8Params->m_hWnd);
    if (system->Initialize(params) != 0)
    {
        return nullptr;
    }
    // The result is not tested: a system whose enumeration failed is still returned, with whatever
    // devices it found.
    system->EnumerateDevices();
    return system;
}

uint32_t NiDI8InputSystem::Initialize(CreateParams* params)
{
    if (NiInputSystem::Initialize(params) != 0)
    {
        return m_uiLastError;
    }
    if (!NiDI8GetInstance() || !NiDI8GetWindow())
    {
        return SetLastError(NIIERR_INVALIDPARAMS);
    }
    if (FAILED(
            DirectInput8Create(NiDI8GetInstance(), DIRECTINPUT_VERSION, &m_pkDirectInput, nullptr)))
    {
        // A null pointer is how the other methods recognise a system without DirectInput, and it
        // keeps Shutdown from releasing anything.
        m_pkDirectInput = nullptr;
        return SetLastError(NIIERR_CREATEFAILED);
    }
    return 0;
}

uint32_t NiDI8InputSystem::Shutdown()
{
    NiInputSystem::Shutdown();
    if (m_pkDirectInput)
    {
        m_pkDirectInput->Release();
        // Clearing the pointer lets an explicit Shutdown be followed by the one in the destructor
        // without a second release.
        m_pkDirectInput = nullptr;
    }
    return 0;
}

bool NiDI8InputSystem::BuildDefaultActionFormat()
{
    for (uint32_t index = 0; index < DEFAULT_ACTION_COUNT; ++index)
    {
        DIACTIONA& action = m_akDefaultActions[index];
        action = DIACTIONA();
        // DirectInput hands this value back with every item of the mapped control, which is how
        // the pad knows the action.
        action.uAppData = index;
        action.dwSemantic = kDefaultActions[index].semantic;
        // Only the pointer is stored, so the strings must stay unchanged for as long as the format
        // is in use.
        action.lptszActionName = m_akActionNames[index].c_str();
    }
    m_kActionFormat = DIACTIONFORMATA();
    // One DWORD for each action: 21 * 4 = 84 bytes.
    m_kActionFormat.dwDataSize = DEFAULT_ACTION_COUNT * 4;
    m_kActionFormat.dwNumActions = DEFAULT_ACTION_COUNT;
    m_kActionFormat.rgoAction = m_akDefaultActions.data();
    m_kActionFormat.guidActionMap = kActionMapGuid;
    m_kActionFormat.dwGenre = kGenre;
    m_kActionFormat.dwBufferSize = DEFAULT_ACTION_COUNT;
    // The pads are constructed with the same two limits, so the raw values they receive match the
    // range they expect.
    m_kActionFormat.lAxisMin = m_iAxisLow;
    m_kActionFormat.lAxisMax = m_iAxisHigh;
    std::strncpy(m_kActionFormat.tszActionMap, "NiInput Default", kDiNameLength - 1);
    return true;
}

uint32_t NiDI8InputSystem::EnumerateDevices()
{
    if (!m_pkDirectInput)
    {
        return SetLastError(NIIERR_INVALIDPARAMS);
    }
    // A second pass would list the same devices again, so it is refused until
    // CheckEnumerationStatus has cleared the flag.
    if (m_bEnumerated)
    {
        return NIIERR_ENUM_COMPLETE;
    }
    const bool built = BuildDefaultActionFormat();
    // The semantic pass comes first, so pads precede keyboards and mice in the numbering. If the
    // format or this pass fails, the plain pass is not tried.
    const bool bySemantics =
        built && SUCCEEDED(m_pkDirectInput->EnumDevicesBySemantics(
                     nullptr, &m_kActionFormat, &BySemanticsCallback, this, DIEDBSFL_ATTACHEDONLY));
    const bool listed =
        bySemantics && SUCCEEDED(m_pkDirectInput->EnumDevices(DI8DEVCLASS_ALL, &ListCallback, this,
                                                              DIEDFL_ATTACHEDONLY));
    if (!listed)
    {
        return SetLastError(NIIERR_CREATEFAILED);
    }
    m_bEnumerated = true;
    return 0;
}

BOOL NiDI8InputSystem::BySemanticsCallback(const DIDEVICEINSTANCEA* instance,
                                           IDirectInputDevice8A* device, DWORD, DWORD,
                                           void* context)
{
    // The context is the system passed to EnumDevicesBySemantics. Enumeration goes on whatever
    // happens to this device, so one unusable pad does not hide the next.
    static_cast<NiDI8InputSystem*>(context)->AddDefaultActionMappedDevice(*instance, device);
    return DIENUM_CONTINUE;
}

BOOL NiDI8InputSystem::ListCallback(const DIDEVICEINSTANCEA* instance, void* context)
{
    static_cast<NiDI8InputSystem*>(context)->ListDevice(*instance);
    return DIENUM_CONTINUE;
}

bool NiDI8InputSystem::SetDefaultActionMap(IDirectInputDevice8A* device)
{
    // DirectInput refuses a new action map while the device is acquired. BuildActionMap then fills
    // the shared format in for this device and SetActionMap applies it, so the two calls must stay
    // together for each device.
    device->Unacquire();
    if (FAILED(device->BuildActionMap(&m_kActionFormat, nullptr, DIDBAM_DEFAULT)) ||
        FAILED(device->SetActionMap(&m_kActionFormat, nullptr, DIDSAM_DEFAULT)))
    {
        SetLastError(NIIERR_ACTIONMAPFAILED);
        return false;
    }
    // A failure here is not fatal, as the pad acquires again on each update.
    device->Acquire();
    return true;
}

void NiDI8InputSystem::AddDefaultActionMappedDevice(const DIDEVICEINSTANCEA& instance,
                                                    IDirectInputDevice8A* device)
{
    switch (GET_DIDEVICE_TYPE(instance.dwDevType))
    {
    case DI8DEVTYPE_JOYSTICK:
    case DI8DEVTYPE_GAMEPAD:
    case DI8DEVTYPE_DRIVING:
    case DI8DEVTYPE_FLIGHT:
    case DI8DEVTYPE_1STPERSON:
    case DI8DEVTYPE_SUPPLEMENTAL:
        break;
    default:
        // Keyboard, mouse, screen pointer and every other kind are not pads.
        return;
    }
    // Takes the lowest free slot: with slot 0 in use and slot 1 empty, the pad gets port 1. When
    // all are taken the device is dropped with NIIERR_NOFREESLOT.
    uint32_t slot = 0;
    while (slot < MAX_GAMEPADS && m_aspGamePads[slot])
    {
        ++slot;
    }
    if (slot == MAX_GAMEPADS)
    {
        SetLastError(NIIERR_NOFREESLOT);
        return;
    }
    // Mapping is tried before anything is created, so a pad that cannot be mapped is neither
    // listed nor given a slot.
    if (!SetDefaultActionMap(device))
    {
        return;
    }
    NiInputDeviceDescPtr desc = new NiInputDeviceDesc(
        NiInputDeviceDesc::NIID_GAMEPAD, GetAvailableDeviceCount(), instance.tszProductName,
        instance.tszInstanceName, instance.guidInstance);
    EnumerateDeviceObjects(desc, device);
    AddAvailableDevice(desc);
    // The pad adds a reference of its own, so it can keep the device after the enumeration
    // callback returns.
    NiRefPtr<NiInputDI8GamePad> pad = new NiInputDI8GamePad(desc, device, m_iAxisLow, m_iAxisHigh);
    // Port and slot have to agree, because OpenGamePad compares them.
    pad->SetPort(slot);
    pad->SetActionMapped(true);
    pad->SetStatus(NiInputDevice::STATUS_READY);
    m_aspGamePads[slot] = pad.Get();
    ApplyActionMap(pad);
}

void NiDI8InputSystem::ListDevice(const DIDEVICEINSTANCEA& instance)
{
    NiInputDeviceDesc::Type type = NiInputDeviceDesc::NIID_NONE;
    switch (GET_DIDEVICE_TYPE(instance.dwDevType))
    {
    case DI8DEVTYPE_MOUSE:
    case DI8DEVTYPE_SCREENPOINTER:
        type = NiInputDeviceDesc::NIID_MOUSE;
        break;
    case DI8DEVTYPE_KEYBOARD:
        type = NiInputDeviceDesc::NIID_KEYBOARD;
        break;
    // Game pads were already handled by the semantic pass, so they are skipped here along with
    // every other kind.
    default:
        return;
    }
    // This device exists only so its objects can be read. It is released below, and
    // OpenSystemDevice creates another from the GUID in the description.
    IDirectInputDevice8A* device = nullptr;
    if (FAILED(m_pkDirectInput->CreateDevice(instance.guidInstance, &device, nullptr)))
    {
        return;
    }
    NiInputDeviceDescPtr desc =
        new NiInputDeviceDesc(type, GetAvailableDeviceCount(), instance.tszProductName,
                              instance.tszInstanceName, instance.guidInstance);
    EnumerateDeviceObjects(desc, device);
    AddAvailableDevice(desc);
    device->Release();
}

uint32_t NiDI8InputSystem::EnumerateDeviceObjects(NiInputDeviceDesc* desc,
                                                  IDirectInputDevice8A* device)
{
    if (!m_pkDirectInput || !device || !desc)
    {
        return SetLastError(NIIERR_INVALIDPARAMS);
    }
    // The callbacks all run before EnumObjects returns, so passing the bare description pointer is
    // enough.
    device->EnumObjects(&AddObject, desc, DIDFT_ALL);
    return 0;
}

NiInputDeviceDesc* NiDI8InputSystem::FindDescription(NiInputDeviceDesc::Type type) const
{
    // With several devices of one type, the one enumerated first wins.
    for (const NiInputDeviceDescPtr& desc : m_kDevices)
    {
        if (desc->GetType() == type)
        {
            return desc;
        }
    }
    return nullptr;
}

// DI8Device is the concrete class to build, named by the caller, while Device is deduced from the
// slot. A failure sets the last error and leaves the slot empty, so a later call can try again.
template <typename DI8Device, typename Device>
Device* NiDI8InputSystem::OpenSystemDevice(NiRefPtr<Device>& slot, NiInputDeviceDesc::Type type,
                                           uint32_t flags)
{
    if (!m_pkDirectInput)
    {
        SetLastError(NIIERR_INVALIDPARAMS);
        return nullptr;
    }
    // An open device is returned as it is, and flags changed since then have no effect on it.
    if (slot)
    {
        return slot;
    }
    NiInputDeviceDesc* desc = FindDescription(type);
    if (!desc)
    {
        SetLastError(NIIERR_DEVICENOTAVAILABLE);
        return nullptr;
    }
    IDirectInputDevice8A* device = nullptr;
    if (FAILED(m_pkDirectInput->CreateDevice(desc->GetInstanceGuid(), &device, nullptr)))
    {
        SetLastError(NIIERR_DEVICECREATEFAILED);
        return nullptr;
    }
    slot = new DI8Device(desc, device, flags);
    // Drops the reference from CreateDevice, so the new object must hold its own, as NiDI8Device
    // does.
    device->Release();
    slot->SetStatus(NiInputDevice::STATUS_READY);
    ApplyActionMap(slot);
    return slot;
}

NiInputMouse* NiDI8InputSystem::OpenMouse()
{
    return OpenSystemDevice<NiInputDI8Mouse>(m_spMouse, NiInputDeviceDesc::NIID_MOUSE,
                                             m_uiMouseFlags);
}

NiInputKeyboard* NiDI8InputSystem::OpenKeyboard()
{
    return OpenSystemDevice<NiInputDI8Keyboard>(m_spKeyboard, NiInputDeviceDesc::NIID_KEYBOARD,
                                                m_uiKeyboardFlags);
}

NiInputGamePad* NiDI8InputSystem::OpenGamePad(uint32_t port, uint32_t)
{
    if (!m_pkDirectInput)
    {
        SetLastError(NIIERR_INVALIDPARAMS);
        return nullptr;
    }
    // Any port from MAX_GAMEPADS upwards asks for whichever pad is open, in slot order. Nothing is
    // opened here: enumeration has already done that, so an empty slot simply gives null.
    if (port >= MAX_GAMEPADS)
    {
        for (const auto& pad : m_aspGamePads)
        {
            if (pad)
            {
                return pad;
            }
        }
        return nullptr;
    }
    const NiRefPtr<NiInputGamePad>& pad = m_aspGamePads[port];
    return pad && pad->GetPort() == port ? pad.Get() : nullptr;
}

uint32_t NiDI8InputSystem::HandleDeviceChanges()
{
    bool lost = false;
    const auto reacquire = [&lost](NiInputDevice* device) {
        if (device)
        {
            // Acquiring comes before the loss is recorded, so every open device is tried even
            // after one is found lost.
            const uint32_t status = device->AcquireDevice();
            device->SetStatus(status == 0 ? NiInputDevice::STATUS_READY
                                          : NiInputDevice::STATUS_LOST);
            // Any failure marks the device STATUS_LOST, but only NIIERR_DEVICELOST changes the
            // result of the whole call.
            lost = lost || status == NIIERR_DEVICELOST;
        }
    };
    reacquire(m_spKeyboard);
    reacquire(m_spMouse);
    for (const auto& pad : m_aspGamePads)
    {
        reacquire(pad);
    }
    return lost ? NIIERR_DEVICELOST : 0;
}

uint32_t NiDI8InputSystem::CheckEnumerationStatus()
{
    // Completion is reported once: the flag is cleared, so the next call gives
    // NIIERR_ENUM_NOTCOMPLETE until devices are enumerated again.
    if (m_bEnumerated)
    {
        m_bEnumerated = false;
        return 0;
    }
    return NIIERR_ENUM_NOTCOMPLETE;
}

uint32_t NiDI8InputSystem::ConfigureDevices()
{
    if (!m_pkDirectInput)
    {
        return 0;
    }
    DICONFIGUREDEVICESPARAMSA params;
    params.dwcUsers = 1;
    params.dwcFormats = 1;
    params.lprgFormats = &m_kActionFormat;
    params.hwnd = NiDI8GetWindow();
    // When the dialog fails, the pads keep the maps they have.
    if (FAILED(m_pkDirectInput->ConfigureDevices(nullptr, &params, DICD_EDIT, nullptr)))
    {
        return 0;
    }
    // The edited mapping reaches a pad only when its map is built and set again. The cast relies
    // on AddDefaultActionMappedDevice filling the slots with NiInputDI8GamePad objects.
    for (const auto& pad : m_aspGamePads)
    {
        if (pad)
        {
            SetDefaultActionMap(static_cast<NiInputDI8GamePad*>(pad.Get())->GetDIDevice());
        }
    }
    // Devices are acquired again before the update, so that it reads them under the new maps.
    HandleDeviceChanges();
    UpdateAllDevices();
    return 0;
}
