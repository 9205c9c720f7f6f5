#include "engine/input/NiDI8Access.h"
#include "engine/input/NiInputDI8GamePad.h"
#include "engine/input/NiInputDI8Keyboard.h"
#include "engine/input/NiInputDI8Mouse.h"
#include "engine/input/NiInputErrors.h"
#include "engine/input/NiInputSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <utility>

namespace {
// A DirectInput device that hands out scripted buffered items and results.
class ScriptedDevice : public IDirectInputDevice8A
{
public:
    ULONG AddRef() override { return ++references; }
    ULONG Release() override { return --references; }
    HRESULT GetDeviceInfo(DIDEVICEINSTANCEA*) override { return DI_OK; }
    HRESULT SetDataFormat(const DIDATAFORMAT*) override { return DI_OK; }
    HRESULT SetCooperativeLevel(HWND, DWORD) override { return DI_OK; }
    HRESULT SetProperty(DIPROPID, const DIPROPHEADER*) override { return DI_OK; }
    HRESULT Acquire() override { return acquireResult; }
    HRESULT Unacquire() override
    {
        ++unacquires;
        return DI_OK;
    }
    HRESULT Poll() override { return DI_OK; }
    HRESULT GetDeviceState(DWORD size, void* data) override
    {
        if (FAILED(stateResult))
        {
            return stateResult;
        }
        std::memcpy(data, keys, size);
        return DI_OK;
    }
    HRESULT GetDeviceData(DWORD, DIDEVICEOBJECTDATA* data, DWORD* count, DWORD) override
    {
        if (!data)
        {
            items.clear();
            return DI_OK;
        }
        DWORD taken = 0;
        while (taken < *count && !items.empty())
        {
            data[taken++] = items.front();
            items.pop_front();
        }
        *count = taken;
        if (items.empty() && overflowAtEnd)
        {
            overflowAtEnd = false;
            return DI_BUFFEROVERFLOW;
        }
        return DI_OK;
    }
    HRESULT EnumObjects(EnumObjectsCallback, void*, DWORD) override { return DI_OK; }
    HRESULT BuildActionMap(DIACTIONFORMATA*, const char*, DWORD) override { return DI_OK; }
    HRESULT SetActionMap(DIACTIONFORMATA*, const char*, DWORD) override { return DI_OK; }

    void Add(DWORD offset, LONG value, DWORD appData = 0)
    {
        items.push_back({offset, static_cast<DWORD>(value), 0, 0, appData});
    }

