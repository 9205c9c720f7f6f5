/*
 * Polls the open keyboard, mouse and game pads and queues the actions they report. Initialize or
 * SetActionMap turns on mapped mode, in which UpdateActionMap passes this system to each open
 * device and ReportAction appends the records. Callers either walk the queue with the First and
 * Next methods, which leave records in place, or take them out with PopActionData and return them
 * with ReleaseActionData. The records live in pool blocks the system owns, so no record pointer
 * may be used after the pool is gone. The propagated modifiers and the sequence counter are shared
 * by the whole process.
 */
#include "engine/input/NiInputSystem.h"

#include "engine/input/NiInputErrors.h"

// Input classes head trees of their own in the class table.
const NiClassRecord NiInputSystem::ms_kClassRecord("NiInputSystem", nullptr);
const NiClassRecord NiInputSystem::CreateParams::ms_kClassRecord("NiInputSystem::CreateParams",
                                                                 nullptr);

namespace {
// Shared by every system of the process.
uint32_t g_propagatedModifiers = 0;
// Raised before use, so the first number handed out is 1.
uint32_t g_actionSequence = 0;

bool InRange(uint32_t value, uint32_t low, uint32_t high)
{
    return value >= low && value <= high;
}
} // namespace

// The pending records return to the pool here; the pool's blocks are freed afterwards, with the
// members.
NiInputSystem::~NiInputSystem()
{
    ReleaseAllActionData();
}

// Null parameters are refused before any member changes. A map given here switches the mode and
// creates the pool but is not applied to devices. The result is the last error as it stands, which
// a successful call does not clear.
uint32_t NiInputSystem::Initialize(CreateParams* params)
{
    if (!params)
    {
        return SetLastError(NIIERR_INVALIDPARAMS);
    }
    m_spRenderer = params->m_spRenderer;
    m_uiKeyboardFlags = params->m_uiKeyboardFlags;
    m_uiMouseFlags = params->m_uiMouseFlags;
    m_uiGamePadCount = params->m_uiGamePadCount;
    m_iAxisLow = params->m_iAxisLow;
    m_iAxisHigh = params->m_iAxisHigh;
    m_spActionMap = params->m_spActionMap;
    if (m_spActionMap)
    {
        m_eMode = MAPPED;
        m_pkPool = std::make_unique<Pool>();
    }
    return m_uiLastError;
}

// Drops the devices and the list of available ones; the action map, the mode and the pending
// records stay.
uint32_t NiInputSystem::Shutdown()
{
    m_spKeyboard = nullptr;
    m_spMouse = nullptr;
    for (auto& pad : m_aspGamePads)
    {
        pad = nullptr;
    }
    m_kDevices.clear();
    m_uiDeviceCursor = 0;
    return 0;
}

NiInputDevice* NiInputSystem::OpenDevice(uint32_t type, uint32_t port, uint32_t slot)
{
    switch (type)
    {
    case NiInputDeviceDesc::NIID_KEYBOARD:
        return OpenKeyboard();
    case NiInputDeviceDesc::NIID_MOUSE:
        return OpenMouse();
    case NiInputDeviceDesc::NIID_GAMEPAD:
        return OpenGamePad(port, slot);
    default:
        SetLastError(NIIERR_INVALIDDEVICE);
        return nullptr;
    }
}

// Drops the system's reference to the device. A null or unknown pointer changes nothing and still
// returns 0. The later comparisons use just the address, so they hold even if the first reset
// destroyed the device.
uint32_t NiInputSystem::CloseDevice(NiInputDevice* device)
{
    if (device && device == m_spKeyboard.Get())
    {
        m_spKeyboard = nullptr;
    }
    if (device && device == m_spMouse.Get())
    {
        m_spMouse = nullptr;
    }
    for (auto& pad : m_aspGamePads)
    {
        if (device && device == pad.Get())
        {
            pad = nullptr;
        }
    }
    return 0;
}

NiInputGamePad* NiInputSystem::OpenGamePad(NiInputDeviceDesc* desc)
{
    return desc ? OpenGamePad(desc->GetPort(), desc->GetSlot()) : nullptr;
}

// The base class opens nothing; a platform system overrides this and the two methods below.
NiInputGamePad* NiInputSystem::OpenGamePad(uint32_t, uint32_t)
{
    SetLastError(NIIERR_NOTIMPLEMENTED);
    return nullptr;
}

