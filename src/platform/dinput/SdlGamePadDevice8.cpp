/*
 * Turns one SDL controller's events into buffered DirectInput items. BuildActionMap assigns
 * actions to controls of the pad, SetActionMap records the application data for those controls,
 * and OnHostEvent buffers an item when a mapped control reports an event. All three use the same
 * object ids, which also serve as item offsets: axes from 0, the d-pad at 0x100 and buttons from
 * 0x200. Since AcceptsFormat refuses every data format, SetActionMap must succeed before Acquire
 * can.
 */
#include "platform/dinput/SdlGamePadDevice8.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// DirectInput semantics carry the control's type in bits 9 and 10 and its
// index in the low byte.
constexpr DWORD kSemanticTypeMask = 0x600;
constexpr DWORD kSemanticAxis = 0x200;
constexpr DWORD kSemanticButton = 0x400;
constexpr DWORD kSemanticPov = 0x600;

// Axes in the order axis actions take them.
constexpr SDL_GameControllerAxis kPadAxes[SdlGamePadDevice8::kAxes] = {
    SDL_CONTROLLER_AXIS_LEFTX,  SDL_CONTROLLER_AXIS_LEFTY,       SDL_CONTROLLER_AXIS_RIGHTX,
    SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
};
// Buttons by the index of a button semantic: the four face buttons from the
// top clockwise, shoulders, start, back, stick presses, guide, the extra one.
constexpr SDL_GameControllerButton kPadButtons[SdlGamePadDevice8::kButtons] = {
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_MISC1,
};
// The id ranges must not overlap, because SetActionMap tells the kind of control from the id
// alone. Button 3, for example, is 0x203.
constexpr DWORD kPovObject = 0x100;
constexpr DWORD kButtonObject = 0x200;

// The d-pad's buttons clockwise from up; -1 for another button.
constexpr SDL_GameControllerButton kDpadButtons[] = {
    SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT};
int DpadIndex(Uint8 button)
{
    const auto* found = std::find(std::begin(kDpadButtons), std::end(kDpadButtons), button);
    return found == std::end(kDpadButtons) ? -1 : int(found - std::begin(kDpadButtons));
}
} // namespace

SdlGamePadDevice8::SdlGamePadDevice8(const DIDEVICEINSTANCEA& instance,
                                     _SDL_GameController* controller, int32_t joystickId)
    : SdlInputDevice8(instance), m_controller(controller), m_joystickId(joystickId)
{
    m_axisData.fill(kUnmapped);
    m_buttonData.fill(kUnmapped);
    // The position in this table is the object id, so it must keep the same order as kPadAxes.
    static const GUID* const axisTypes[kAxes] = {&GUID_XAxis,  &GUID_YAxis, &GUID_RxAxis,
                                                 &GUID_RyAxis, &GUID_ZAxis, &GUID_RzAxis};
    for (DWORD axis = 0; axis < kAxes; ++axis)
    {
        AddObject(*axisTypes[axis], axis, DIDFT_ABSAXIS,
                  SDL_GameControllerGetStringForAxis(kPadAxes[axis]));
    }
    AddObject(GUID_POV, kPovObject, DIDFT_POV, "D-Pad");
    for (DWORD button = 0; button < kButtons; ++button)
    {
        AddObject(GUID_Button, kButtonObject + button, DIDFT_PSHBUTTON,
                  SDL_GameControllerGetStringForButton(kPadButtons[button]));
    }
}

SdlGamePadDevice8::~SdlGamePadDevice8()
{
    SDL_GameControllerClose(m_controller);
}

bool SdlGamePadDevice8::AcceptsFormat(const DIDATAFORMAT*) const
{
    // A game pad takes its format from its action map.
    return false;
}

HRESULT SdlGamePadDevice8::SetOtherProperty(DIPROPID property, const DIPROPHEADER* header)
{
    if (property != DIPROP_DEADZONE || header->dwSize != sizeof(DIPROPDWORD))
    {
        return DIERR_UNSUPPORTED;
    }
    const DWORD zone = reinterpret_cast<const DIPROPDWORD*>(header)->dwData;
    if (zone > 10000)
    {
        return DIERR_INVALIDPARAM;
    }
    m_deadZone = zone;
    return DI_OK;
}

HRESULT SdlGamePadDevice8::AcquireState() const
{
    // Nothing sets the flag back, so a pad that is plugged in again needs a new device object.
    return m_unplugged ? DIERR_UNPLUGGED : DI_OK;
}

HRESULT SdlGamePadDevice8::BuildActionMap(DIACTIONFORMATA* format, const char*, DWORD)
{
    if (!format || (format->dwNumActions > 0 && !format->rgoAction))
    {
        return DIERR_INVALIDPARAM;
    }
    DIDEVICEINSTANCEA instance;
    GetDeviceInfo(&instance);
    // Axis actions take the axes in order of appearance and ignore the index in their semantic:
    // the third one gets object 2, the right stick's X axis. Button actions use their index
    // directly, so several can name one button.
    DWORD nextAxis = 0;
    bool povTaken = false;
    for (DWORD index = 0; index < format->dwNumActions; ++index)
    {
        DIACTIONA& action = format->rgoAction[index];
        const DWORD type = action.dwSemantic & kSemanticTypeMask;
        const DWORD control = action.dwSemantic & 0xFF;
        // Marked unmapped first, so an action that finds no control (a seventh axis, a second
        // point of view, button 12 or above) is left in that state.
        action.dwHow = DIAH_UNMAPPED;
        if (type == kSemanticAxis && nextAxis < kAxes)
        {
            action.dwObjID = nextAxis++;
        }
        else if (type == kSemanticPov && !povTaken)
        {
            action.dwObjID = kPovObject;
            povTaken = true;
        }
        else if (type == kSemanticButton && control < kButtons)
        {
            action.dwObjID = kButtonObject + control;
        }
        else
        {
            continue;
        }
        action.dwHow = DIAH_DEFAULT;
        action.guidInstance = instance.guidInstance;
    }
    return DI_OK;
}

