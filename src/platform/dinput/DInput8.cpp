/*
 * Defines the data formats and identifiers that the input layer refers to, and the entry function
 * that checks its arguments and creates the SDL-backed DirectInput object.
 */
#include "platform/dinput/DInput8.h"

#include "platform/dinput/SdlDirectInput8.h"

namespace {
constexpr GUID MakeGuid(DWORD data1, WORD data2)
{
    // DirectInput's object and device identifiers share their last three parts.
    return GUID{data1, data2, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
}
} // namespace

// The mouse state is 20 bytes for 11 objects: three 4-byte axes, then eight 1-byte buttons. The
// keyboard has one byte for each of 256 keys.
const DIDATAFORMAT c_dfDIMouse2{sizeof(DIDATAFORMAT), 16, 0x2, 20, 11};
const DIDATAFORMAT c_dfDIKeyboard{sizeof(DIDATAFORMAT), 16, 0x2, 256, 256};

const GUID GUID_XAxis = MakeGuid(0xA36D02E0, 0xC9F3);
const GUID GUID_YAxis = MakeGuid(0xA36D02E1, 0xC9F3);
const GUID GUID_ZAxis = MakeGuid(0xA36D02E2, 0xC9F3);
const GUID GUID_RxAxis = MakeGuid(0xA36D02F4, 0xC9F3);
const GUID GUID_RyAxis = MakeGuid(0xA36D02F5, 0xC9F3);
const GUID GUID_RzAxis = MakeGuid(0xA36D02E3, 0xC9F3);
const GUID GUID_Slider = MakeGuid(0xA36D02E4, 0xC9F3);
const GUID GUID_Button = MakeGuid(0xA36D02F0, 0xC9F3);
const GUID GUID_Key = MakeGuid(0x55728220, 0xD33C);
const GUID GUID_POV = MakeGuid(0xA36D02F2, 0xC9F3);
const GUID GUID_Unknown = MakeGuid(0xA36D02F3, 0xC9F3);
const GUID GUID_SysMouse = MakeGuid(0x6F1D2B60, 0xD5A0);
const GUID GUID_SysKeyboard = MakeGuid(0x6F1D2B61, 0xD5A0);

HRESULT DirectInput8Create(HINSTANCE instance, DWORD version, IDirectInput8A** directInput, void*)
{
    if (!directInput)
    {
        return DIERR_INVALIDPARAM;
    }
    *directInput = nullptr;
    // The output is already null here, so a missing instance or a wrong version leaves the caller
    // with no stale pointer.
    if (!instance)
    {
        return DIERR_INVALIDPARAM;
    }
    if (version != DIRECTINPUT_VERSION)
    {
        return DIERR_NOTINITIALIZED;
    }
    *directInput = new SdlDirectInput8;
    return DI_OK;
}
