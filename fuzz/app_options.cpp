// Reads arbitrary bytes as "options.ini" of an init folder, then runs the
// start-up configuration pass on the options it describes (developer switches,
// screen resolution, antialiasing, texture filter, graphics switches) and
// fills, applies, commits and reverts every option.
#include "FuzzApplication.h"
#include "FuzzSupport.h"
#include "app/FrameServices.h"
#include "app/events/EventSystem.h"
#include "app/options/Options.h"
#include "app/options/StartupConfig.h"
#include "core/LanguageImpl.h"

#include <cstdint>
#include <cstdlib>

namespace {
// Answers the start-up pass with fixed modes and shader versions, so the result does not hang on
// the display of the machine that runs it.
class FakeAdapter : public StartupConfigLink
{
public:
    void ReadHardwareModes(std::deque<DisplayMode>& modes) override
    {
        // The first lists hold two, no and three entries, so code that walks them also meets an
        // empty one.
        modes = {DisplayMode{{2, 4}, 800, 600}, DisplayMode{{}, 1024, 768},
                 DisplayMode{{1, 8, 16}, 1920, 1080}};
    }
    void RunSystemCheck(float& vertexShaderVersion, float& pixelShaderVersion) override
    {
        vertexShaderVersion = 3.0f;
        pixelShaderVersion = 3.0f;
    }
    void AddAudioFolder(const WString&) override {}
    void ApplyGraphicsSettings(const GraphicsStartupSettings&) override {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FakeAdapter adapter;
    // Runs once per process, and before the application exists, so that user data is looked up
    // below the run folder.
    static const bool ready = [] {
        ::setenv("XDG_DATA_HOME", (fuzzing::RunFolder::Path() / "userdata").c_str(), 1);
        return true;
    }();
    (void)ready;
    fuzzing::QuietServices<Options, FrameServices, LanguageImpl, EventSystem>();
    const fuzzing::InputPath init("init");
    const fuzzing::InputPath userData("userdata");
    init.Write(data, size, "options.ini");

    Options& options = OPTIONS();
    options.ReadDescription({init.Wide()});
    // Has to be set before ReadConfig runs; the adapter is static, so the pointer stays valid for
    // every input.
    FRAMESERVICES().startupConfig = &adapter;
    {
        fuzzing::FuzzApplication application;
        application.ReadConfig();
        // Options gets a pointer into the application, which lives only in this block; it is
        // therefore taken back below before the closing brace destroys the application.
        options.SetAppConfig(&application.GetAppConfig());
        options.SetMaxAnisotropy(16);
        options.FillScreenResolutionValues();
        options.FillAntialiasingValues();
        options.FillAnisotropicFilterValues();
        options.ApplyAll();
        options.Commit();
        options.Revert();
        options.SetAppConfig(nullptr);
    }
    FRAMESERVICES().startupConfig = nullptr;
    return 0;
}