NiInputMouse* NiInputSystem::OpenMouse()
{
    SetLastError(NIIERR_NOTIMPLEMENTED);
    return nullptr;
}

NiInputKeyboard* NiInputSystem::OpenKeyboard()
{
    SetLastError(NIIERR_NOTIMPLEMENTED);
    return nullptr;
}

void NiInputSystem::PropagateModifiers()
{
    if (!m_spKeyboard || !m_spMouse)
    {
        return;
    }
    const uint32_t keys = m_spKeyboard->GetModifiers();
    // The XOR leaves the bits that differ from the last propagated state. With 1 propagated and 3
    // now held, changed is 2, so bit 1 of the keyboard sets bit 9 of the mouse word and bit 8 is
    // left as it was.
    const uint32_t changed = keys ^ g_propagatedModifiers;
    if (changed == 0)
    {
        return;
    }
    uint32_t word = m_spMouse->GetModifiers();
    // Keyboard bits 0 to 8 land on bits 8 to 16, clear of the mouse's eight button bits.
    for (uint32_t bit = 0; bit <= 8; ++bit)
    {
        if (changed & (1u << bit))
        {
            word = (keys & (1u << bit)) ? word | (1u << (bit + 8)) : word & ~(1u << (bit + 8));
        }
    }
    m_spMouse->SetModifiers(word);
    g_propagatedModifiers = keys;
}

// The keyboard goes first so that the mouse is updated with this poll's modifiers already in its
// word. A lost device does not stop the others from updating; the loss is remembered and returned
// at the end. Other device results are dropped.
uint32_t NiInputSystem::UpdateDevices(bool mapped)
{
    SetLastError(0);
    bool lost = false;
    const auto update = [this, mapped, &lost](NiInputDevice* device) {
        const uint32_t result = mapped ? device->UpdateMappedDevice(this) : device->UpdateDevice();
        lost = lost || result == NIIERR_DEVICELOST;
        return result;
    };
    // A lost keyboard's modifiers are not passed on.
    const bool keyboardLost = m_spKeyboard && update(m_spKeyboard) == NIIERR_DEVICELOST;
    if (!keyboardLost)
    {
        PropagateModifiers();
    }
    if (m_spMouse)
    {
        update(m_spMouse);
    }
    for (auto& pad : m_aspGamePads)
    {
        if (pad)
        {
            update(pad);
        }
    }
    return lost ? SetLastError(NIIERR_DEVICELOST) : 0;
}

uint32_t NiInputSystem::UpdateAllDevices()
{
    return UpdateDevices(false);
}

uint32_t NiInputSystem::UpdateActionMap()
{
    return UpdateDevices(true);
}

// Installing the map already in place does nothing and returns 0. A different map is applied to
// the open devices and returns NIIERR_ACTIONMAPINSTALLED, so a non-zero result is normal here;
// that code also replaces errors left by single mappings. An existing pool is kept, since queued
// records still point into it.
uint32_t NiInputSystem::SetActionMap(NiActionMap* map)
{
    if (map == m_spActionMap.Get())
    {
        return 0;
    }
    m_spActionMap = map;
    if (map)
    {
        m_eMode = MAPPED;
        if (!m_pkPool)
        {
            m_pkPool = std::make_unique<Pool>();
        }
        ApplyActionMapToAll();
        return SetLastError(NIIERR_ACTIONMAPINSTALLED);
    }
    if (m_eMode == MAPPED)
    {
        // The queue is emptied while the pool still exists. Records a caller has popped must be
        // back before this point, because the reset below frees their memory.
        ReleaseAllActionData();
        for (NiInputDevice* device : std::initializer_list<NiInputDevice*>{m_spKeyboard, m_spMouse})
        {
            if (device)
            {
                device->RemoveAllMappings();
            }
        }
        for (auto& pad : m_aspGamePads)
        {
            if (pad)
            {
                pad->RemoveAllMappings();
            }
        }
        m_pkPool.reset();
        m_eMode = IMMEDIATE;
    }
    return m_uiLastError;
}

uint32_t NiInputSystem::ApplyActionMapToAll()
{
    if (!m_spActionMap)
    {
        return SetLastError(NIIERR_NOACTIONMAP);
    }
    ApplyActionMap(m_spKeyboard);
    ApplyActionMap(m_spMouse);
    for (auto& pad : m_aspGamePads)
    {
        ApplyActionMap(pad);
    }
    return m_uiLastError;
}