HRESULT SdlGamePadDevice8::SetActionMap(DIACTIONFORMATA* format, const char*, DWORD)
{
    if (!format || (format->dwNumActions > 0 && !format->rgoAction))
    {
        return DIERR_INVALIDPARAM;
    }
    if (IsAcquired())
    {
        return DIERR_ACQUIRED;
    }
    // Clears the previous map, so a control missing from the new one produces no items.
    m_axisData.fill(kUnmapped);
    m_buttonData.fill(kUnmapped);
    m_povData = kUnmapped;
    for (DWORD index = 0; index < format->dwNumActions; ++index)
    {
        const DIACTIONA& action = format->rgoAction[index];
        const DWORD data = static_cast<DWORD>(action.uAppData);
        if (action.dwHow == DIAH_UNMAPPED)
        {
            continue;
        }
        if (action.dwObjID < kAxes)
        {
            // If two actions name the same object, the data of the later one wins.
            m_axisData[action.dwObjID] = data;
        }
        else if (action.dwObjID == kPovObject)
        {
            m_povData = data;
        }
        else if (action.dwObjID >= kButtonObject && action.dwObjID < kButtonObject + kButtons)
        {
            m_buttonData[action.dwObjID - kButtonObject] = data;
        }
    }
    m_axisMin = format->lAxisMin;
    m_axisMax = format->lAxisMax;
    SetBufferSize(format->dwBufferSize);
    SetFormatTaken();
    return DI_OK;
}

// Scales a raw SDL value to -1..1 and then onto the map's range. With a range of 0 to 65535, a
// stick at 0 gives 32768 and a trigger at 0 gives 0. A stick's raw -32768 falls just below -1,
// hence the clamp.
DWORD SdlGamePadDevice8::AxisValue(int axis, int16_t raw) const
{
    const bool trigger =
        axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // Sticks rest in the middle of their range, triggers at its low end.
    double position = trigger ? raw / 32767.0 * 2.0 - 1.0 : std::max(raw / 32767.0, -1.0);
    // With a dead zone of 1000, a stick at 3000 (about 0.092) snaps to the centre, while 4000
    // (about 0.122) passes through without rescaling. Triggers have no dead zone.
    if (!trigger && std::fabs(position) * 10000.0 < m_deadZone)
    {
        position = 0.0;
    }
    // Computed in double so that the width of the range cannot overflow a LONG. A negative result
    // keeps its bit pattern in the DWORD.
    const double value = m_axisMin + (position + 1.0) / 2.0 * (double(m_axisMax) - m_axisMin);
    return static_cast<DWORD>(static_cast<LONG>(std::lround(value)));
}

DWORD SdlGamePadDevice8::PointOfView() const
{
    // Up, right, down, left; a diagonal lies between two neighbours.
    static constexpr DWORD kDirections[4] = {0, 9000, 18000, 27000};
    int first = -1;
    int count = 0;
    for (int direction = 0; direction < 4; ++direction)
    {
        if (m_dpad[direction])
        {
            first = count == 0 ? direction : first;
            ++count;
        }
    }
    if (count == 1)
    {
        return kDirections[first];
    }
    if (count == 2)
    {
        // Left and up wrap round the end of the table: 27000 + 4500 = 31500.
        if (m_dpad[0] && m_dpad[3])
        {
            return 31500;
        }
        // Neighbours give the angle halfway between them: right and down make 9000 + 4500 = 13500.
        // Opposite buttons fail this test and end up centred, as do three or four at once.
        const int second = first + 1;
        if (second < 4 && m_dpad[second])
        {
            return kDirections[first] + 4500;
        }
    }
    return DIPOV_CENTERED;
}

void SdlGamePadDevice8::OnHostEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_CONTROLLERDEVICEREMOVED:
        // For a removal SDL reports the joystick instance id, so it can be compared with the
        // stored one. Unacquire discards the items not read yet, and later calls to Acquire return
        // DIERR_UNPLUGGED.
        if (event.cdevice.which == m_joystickId)
        {
            m_unplugged = true;
            Unacquire();
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.which == m_joystickId)
        {
            for (DWORD axis = 0; axis < kAxes; ++axis)
            {
                if (kPadAxes[axis] == event.caxis.axis && m_axisData[axis] != kUnmapped)
                {
                    Buffer(axis, AxisValue(event.caxis.axis, event.caxis.value), m_axisData[axis]);
                }
            }
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        if (event.cbutton.which != m_joystickId)
        {
            break;
        }
        const bool down = event.cbutton.state == SDL_PRESSED;
        const int dpad = DpadIndex(event.cbutton.button);
        if (dpad >= 0)
        {
            // Kept even while the d-pad is unmapped or the device is not acquired, so that the
            // next direction reported is right. Each change buffers the whole direction: pressing
            // right with up held gives 4500, then releasing up gives 9000.
            m_dpad[dpad] = down;
            if (m_povData != kUnmapped)
            {
                Buffer(kPovObject, PointOfView(), m_povData);
            }
            break;
        }
        for (DWORD button = 0; button < kButtons; ++button)
        {
            if (kPadButtons[button] == event.cbutton.button && m_buttonData[button] != kUnmapped)
            {
                // DirectInput marks a pressed button by the high bit of the low byte.
                Buffer(kButtonObject + button, down ? 0x80 : 0, m_buttonData[button]);
            }
        }
        break;
    }
    default:
        break;
    }
}
