#pragma once
// The debugger output: text goes to the standard error stream as it is, with
// no line end added.

#include "platform/win32/WinTypes.h"

void OutputDebugStringA(LPCSTR text);
void OutputDebugStringW(LPCWSTR text);
