#pragma once
// Win32 message boxes. With a window system (SDL's video initialised on a
// real display) the box is SDL's; otherwise the box is written to the standard
// error stream as "caption: text" and answered at once with its first button.
// A headless test may script the answers and read back which boxes came up.

#include "platform/win32/WinTypes.h"

#include <cstddef>
#include <string>
#include <vector>

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;
constexpr UINT MB_TOPMOST = 0x00040000;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

int MessageBoxA(void* owner, LPCSTR text, LPCSTR caption, UINT type);
int MessageBoxW(void* owner, LPCWSTR text, LPCWSTR caption, UINT type);

namespace platform {
// The next box is answered with the id instead of being shown.
void PushBoxAnswer(int answer);
struct ShownBox
{
    std::string caption;
    std::string text;
    UINT type = 0;
};
// Every box since the last reset, shown or scripted.
const std::vector<ShownBox>& ShownBoxes();
// Drops waiting answers and the record.
void ResetBoxes();
// Drops the answers no box has taken; how many there were.
size_t DropBoxAnswers();
} // namespace platform