    ULONG references = 1;
    int unacquires = 0;
    HRESULT acquireResult = DI_OK;
    HRESULT stateResult = DI_OK;
    bool overflowAtEnd = false;
    std::deque<DIDEVICEOBJECTDATA> items;
    BYTE keys[256] = {};
};

// Each DirectInput device class holds its device with a reference of its own
// and, when it goes, unacquires the device and gives the reference back.
TEST(InputDI8DeviceTest, DeviceIsHeldUntilTheInputDeviceGoes)
{
    using Make = NiInputDevice* (*)(IDirectInputDevice8A*);
    const std::pair<const char*, Make> kinds[] = {
        {"mouse",
         [](IDirectInputDevice8A* d) -> NiInputDevice* {
             return new NiInputDI8Mouse(nullptr, d, 0x90000000);
         }},
        {"keyboard",
         [](IDirectInputDevice8A* d) -> NiInputDevice* {
             return new NiInputDI8Keyboard(nullptr, d, 0x90000000);
         }},
        {"game pad",
         [](IDirectInputDevice8A* d) -> NiInputDevice* {
             return new NiInputDI8GamePad(nullptr, d, -100, 100);
         }},
    };
    for (const auto& [name, make] : kinds)
    {
        SCOPED_TRACE(name);
        ScriptedDevice device;
        {
            NiRefPtr<NiInputDevice> input = make(&device);
            EXPECT_EQ(device.references, 2u);
            EXPECT_EQ(input->ReleaseDevice(), 0u);
            EXPECT_EQ(device.unacquires, 1);
        }
        EXPECT_EQ(device.references, 1u);
        EXPECT_EQ(device.unacquires, 2);

        NiRefPtr<NiInputDevice> without = make(nullptr);
        EXPECT_EQ(without->AcquireDevice(), NIIERR_INVALIDDEVICE);
        EXPECT_EQ(without->ReleaseDevice(), 0u);
    }
}

TEST(InputDI8MouseTest, SumsMovesAndKeepsLastSumAsPrevious)
{
    ScriptedDevice device;
    NiRefPtr<NiInputDI8Mouse> mouse = new NiInputDI8Mouse(nullptr, &device, 0x90000000);
    device.Add(DIMOFS_X, 7);
    ASSERT_EQ(mouse->UpdateDevice(), 0u);
    device.Add(DIMOFS_X, 3);
    device.Add(DIMOFS_X, -5);
    device.Add(DIMOFS_Z, 120);
    ASSERT_EQ(mouse->UpdateDevice(), 0u);
    EXPECT_EQ(mouse->GetAxis(NiInputMouse::AXIS_X).m_iValue, -2);
    EXPECT_EQ(mouse->GetAxis(NiInputMouse::AXIS_X).m_iPrevValue, 7);
    EXPECT_EQ(mouse->GetAxis(NiInputMouse::AXIS_Z).m_iValue, 120);
    EXPECT_EQ(mouse->GetAxis(NiInputMouse::AXIS_Y).m_iValue, 0);
}

TEST(InputDI8MouseTest, ButtonPressedAndReleasedInOnePollEndsReleasedAsChanged)
{
    ScriptedDevice device;
    NiRefPtr<NiInputDI8Mouse> mouse = new NiInputDI8Mouse(nullptr, &device, 0x90000000);
    device.Add(DIMOFS_BUTTON0, 0x80);
    device.Add(DIMOFS_BUTTON0, 0);
    ASSERT_EQ(mouse->UpdateDevice(), 0u);
    const NiInputDevice::Button& button = mouse->GetButton(0);
    EXPECT_FALSE(button.m_bPressed);
    // The press within the poll stays visible as the previous state.
    EXPECT_TRUE(button.m_bPrevPressed);
    EXPECT_EQ(mouse->GetModifiers() & 1u, 0u);
}

TEST(InputDI8MouseTest, OverflowKeepsItemsReadBeforeIt)
{
    ScriptedDevice device;
    NiRefPtr<NiInputDI8Mouse> mouse = new NiInputDI8Mouse(nullptr, &device, 0x90000000);
    device.Add(DIMOFS_Y, 4);
    device.Add(DIMOFS_Y, 6);
    device.overflowAtEnd = true;
    EXPECT_EQ(mouse->UpdateDevice(), NIIERR_READFAILED);
    EXPECT_EQ(mouse->GetAxis(NiInputMouse::AXIS_Y).m_iValue, 10);
}

TEST(InputDI8MouseTest, LostDeviceReportsLoss)
{
    ScriptedDevice device;
    NiRefPtr<NiInputDI8Mouse> mouse = new NiInputDI8Mouse(nullptr, &device, 0x90000000);
    device.acquireResult = DIERR_INPUTLOST;
    EXPECT_EQ(mouse->AcquireDevice(), NIIERR_DEVICELOST);
    device.acquireResult = E_FAIL;
    EXPECT_EQ(mouse->AcquireDevice(), NIIERR_READFAILED);
}

TEST(InputDI8KeyboardTest, ScanCodesBecomeDenseKeyCodes)
{
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, 0},      {1, 1},      {83, 83},    {0x56, 84}, {0x9D, 107}, {0xB8, 118},
        {0xDB, 130}, {0xDC, 131}, {0xED, 144}, {0x54, 0},  {0xEE, 0},   {0xFF, 0},
    };
    for (const auto& [scan, key] : cases)
    {
        EXPECT_EQ(NiInputDI8Keyboard::KeyCodeOf(scan), key) << "scan code " << scan;
    }
}

TEST(InputDI8KeyboardTest, SnapshotPressesKeysModifiersAndTogglesCapsLockOnPress)
{
    ScriptedDevice device;
    NiRefPtr<NiInputDI8Keyboard> keyboard = new NiInputDI8Keyboard(nullptr, &device, 0x90000000);
    device.keys[0x9D] = 0x80; // right control
    device.keys[58] = 0x80;   // caps lock
    ASSERT_EQ(keyboard->UpdateDevice(), 0u);
    EXPECT_TRUE(keyboard->KeyWasPressed(107));
    EXPECT_EQ(keyboard->GetModifiers(), 2u | 256u);
    EXPECT_TRUE(keyboard->GetCapsLock());
    device.keys[58] = 0;
    ASSERT_EQ(keyboard->UpdateDevice(), 0u);
    EXPECT_TRUE(keyboard->GetCapsLock());
    EXPECT_TRUE(keyboard->KeyWasReleased(58));
    device.keys[58] = 0x80;
    ASSERT_EQ(keyboard->UpdateDevice(), 0u);
    EXPECT_FALSE(keyboard->GetCapsLock());
    EXPECT_FALSE(keyboard->KeyIsDown(0));

    device.stateResult = DIERR_NOTACQUIRED;
    EXPECT_EQ(keyboard->UpdateDevice(), NIIERR_DEVICELOST);
}

class InputDI8GamePadTest : public ::testing::Test
{
protected:
    InputDI8GamePadTest() : pad(new NiInputDI8GamePad(nullptr, &device, -100, 100)) {}

    ScriptedDevice device;
    NiRefPtr<NiInputDI8GamePad> pad;
};

