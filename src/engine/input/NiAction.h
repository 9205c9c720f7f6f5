#pragma once
// One entry of an action map: what the program wants reported (its
// application data and context), the control it names by semantic, how it is
// reported (flags), and where the mapping put it.

#include "engine/main/object/NiObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <vector>

class NiAction : public NiObject
{
    NI_DECLARE_CLASS;

public:
    // Reporting flags.
    static constexpr uint32_t RANGE = 0x40;
    static constexpr uint32_t VALUE_CHANGES = 0x80;
    static constexpr uint32_t RETURN_BOOLEAN = 0x100;
    static constexpr uint32_t USE_MODIFIERS = 0x200;
    static constexpr uint32_t DEVICE_SPECIFIC = 0x400;
    static constexpr uint32_t CONTINUOUS = 0x1000;

    // Semantic kinds.
    static constexpr uint32_t GAMEPAD_BIT = 0x10000000;
    static constexpr uint32_t KEYBOARD_BIT = 0x20000000;
    static constexpr uint32_t MOUSE_BIT = 0x40000000;

    // Mapping status.
    static constexpr uint32_t MAPPED = 2;
    static constexpr uint32_t MAPPING_FAILED = 4;
    static constexpr uint32_t NOT_SUPPORTED = 6;

    // The engine control a semantic names: game-pad stick axes 0x10001,
    // 0x10002, 0x20001, 0x20002 (and sticks 3 and 4 as 0x40001 to 0x80002),
    // pad buttons 0 to 15, mouse axes 0 to 2 and buttons 0 to 7, key codes;
    // -1 for anything else.
    static int32_t SemanticToControl(uint32_t semantic);

    uint32_t m_uiAppData = 0;
    uint32_t m_uiSemantic = 0;
    uint32_t m_uiFlags = 0;
    uint32_t m_uiDeviceId = 0;
    int32_t m_iRangeLow = 0;
    int32_t m_iRangeHigh = 0;
    void* m_pvContext = nullptr;
    uint32_t m_uiKeyModifiers = 0;
    uint32_t m_uiMouseModifiers = 0;
    uint32_t m_uiPadModifiers = 0;
    uint32_t m_uiControl = 0;
    uint32_t m_uiStatus = 0;
};
using NiActionPtr = NiRefPtr<NiAction>;
