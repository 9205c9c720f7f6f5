#include "StartupTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(ShutdownOrderTest, ServicesGoDownInOrderAfterTheGame)
{
    StartupScene scene;
    StartupApplication app(scene.journal);
    ASSERT_TRUE(app.Initialize());
    scene.journal.clear();
    std::vector<std::string> reports;
    FRAMESERVICES().writeReports = [&reports](const WString&, bool memory) {
        reports.push_back(memory ? "statistics+memory" : "statistics");
    };
    app.Shutdown();
    FRAMESERVICES().writeReports = nullptr;
    // The options switch "Logging" on, so the memory report is written too.
    EXPECT_EQ(reports, std::vector<std::string>{"statistics+memory"});
    EXPECT_EQ(scene.journal,
              (std::vector<std::string>{"ShutdownGame",       "~THREADMANAGER",
                                        "~MIRRORWATER",       "~GUIMANAGER",
                                        "~GUIRENDERERDX",     "~RADARMAP",
                                        "~QUESTSYSTEM",       "~WEATHERSYSTEM",
                                        "~GAMEOBJECTMANAGER", "~GRAPHICSYSTEM",
                                        "~LIGHTSYSTEM",       "~CAMERASYSTEM",
                                        "~AISYSTEM",          "~GLOBALDATE",
                                        "~COLLISIONSYSTEM",   "~CELLPARTITIONSYSTEM",
                                        "~TERRAIN",           "~PERFORMANCESTATISTICS",
                                        "~CURSORSYSTEM",      "~GRAPHICDATA",
                                        "~GUIGRAPHICSYSTEM",  "~CODES",
                                        "~AUDIOSYSTEM"}));
    EXPECT_FALSE(INPUTSYSTEM().IsEnabled());
    EXPECT_FALSE(DIRECTINPUTSYSTEM().IsActive());
    EXPECT_EQ(DIRECTINPUTSYSTEM().GetInputSystem(), nullptr);
}

TEST(ShutdownOrderTest, ShutdownAfterAFailedStartTakesDownWhatExists)
{
    StartupScene scene;
    StartupApplication app(scene.journal);
    scene.Service("MIRRORWATER").result = false;
    ASSERT_FALSE(app.Initialize());
    app.Shutdown();
    EXPECT_EQ(scene.journal.back(), "~AUDIOSYSTEM");
}

} // namespace