TEST_F(InputDI8GamePadTest, AxisDeadZoneAndEnds)
{
    const std::pair<int32_t, int32_t> cases[] = {
        {-100, -100}, {100, 100}, {-20, 0}, {0, 0}, {19, 0}, {20, 0}, {-100, -100},
    };
    for (const auto& [raw, value] : cases)
    {
        device.Add(0, raw, 0);
        ASSERT_EQ(pad->UpdateDevice(), 0u);
        EXPECT_EQ(pad->GetAxis(0).m_iValue, value) << "raw " << raw;
    }
}

TEST_F(InputDI8GamePadTest, PointOfViewPressesTheDpad)
{
    device.Add(0, 0, 8);
    device.Add(0, 4500, 8);
    ASSERT_EQ(pad->UpdateDevice(), 0u);
    EXPECT_TRUE(pad->GetButton(NiInputGamePad::DPAD_UP).m_bPressed);
    EXPECT_TRUE(pad->GetButton(NiInputGamePad::DPAD_RIGHT).m_bPressed);
    EXPECT_FALSE(pad->GetButton(NiInputGamePad::DPAD_DOWN).m_bPressed);
    EXPECT_FALSE(pad->GetButton(NiInputGamePad::DPAD_LEFT).m_bPressed);
    device.Add(0, DIPOV_CENTERED, 8);
    ASSERT_EQ(pad->UpdateDevice(), 0u);
    EXPECT_EQ(pad->GetHeldMask() & 0xF, 0u);
}

TEST_F(InputDI8GamePadTest, ButtonActionsAndUnpluggedPad)
{
    device.Add(0, 0x80, 19); // "A" is button 12
    ASSERT_EQ(pad->UpdateDevice(), 0u);
    EXPECT_EQ(pad->GetNewlyPressedMask(), 1u << 12);
    ASSERT_EQ(pad->UpdateDevice(), 0u);
    EXPECT_EQ(pad->GetNewlyPressedMask(), 0u);
    EXPECT_TRUE(pad->GetButton(12).m_bPressed);

    device.acquireResult = DIERR_UNPLUGGED;
    EXPECT_EQ(pad->UpdateDevice(), NIIERR_UNPLUGGED);
    EXPECT_EQ(pad->GetStatus(), NiInputDevice::STATUS_LOST);
}
} // namespace

namespace {
class RecordingSystem : public NiInputSystem
{
public:
    uint32_t CheckEnumerationStatus() override { return 0; }
};

NiAction* MappedAction(uint32_t control, uint32_t appData)
{
    auto* action = new NiAction;
    action->m_uiControl = control;
    action->m_uiAppData = appData;
    return action;
}
} // namespace

// A mapped update reports the actions whose controls changed; without
// mapped actions, or when the device's own update fails, it reports nothing
// and returns the update's result.
TEST(InputMappedUpdateTest, ReportsChangedControlsAfterASuccessfulUpdate)
{
    ScriptedDevice keyboardDevice;
    NiRefPtr<NiInputDI8Keyboard> keyboard =
        new NiInputDI8Keyboard(nullptr, &keyboardDevice, 0x90000000);
    ScriptedDevice padDevice;
    NiRefPtr<NiInputDI8GamePad> pad = new NiInputDI8GamePad(nullptr, &padDevice, -100, 100);
    NiRefPtr<RecordingSystem> system = new RecordingSystem;

    keyboardDevice.keys[30] = 0x80;
    EXPECT_EQ(keyboard->UpdateMappedDevice(system), 0u);
    EXPECT_EQ(system->GetActionDataCount(), 0u);
    keyboard->AddMapping(MappedAction(30, 7));
    keyboardDevice.keys[30] = 0;
    EXPECT_EQ(keyboard->UpdateMappedDevice(system), 0u);
    keyboardDevice.keys[30] = 0x80;
    EXPECT_EQ(keyboard->UpdateMappedDevice(system), 0u);
    ASSERT_EQ(system->GetActionDataCount(), 2u);
    EXPECT_EQ(system->PopActionData()->m_uiAppData, 7u);

    pad->AddMapping(MappedAction(12, 9));
    padDevice.Add(0, 0x80, 19); // "A" is button 12
    EXPECT_EQ(pad->UpdateMappedDevice(system), 0u);
    ASSERT_EQ(system->GetActionDataCount(), 2u);

    keyboardDevice.stateResult = DIERR_NOTACQUIRED;
    EXPECT_EQ(keyboard->UpdateMappedDevice(system), NIIERR_DEVICELOST);
    padDevice.acquireResult = DIERR_UNPLUGGED;
    EXPECT_EQ(pad->UpdateMappedDevice(system), NIIERR_UNPLUGGED);
    EXPECT_EQ(system->GetActionDataCount(), 2u);
}
