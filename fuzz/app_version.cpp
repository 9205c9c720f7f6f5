// Reads arbitrary bytes as the version file and runs the data-file check on
// it, in a folder of its own.
#include "FuzzApplication.h"
#include "FuzzSupport.h"
#include "core/SingletonRegistry.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
// The run folder is the working folder, with the user's data below it.
void EnterWorkspace()
{
    static const bool entered = [] {
        const std::filesystem::path& run = fuzzing::RunFolder::Path();
        ::setenv("XDG_DATA_HOME", (run / "userdata").c_str(), 1);
        std::filesystem::current_path(run);
        std::ofstream(run / "data.txt") << "listed data";
        return true;
    }();
    (void)entered;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterWorkspace();
    const fuzzing::InputPath versionFile(
        std::filesystem::path(std::u16string(GetExecutableName() + u".def")).string());
    const fuzzing::InputPath userData("userdata");
    versionFile.Write(data, size);
    {
        fuzzing::FuzzApplication application;
        if (application.ReadVersionDef())
        {
            application.CheckDataFiles();
        }
    }
    SingletonRegistry::Instance().DestroyAll();
    return 0;
}
