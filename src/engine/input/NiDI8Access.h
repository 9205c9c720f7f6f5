#pragma once
// What the DirectInput devices and system share: the process-wide instance
// and window handles given at creation, the cooperative level of an access
// word, and the translation of DirectInput's acquire results.

#include "platform/dinput/DInput8.h"

#include <cstdint>

// Access flag bits of the keyboard and mouse.
constexpr uint32_t NIIACCESS_FOREGROUND = 0x10000000;
constexpr uint32_t NIIACCESS_BACKGROUND = 0x20000000;
constexpr uint32_t NIIACCESS_EXCLUSIVE = 0x40000000;
constexpr uint32_t NIIACCESS_NONEXCLUSIVE = 0x80000000;

void NiDI8SetHandles(HINSTANCE instance, HWND window);
HINSTANCE NiDI8GetInstance();
HWND NiDI8GetWindow();

DWORD NiDI8CooperativeLevel(uint32_t accessFlags);
// Input lost, not acquired or access denied.
bool NiDI8IsLost(HRESULT result);
// 0 acquired, 0x80000006 lost, 0x80000009 any other failure.
uint32_t NiDI8Acquire(IDirectInputDevice8A* device);
