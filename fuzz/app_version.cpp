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
// While an input is read, the run folder is the working folder, with the
// user's data below it; libFuzzer's own paths stay relative to the folder it
// was started in.
class Workspace
{
public:
    Workspace() : m_previous(std::filesystem::current_path())
    {
        static const bool prepared = [] {
            const std::filesystem::path& run = fuzzing::RunFolder::Path();
            ::setenv("XDG_DATA_HOME", (run / "userdata").c_str(), 1);
            std::ofstream(run / "data.txt") << "listed data";
            return true;
        }();
        (void)prepared;
        std::filesystem::current_path(fuzzing::RunFolder::Path());
    }
    ~Workspace() { std::filesystem::current_path(m_previous); }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

private:
    std::filesystem::path m_previous;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Workspace workspace;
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
