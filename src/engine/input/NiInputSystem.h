#pragma once
// The device-independent input system: it owns the open keyboard, mouse and
// up to eight game pads, lists the available devices, updates the open ones
// once a poll and, with an action map installed, collects the actions the
// devices report.

#include "engine/input/NiActionData.h"
#include "engine/input/NiActionMap.h"
#include "engine/input/NiInputDevice.h"
#include "engine/input/NiInputGamePad.h"
#include "engine/input/NiInputKeyboard.h"
#include "engine/input/NiInputMouse.h"
#include "engine/main/render/NiRenderer.h"

#include <array>
#include <deque>
#include <memory>
#include <vector>

class NiInputSystem : public NiObject
{
    NI_DECLARE_CLASS;

public:
    static constexpr uint32_t MAX_GAMEPADS = 8;
    enum Mode : uint32_t
    {
        IMMEDIATE = 0,
        MAPPED = 1,
    };

    class CreateParams : public NiObject
    {
        NI_DECLARE_CLASS;

    public:
        NiActionMapPtr m_spActionMap;
        uint32_t m_uiKeyboardFlags = 0;
        uint32_t m_uiMouseFlags = 8;
        uint32_t m_uiGamePadCount = MAX_GAMEPADS;
        int32_t m_iAxisLow = -100;
        int32_t m_iAxisHigh = 100;
        NiRefPtr<NiRenderer> m_spRenderer;
    };

    ~NiInputSystem() override;

    virtual NiInputDevice* OpenDevice(uint32_t type, uint32_t port, uint32_t slot);
    virtual uint32_t CloseDevice(NiInputDevice* device);
    virtual NiInputGamePad* OpenGamePad(NiInputDeviceDesc* desc);
    virtual NiInputGamePad* OpenGamePad(uint32_t port, uint32_t slot);
    virtual NiInputMouse* OpenMouse();
    virtual NiInputKeyboard* OpenKeyboard();
    virtual uint32_t UpdateAllDevices();
    virtual uint32_t UpdateActionMap();
    virtual NiActionMap* GetActionMap() const { return m_spActionMap; }
    virtual uint32_t SetActionMap(NiActionMap* map);
    virtual uint32_t GetActionDataCount() const;
    // The oldest pending record, removed; the caller gives it back with ReleaseActionData.
    virtual NiActionData* PopActionData();
    virtual NiActionData* GetFirstActionData();
    virtual NiActionData* GetNextActionData();
    virtual void ReleaseAllActionData();
    virtual uint32_t HandleDeviceChanges() { return 0; }
    virtual uint32_t CheckEnumerationStatus() = 0;
    virtual uint32_t ConfigureDevices() { return 0; }
    virtual uint32_t Initialize(CreateParams* params);
    virtual uint32_t Shutdown();
    uint32_t AddAvailableDevice(NiInputDeviceDesc* desc);
    void RemoveAvailableDevice(uint32_t port, uint32_t slot);
    uint32_t GetAvailableDeviceCount() const;
    NiInputDeviceDesc* GetFirstAvailableDevice();
    NiInputDeviceDesc* GetNextAvailableDevice();
    NiInputDeviceDesc* GetDeviceDesc(uint32_t port, uint32_t slot) const;

    void ReleaseActionData(NiActionData* data);
    // Appends a record of a device's action; false only when no record could be made.
    bool ReportAction(NiInputDevice* device, uint32_t appData, const uint32_t* sequence,
                      uint32_t value, void* context);

    uint32_t GetLastError() const { return m_uiLastError; }
    Mode GetMode() const { return m_eMode; }
    NiInputKeyboard* GetKeyboard() const { return m_spKeyboard; }
    NiInputMouse* GetMouse() const { return m_spMouse; }
    NiInputGamePad* GetGamePad(uint32_t slot) const
    {
        return slot < MAX_GAMEPADS ? m_aspGamePads[slot].Get() : nullptr;
    }
    int32_t GetAxisLow() const { return m_iAxisLow; }
    int32_t GetAxisHigh() const { return m_iAxisHigh; }

protected:
    NiInputSystem() = default;

    uint32_t SetLastError(uint32_t code) { return m_uiLastError = code; }
    // Maps the installed map's actions onto one device.
    void ApplyActionMap(NiInputDevice* device);
    uint32_t ApplyActionMapToAll();
    // Copies changed keyboard modifier bits into the mouse's button word.
    void PropagateModifiers();
    uint32_t UpdateDevices(bool mapped);

    uint32_t m_uiLastError = 0;
    NiRefPtr<NiRenderer> m_spRenderer;
    Mode m_eMode = IMMEDIATE;
    uint32_t m_uiKeyboardFlags = 0;
    uint32_t m_uiMouseFlags = 0;
    uint32_t m_uiGamePadCount = 0;
    int32_t m_iAxisLow = -100;
    int32_t m_iAxisHigh = 100;
    bool m_bEnumerated = false;
    std::vector<NiInputDeviceDescPtr> m_kDevices;
    size_t m_uiDeviceCursor = 0;
    NiRefPtr<NiInputKeyboard> m_spKeyboard;
    NiRefPtr<NiInputMouse> m_spMouse;
    std::array<NiRefPtr<NiInputGamePad>, MAX_GAMEPADS> m_aspGamePads;
    NiActionMapPtr m_spActionMap;

private:
    uint32_t MapKeyboardAction(NiAction& action);
    uint32_t MapMouseAction(NiAction& action);
    uint32_t MapGamePadAction(NiInputGamePad& pad, NiAction& action);

    std::deque<NiActionData*> m_kPending;
    size_t m_uiPendingCursor = 0;
    // The records' pool: created with an action map, grown in blocks of
    // doubling size, so polls allocate nothing once it is large enough.
    struct Pool
    {
        std::vector<std::unique_ptr<NiActionData[]>> blocks;
        std::vector<NiActionData*> free;
        size_t nextBlock = 8;
    };
    std::unique_ptr<Pool> m_pkPool;
};
using NiInputSystemPtr = NiRefPtr<NiInputSystem>;
