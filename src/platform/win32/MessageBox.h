#pragma once
// Win32 message boxes. Without a window system the box is written to the
// standard error stream as "caption: text" and answered at once with IDOK.

#include "platform/win32/WinTypes.h"

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_TOPMOST = 0x00040000;
constexpr int IDOK = 1;

int MessageBoxA(void* owner, LPCSTR text, LPCSTR caption, UINT type);
