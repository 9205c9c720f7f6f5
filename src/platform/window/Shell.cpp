/*
 * Checks an open request and passes the target, with the parameters if there are any, to the
 * desktop's opener or to an installed recorder.
 */
#include "platform/window/Shell.h"

#include "platform/win32/Process.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr char kDesktopOpener[] = "/usr/bin/xdg-open";

platform::ShellRecorder& Recorder()
{
    static platform::ShellRecorder recorder;
    return recorder;
}

HINSTANCE ShellResult(uintptr_t code)
{
    return reinterpret_cast<HINSTANCE>(code);
}

} // namespace

HINSTANCE ShellExecuteA(HWND /*window*/, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                        LPCSTR /*directory*/, int /*show*/)
{
    if (!file || !*file)
    {
        return ShellResult(2);
    }
    // A null verb counts as "open".
    if (verb && std::strcmp(verb, "open") != 0)
    {
        return ShellResult(31);
    }
    std::vector<std::string> arguments{file};
    if (parameters && *parameters)
    {
        // The parameters stay one argument, spaces included; they are not split into words.
        arguments.emplace_back(parameters);
    }
    // With a recorder set no process is started, and the call reports success.
    if (Recorder())
    {
        Recorder()(kDesktopOpener, arguments);
        return ShellResult(33);
    }
    return ShellResult(platform::StartProcess(kDesktopOpener, arguments) > 0 ? 33 : 2);
}

namespace platform {

void SetShellRecorder(ShellRecorder recorder)
{
    Recorder() = std::move(recorder);
}

} // namespace platform
