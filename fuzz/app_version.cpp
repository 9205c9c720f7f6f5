// Reads arbitrary bytes as the version file and runs the data-file check on
// it, in a folder of its own.
#include "app/Application.h"
#include "core/IniFile.h"
#include "core/SingletonRegistry.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
class FuzzApplication : public Application
{
public:
    FuzzApplication() : Application(u"Application") {}
    void SetupGameCallbacks() override {}
    bool InitializeGame() override { return true; }
    void ShutdownGame() override {}
    WString GetVersionText() const override { return GetApplicationVersion(); }
    void ReadSettings(IniFile&) override {}
    void Draw() override {}
    bool GetTestLocation(WString&) override { return false; }
    void AddApplicationStates() override {}
    void ActivateDLC(std::u16string_view) override {}
    void GetDLCNames(WStringList&) const override {}
};

// A folder of its own as the working folder, with the user's data below it.
const std::filesystem::path& Workspace()
{
    static const std::filesystem::path folder = [] {
        char pattern[] = "/tmp/tolvenar-fuzz-version-XXXXXX";
        const std::filesystem::path created = ::mkdtemp(pattern);
        ::setenv("XDG_DATA_HOME", (created / "userdata").c_str(), 1);
        std::filesystem::current_path(created);
        std::ofstream(created / "data.txt") << "listed data";
        return created;
    }();
    return folder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path& folder = Workspace();
    const WString name = GetExecutableName() + u".def";
    {
        std::ofstream out(folder / std::filesystem::path(std::u16string(name)),
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        FuzzApplication application;
        if (application.ReadVersionDef())
        {
            application.CheckDataFiles();
        }
    }
    SingletonRegistry::Instance().DestroyAll();
    return 0;
}
