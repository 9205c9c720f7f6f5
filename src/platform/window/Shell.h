#pragma once
// The shell's "open" of a document or address, handed to the desktop's
// opener as one argument: the text is never parsed by a shell, and only the
// verb "open" is known. Tests install a recorder in place of the opener.

#include "platform/window/WinUser.h"

#include <functional>
#include <string>
#include <vector>

constexpr int SW_SHOWNORMAL = 1;

// Above 32 when the opener was started, as the shell reports success; 2 (file
// not found) for an empty target, 31 (no association) for another verb.
HINSTANCE ShellExecuteA(HWND window, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                        int show);

namespace platform {

// The program and argument vector ShellExecuteA would start; null restores the opener.
using ShellRecorder =
    std::function<void(const std::string& program, const std::vector<std::string>& arguments)>;
void SetShellRecorder(ShellRecorder recorder);

} // namespace platform