// A semantic with bit 0x10000 set is marked unsupported, which does not count as an error. A
// conflict returns before the control number and the status are written, so both keep their former
// values.
uint32_t NiInputSystem::MapKeyboardAction(NiAction& action)
{
    if (action.m_uiSemantic & 0x10000)
    {
        action.m_uiStatus = NiAction::NOT_SUPPORTED;
        return 0;
    }
    const auto control = static_cast<uint32_t>(NiAction::SemanticToControl(action.m_uiSemantic));
    const bool useModifiers = (action.m_uiFlags & NiAction::USE_MODIFIERS) != 0;
    if (m_spKeyboard->IsControlMapped(control, action.m_uiSemantic, useModifiers,
                                      action.m_uiKeyModifiers, false, 0, 0))
    {
        return SetLastError(NIIERR_MAPPINGCONFLICT);
    }
    action.m_uiControl = control;
    const uint32_t result = m_spKeyboard->AddMapping(&action);
    action.m_uiStatus = result == 0 ? NiAction::MAPPED : NiAction::MAPPING_FAILED;
    return result == 0 ? 0 : SetLastError(NIIERR_KEYBOARDMAPFAILED);
}

uint32_t NiInputSystem::MapMouseAction(NiAction& action)
{
    const uint32_t semantic = action.m_uiSemantic;
    // Three axes and eight buttons can be mapped; both ends of a range belong to it.
    if (!InRange(semantic, 0x40000001, 0x40000003) && !InRange(semantic, 0x40001000, 0x40001007))
    {
        action.m_uiStatus = NiAction::NOT_SUPPORTED;
        return 0;
    }
    const auto control = static_cast<uint32_t>(NiAction::SemanticToControl(semantic));
    const bool useModifiers = (action.m_uiFlags & NiAction::USE_MODIFIERS) != 0;
    if (m_spMouse->IsControlMapped(control, semantic, useModifiers, action.m_uiMouseModifiers,
                                   false, 0, 0))
    {
        return SetLastError(NIIERR_MAPPINGCONFLICT);
    }
    action.m_uiControl = control;
    const uint32_t result = m_spMouse->AddMapping(&action);
    action.m_uiStatus = result == 0 ? NiAction::MAPPED : NiAction::MAPPING_FAILED;
    return result == 0 ? 0 : SetLastError(NIIERR_MOUSEMAPFAILED);
}

// Unlike the keyboard and mouse versions, this one makes no conflict test, so several actions may
// ask for the same pad control.
uint32_t NiInputSystem::MapGamePadAction(NiInputGamePad& pad, NiAction& action)
{
    const uint32_t semantic = action.m_uiSemantic;
    if (!InRange(semantic, 0x10000001, 0x10000008) && !InRange(semantic, 0x10000100, 0x1000010F))
    {
        action.m_uiStatus = NiAction::NOT_SUPPORTED;
        return 0;
    }
    action.m_uiControl = static_cast<uint32_t>(NiAction::SemanticToControl(semantic));
    const uint32_t result = pad.AddMapping(&action);
    action.m_uiStatus = result == 0 ? NiAction::MAPPED : NiAction::MAPPING_FAILED;
    return result == 0 ? 0 : SetLastError(NIIERR_GAMEPADMAPFAILED);
}

void NiInputSystem::ApplyActionMap(NiInputDevice* device)
{
    if (!device || !m_spActionMap)
    {
        return;
    }
    // Old mappings go first; otherwise the conflict tests would find the previous map's actions.
    device->RemoveAllMappings();
    // A device that is neither the open keyboard nor the open mouse counts as a game pad, and the
    // cast below relies on that.
    const uint32_t kind = device == m_spKeyboard.Get() ? NiAction::KEYBOARD_BIT
                          : device == m_spMouse.Get()  ? NiAction::MOUSE_BIT
                                                       : NiAction::GAMEPAD_BIT;
    for (uint32_t index = 0; index < m_spActionMap->GetActionCount(); ++index)
    {
        NiAction* action = m_spActionMap->GetAction(index);
        // The top four bits name the device kind: 0x40001002 gives 0x40000000, a mouse action.
        if (!action || (action->m_uiSemantic & 0xF0000000) != kind)
        {
            continue;
        }
        if (kind == NiAction::KEYBOARD_BIT)
        {
            MapKeyboardAction(*action);
        }
        else if (kind == NiAction::MOUSE_BIT)
        {
            MapMouseAction(*action);
        }
        else
        {
            MapGamePadAction(static_cast<NiInputGamePad&>(*device), *action);
        }
    }
}

