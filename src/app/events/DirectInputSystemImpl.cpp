/*
 * Sets up the engine's DirectInput system for the mouse and turns its movement into queued events.
 * Poll needs both a created system and the active flag; it updates the devices first, then reads
 * the three axis deltas and posts the non-zero ones to the event system.
 */
#include "app/events/DirectInputSystemImpl.h"

#include "app/events/EventSystem.h"
#include "engine/input/NiDI8Access.h"
#include "engine/input/NiDI8InputSystem.h"
#include "engine/input/NiInputErrors.h"

bool DirectInputSystemImpl::Initialize(HWND window, HINSTANCE instance, NiRenderer* renderer)
{
    NiRefPtr<NiDI8InputSystem::DI8CreateParams> params = new NiDI8InputSystem::DI8CreateParams;
    params->m_spRenderer = renderer;
    // Non-exclusive foreground access shares the devices with other programs and delivers input
    // only while the window is in front.
    params->m_uiKeyboardFlags = NIIACCESS_NONEXCLUSIVE | NIIACCESS_FOREGROUND;
    params->m_uiMouseFlags = NIIACCESS_NONEXCLUSIVE | NIIACCESS_FOREGROUND;
    params->m_uiGamePadCount = 0;
    params->m_iAxisLow = -100;
    params->m_iAxisHigh = 100;
    params->m_hInstance = instance;
    params->m_hWnd = window;
    m_spInputSystem = NiDI8InputSystem::Create(params).Get();
    params = nullptr;
    if (!m_spInputSystem)
    {
        return false;
    }
    // The system answers 0 once after a finished enumeration and
    // "not complete" otherwise; any answer but 0 is a failure rather than a
    // reason to keep asking.
    if (m_spInputSystem->CheckEnumerationStatus() != 0)
    {
        return false;
    }
    // The result is not looked at here; Poll copes with a missing mouse by returning false.
    m_spInputSystem->OpenMouse();
    return true;
}

bool DirectInputSystemImpl::Poll()
{
    if (!m_active || !m_spInputSystem)
    {
        return false;
    }
    // A lost device does not end the poll: the changes are handled and the axes read afterwards.
    if (m_spInputSystem->UpdateAllDevices() == NIIERR_DEVICELOST)
    {
        m_spInputSystem->HandleDeviceChanges();
    }
    NiInputMouse* mouse = m_spInputSystem->GetMouse();
    if (!mouse)
    {
        return false;
    }
    static constexpr struct
    {
        NiInputMouse::AxisIndex axis;
        EventType type;
    } kAxes[] = {
        {NiInputMouse::AXIS_X, evtDirectMouseMoveX},
        {NiInputMouse::AXIS_Y, evtDirectMouseMoveY},
        {NiInputMouse::AXIS_Z, evtDirectMouseMoveZ},
    };
    bool posted = false;
    for (const auto& entry : kAxes)
    {
        const int32_t movement = mouse->GetPositionDelta(entry.axis);
        // Deltas of 5, 0 and -120 post an X event with 5 and a Z event with -120.
        if (movement != 0)
        {
            EventData event;
            event.type = entry.type;
            event.value = movement;
            EVENTSYSTEM().PostEvent(event);
            posted = true;
        }
    }
    return posted;
}
