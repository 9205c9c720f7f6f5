// Feeds any bytes to the splash picture of the window stand-in as a bitmap
// file shown in an offscreen window.
#include "platform/win32/Utf.h"
#include "platform/window/HostSplash.h"
#include "platform/window/WinUser.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
// Every message takes the default handling; the window exists only to give the splash an owner.
LRESULT SplashFuzzProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND SplashFuzzWindow()
{
    // The class is registered and the window created on the first call alone; all later inputs
    // share this one 64 by 48 window.
    static HWND window = [] {
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = &SplashFuzzProcedure;
        windowClass.lpszClassName = u"SplashFuzz";
        RegisterClassExW(&windowClass);
        return CreateWindowExW(0, u"SplashFuzz", u"splash", WS_POPUP, 0, 0, 64, 48, nullptr,
                               nullptr, nullptr, nullptr);
    }();
    return window;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An input of exactly 1 MiB (1048576 bytes) still runs; a longer one is dropped before
    // anything is written to disk.
    if (size > (1u << 20))
    {
        return 0;
    }
    // The process id keeps fuzzer processes that run side by side from overwriting each other's
    // picture.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("tolvenar_splash_fuzz_" + std::to_string(::getpid()) + ".bmp");
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // Show gets the path.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::HostSplash::Show(SplashFuzzWindow(), platform::Utf8ToUtf16(file.string()), 64, 48);
    // With an error code, a failed removal does not throw.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return 0;
}
