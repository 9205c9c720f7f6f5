// The preload of graphic data at start-up: the "preload.ini" of each init
// folder names whole casts and single resources; what is missing or malformed
// is logged and skipped, and start-up goes on.
#include "StartupTestSupport.h"
#include "app/GraphicDataPreloadLink.h"
#include "core/StringConvert.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A registry that knows a few casts and resources and records every load.
class FakeRegistry : public GraphicDataPreloadLink
{
public:
    // The fake plugs itself into the shared services for its own lifetime, so it has to exist
    // before Initialize() runs. The destructor clears the pointer again, or the services would
    // keep pointing at a dead object.
    FakeRegistry() { FRAMESERVICES().graphicData = this; }
    ~FakeRegistry() override { FRAMESERVICES().graphicData = nullptr; }
    // A copy's destructor would clear the shared pointer while the original is still in use.
    FakeRegistry(const FakeRegistry&) = delete;
    FakeRegistry& operator=(const FakeRegistry&) = delete;

    bool LoadCast(const WString& cast) override
    {
        // The load is noted before the answer is known, so a refused cast such as "rocks" appears
        // in the list as well.
        loads.push_back("cast " + std::string(WideToNarrow(cast).c_str()));
        return casts.contains(cast);
    }
    bool LoadResource(std::u16string_view cast, std::u16string_view name,
                      bool texturesOnly) override
    {
        // Cast and name are joined by a bar, which shows where the caller split the path:
        // "objects/benches/bench" has to arrive as "objects\benches" and "bench".
        const WString key = WString(cast) + u"|" + WString(name);
        // The suffix makes the flag part of the comparison: an entry without it proves that the
        // whole resource was asked for.
        loads.push_back("file " + std::string(WideToNarrow(key).c_str()) +
                        (texturesOnly ? " textures" : ""));
        return resources.contains(key);
    }

    std::set<WString> casts = {u"animals", u"plants\\trees"};
    std::set<WString> resources = {u"animals|horse", u"objects\\benches|bench"};
    std::vector<std::string> loads;
};

// Built as text because the log messages are compared with it character by character.
std::string ListPath(const StartupScene& scene)
{
    return (scene.folder.Path() / "init").string() + "/preload.ini";
}

TEST(PreloadTest, FoldersAndFilesOfTheListAreLoadedAndBadEntriesLoggedAndSkipped)
{
    StartupScene scene;
    StartupApplication app{scene.journal};
    FakeRegistry registry;
    // The list mixes case, both slashes, a repeated key and comma-separated values. Three entries
    // are bad: "rocks" is no known cast, "lonely" has no folder and "ghost" is no known resource.
    scene.folder.Write("init/preload.ini", "folder = Animals\n"
                                           "folder = plants/Trees, rocks\n"
                                           "file = animals\\horse, objects/benches/bench\n"
                                           "file = lonely, animals/ghost\n");
    ASSERT_TRUE(app.Initialize());

    // Casts come before files, each in list order. "lonely" is absent because it never reaches the
    // registry, while "rocks" and "ghost" are asked for and refused.
    EXPECT_EQ(registry.loads,
              (std::vector<std::string>{"cast animals", "cast plants\\trees", "cast rocks",
                                        "file animals|horse", "file objects\\benches|bench",
                                        "file animals|ghost"}));
    const std::string list = " (" + ListPath(scene) + ")";
    // The messages quote an entry as the list spells it: "animals/ghost" keeps its slash.
    EXPECT_EQ(scene.log.errors,
              (std::vector<std::string>{
                  "Application::LoadBaseData(): no graphic data folder 'rocks'" + list,
                  "Application::LoadBaseData(): file 'lonely' names no folder" + list,
                  "Application::LoadBaseData(): could not preload 'animals/ghost'" + list}));
    EXPECT_TRUE(scene.log.HasConsole("Preload Graphic Data"));
}

TEST(PreloadTest, AMissingListOrTheNoPreloadSettingLoadsNothingAndStartUpGoesOn)
{
    struct Case
    {
        const char* name;
        bool list;
        bool noPreload;
        const char* console;
    };
    const Case cases[] = {
        {"no list", false, false, "Application::LoadBaseData(): no preload list "},
        {"NoPreload", true, true, nullptr},
    };
    for (const Case& c : cases)
    {
        // Each case gets its own scene, so no file or log line of one can show up in the next.
        StartupScene scene;
        StartupApplication app{scene.journal};
        FakeRegistry registry;
        if (c.list)
        {
            scene.folder.Write("init/preload.ini", "folder = animals\n");
        }
        if (c.noPreload)
        {
            scene.folder.Write("init/options.ini", "[Logging]\nDefaultvalue = \"1\"\n"
                                                   "[Debug]\nDefaultvalue = \"1\"\n"
                                                   "[NoPreload]\nDefaultvalue = \"1\"\n");
        }
        ASSERT_TRUE(app.Initialize()) << c.name;
        EXPECT_TRUE(registry.loads.empty()) << c.name;
        EXPECT_TRUE(scene.log.errors.empty()) << c.name;
        // The setting skips the whole step, its console line included; a missing list still
        // announces the step.
        EXPECT_EQ(scene.log.HasConsole("Preload Graphic Data"), !c.noPreload) << c.name;
        if (c.console)
        {
            EXPECT_TRUE(scene.log.HasConsole(c.console + ListPath(scene))) << c.name;
        }
    }
}

} // namespace