bool NiInputSystem::ReportAction(NiInputDevice* device, uint32_t appData, const uint32_t* sequence,
                                 uint32_t value, void* context)
{
    if (!m_pkPool)
    {
        m_pkPool = std::make_unique<Pool>();
    }
    Pool& pool = *m_pkPool;
    if (pool.free.empty())
    {
        // Blocks hold 8, 16, 32 and so on, so three growths give 56 records. Moving the owning
        // pointer into the list does not move the array, so the addresses already in the free list
        // stay valid.
        auto block = std::make_unique<NiActionData[]>(pool.nextBlock);
        for (size_t index = 0; index < pool.nextBlock; ++index)
        {
            pool.free.push_back(&block[index]);
        }
        pool.blocks.push_back(std::move(block));
        pool.nextBlock *= 2;
    }
    NiActionData* data = pool.free.back();
    pool.free.pop_back();
    *data = NiActionData();
    data->m_uiAppData = appData;
    data->m_uiDeviceId = device && device->GetDesc() ? device->GetDesc()->GetDeviceId() : 0;
    data->m_uiValue = value;
    data->m_pvContext = context;
    // A number supplied by the caller is copied and leaves the shared counter alone.
    data->m_uiSequence = sequence ? *sequence : ++g_actionSequence;
    m_kPending.push_back(data);
    return true;
}

uint32_t NiInputSystem::GetActionDataCount() const
{
    return static_cast<uint32_t>(m_kPending.size());
}

NiActionData* NiInputSystem::PopActionData()
{
    if (m_kPending.empty())
    {
        return nullptr;
    }
    NiActionData* data = m_kPending.front();
    m_kPending.pop_front();
    // Removing the front shifts the remaining records down, so a walk in progress has to start
    // again.
    m_uiPendingCursor = 0;
    return data;
}

NiActionData* NiInputSystem::GetFirstActionData()
{
    m_uiPendingCursor = 0;
    return GetNextActionData();
}

NiActionData* NiInputSystem::GetNextActionData()
{
    return m_uiPendingCursor < m_kPending.size() ? m_kPending[m_uiPendingCursor++] : nullptr;
}

// Each popped record must come back exactly once; a record listed twice in the free list would be
// handed to two reports.
void NiInputSystem::ReleaseActionData(NiActionData* data)
{
    if (data && m_pkPool)
    {
        m_pkPool->free.push_back(data);
    }
}

void NiInputSystem::ReleaseAllActionData()
{
    for (NiActionData* data : m_kPending)
    {
        ReleaseActionData(data);
    }
    m_kPending.clear();
    m_uiPendingCursor = 0;
}

// Null adds nothing, duplicates are kept, and the new count is returned either way.
uint32_t NiInputSystem::AddAvailableDevice(NiInputDeviceDesc* desc)
{
    if (desc)
    {
        m_kDevices.emplace_back(desc);
    }
    return static_cast<uint32_t>(m_kDevices.size());
}

void NiInputSystem::RemoveAvailableDevice(uint32_t port, uint32_t slot)
{
    std::erase_if(m_kDevices, [port, slot](const NiInputDeviceDescPtr& desc) {
        return desc->GetPort() == port && desc->GetSlot() == slot;
    });
    // Erasing shifts the entries, so the old cursor could skip one.
    m_uiDeviceCursor = 0;
}

uint32_t NiInputSystem::GetAvailableDeviceCount() const
{
    return static_cast<uint32_t>(m_kDevices.size());
}

NiInputDeviceDesc* NiInputSystem::GetFirstAvailableDevice()
{
    m_uiDeviceCursor = 0;
    return GetNextAvailableDevice();
}

NiInputDeviceDesc* NiInputSystem::GetNextAvailableDevice()
{
    return m_uiDeviceCursor < m_kDevices.size() ? m_kDevices[m_uiDeviceCursor++].Get() : nullptr;
}

NiInputDeviceDesc* NiInputSystem::GetDeviceDesc(uint32_t port, uint32_t slot) const
{
    for (const NiInputDeviceDescPtr& desc : m_kDevices)
    {
        if (desc->GetPort() == port && desc->GetSlot() == slot)
        {
            return desc;
        }
    }
    return nullptr;
}
