#include "engine/input/NiDI8InputSystem.h"
#include "engine/input/NiInputErrors.h"
#include "platform/window/HostInput.h"
#include "platform/window/HostWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {
LRESULT QuietProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

// A real window for the devices' cooperative level, and virtual game
// controllers attached to the host for the pads.
class DI8InputSystemTest : public ::testing::Test
{
protected:
    DI8InputSystemTest()
    {
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = &QuietProcedure;
        windowClass.lpszClassName = u"InputTestClass";
        RegisterClassExW(&windowClass);
        window = CreateWindowExW(0, u"InputTestClass", u"input", 0, 0, 0, 64, 64, nullptr, nullptr,
                                 nullptr, nullptr);
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    ~DI8InputSystemTest() override
    {
        system = nullptr;
        for (int index = SDL_NumJoysticks() - 1; index >= 0; --index)
        {
            SDL_JoystickDetachVirtual(index);
        }
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        DestroyWindow(window);
    }

    void AttachPads(int count)
    {
        for (int pad = 0; pad < count; ++pad)
        {
            SDL_VirtualJoystickDesc desc;
            SDL_zero(desc);
            desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
            desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
            desc.naxes = 6;
            desc.nbuttons = 15;
            desc.name = "Test pad";
            ASSERT_GE(SDL_JoystickAttachVirtualEx(&desc), 0) << SDL_GetError();
        }
    }

    bool Create()
    {
        NiRefPtr<NiDI8InputSystem::DI8CreateParams> params = new NiDI8InputSystem::DI8CreateParams;
        params->m_uiKeyboardFlags = 0x90000000;
        params->m_uiMouseFlags = 0x90000000;
        params->m_hInstance = &instanceToken;
        params->m_hWnd = window;
        system = NiDI8InputSystem::Create(params);
        return system != nullptr;
    }

    void Pump()
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            DispatchMessageW(&message);
        }
    }

    int instanceToken = 0;
    HWND window = nullptr;
    NiRefPtr<NiDI8InputSystem> system;
};

TEST_F(DI8InputSystemTest, RefusesParametersOfTheBaseClassAndMissingHandles)
{
    NiRefPtr<NiInputSystem::CreateParams> base = new NiInputSystem::CreateParams;
    EXPECT_EQ(NiDI8InputSystem::Create(base), nullptr);
    NiRefPtr<NiDI8InputSystem::DI8CreateParams> noWindow = new NiDI8InputSystem::DI8CreateParams;
    noWindow->m_hInstance = &instanceToken;
    EXPECT_EQ(NiDI8InputSystem::Create(noWindow), nullptr);
}

TEST_F(DI8InputSystemTest, EnumerationIsNotRepeatedAndAnswersOnce)
{
    ASSERT_TRUE(Create());
    EXPECT_EQ(system->GetAvailableDeviceCount(), 2u); // the system keyboard and mouse
    EXPECT_EQ(system->EnumerateDevices(), NIIERR_ENUM_COMPLETE);
    EXPECT_EQ(system->GetAvailableDeviceCount(), 2u);
    EXPECT_EQ(system->CheckEnumerationStatus(), 0u);
    EXPECT_EQ(system->CheckEnumerationStatus(), NIIERR_ENUM_NOTCOMPLETE);
    NiRefPtr<NiInputMouse> mouse = system->OpenMouse();
    EXPECT_NE(mouse, nullptr);
    EXPECT_TRUE(mouse->GetDesc()->IsInUse());
}

TEST_F(DI8InputSystemTest, KeyboardAndMouseOpenOnceEachOnItsOwnDescription)
{
    ASSERT_TRUE(Create());
    NiInputKeyboard* keyboard = system->OpenKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(system->OpenKeyboard(), keyboard);
    EXPECT_EQ(system->GetKeyboard(), keyboard);
    EXPECT_EQ(keyboard->GetDesc()->GetType(), NiInputDeviceDesc::NIID_KEYBOARD);
    EXPECT_EQ(keyboard->GetStatus(), NiInputDevice::STATUS_READY);
    NiInputMouse* mouse = system->OpenMouse();
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(system->GetMouse(), mouse);
    EXPECT_EQ(mouse->GetDesc()->GetType(), NiInputDeviceDesc::NIID_MOUSE);
    EXPECT_EQ(system->OpenKeyboard(), keyboard) << "opening the mouse keeps the keyboard";
}

TEST_F(DI8InputSystemTest, MouseReportsHostMovementSincePreviousUpdate)
{
    ASSERT_TRUE(Create());
    NiInputMouse* mouse = system->OpenMouse();
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(system->OpenMouse(), mouse);
    Pump();
    ASSERT_EQ(system->UpdateAllDevices(), 0u);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(platform::HostSdlWindow(window));
    motion.motion.xrel = 3;
    motion.motion.yrel = -4;
    SDL_PushEvent(&motion);
    motion.motion.xrel = -5;
    motion.motion.yrel = 0;
    SDL_PushEvent(&motion);
    Pump();
    ASSERT_EQ(system->UpdateAllDevices(), 0u);
    EXPECT_EQ(mouse->GetPositionDelta(NiInputMouse::AXIS_X), -2);
    EXPECT_EQ(mouse->GetPositionDelta(NiInputMouse::AXIS_Y), -4);
}

TEST_F(DI8InputSystemTest, FocusLossLosesTheMouseUntilReacquired)
{
    ASSERT_TRUE(Create());
    ASSERT_NE(system->OpenMouse(), nullptr);
    ASSERT_TRUE(platform::SendHostWindowEvent(window, platform::HostWindowEvent::FocusLost));
    Pump();
    EXPECT_EQ(system->UpdateAllDevices(), NIIERR_DEVICELOST);
    EXPECT_EQ(system->HandleDeviceChanges(), NIIERR_DEVICELOST);
    ASSERT_TRUE(platform::SendHostWindowEvent(window, platform::HostWindowEvent::FocusGained));
    Pump();
    EXPECT_EQ(system->HandleDeviceChanges(), 0u);
    EXPECT_EQ(system->UpdateAllDevices(), 0u);
}

TEST_F(DI8InputSystemTest, NinthPadIsRefusedAndEnumerationGoesOn)
{
    AttachPads(9);
    ASSERT_TRUE(Create());
    EXPECT_EQ(system->GetLastError(), NIIERR_NOFREESLOT);
    for (uint32_t slot = 0; slot < NiInputSystem::MAX_GAMEPADS; ++slot)
    {
        ASSERT_NE(system->GetGamePad(slot), nullptr) << "slot " << slot;
        EXPECT_EQ(system->OpenGamePad(slot, 0), system->GetGamePad(slot));
    }
    // Eight pads, then the keyboard and mouse listed after them.
    EXPECT_EQ(system->GetAvailableDeviceCount(), 10u);
    EXPECT_EQ(system->CheckEnumerationStatus(), 0u);
}
} // namespace
