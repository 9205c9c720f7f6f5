#include "BenchLogFolder.h"

#include "core/ErrorImpl.h"
#include "platform/win32/FileSystem.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {
const std::filesystem::path& BenchLogPath()
{
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tolvenar-bench-log-" + std::to_string(getpid()));
    return folder;
}
} // namespace

void UseBenchLogFolder()
{
    // Made once per program; the removal is registered before the services it outlives.
    [[maybe_unused]] static const bool made = [] {
        std::filesystem::create_directories(BenchLogPath());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(BenchLogPath(), ignored);
        });
        return true;
    }();
    // The service's constructor picks the default folder, which this one replaces.
    ERRORLOG();
    ErrorImpl::SetLogFolder(WString(platform::FromHostPath(BenchLogPath().string())) + u"/");
}
