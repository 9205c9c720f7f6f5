/*
 * Runs a Game against a renderer that draws nothing but counts, and checks how it starts, draws a
 * frame, names its add-on and reads its login settings. The fixture gives the game its renderer,
 * and tests put callbacks into the global game services to see what the game asks for. A test that
 * starts the game releases the camera controller before it goes on. Because services and working
 * directory belong to the whole process, the fixtures put them back when a test ends. The last
 * test checks the high-resolution timer by itself.
 */
#include "game/Game.h"
#include "app/FrameServices.h"
#include "app/HighResTimer.h"
#include "app/ServiceLink.h"
#include "core/files/IniFile.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "game/links/GameServices.h"
#include "support/CapturedLog.h"
#include "support/InstalledCameraController.h"
#include "support/NullRenderer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

namespace {

class CountingRenderer : public NullRendererOf<NiDX9Renderer>
{
public:
    bool DisplayFrame() override
    {
        ++presented;
        return true;
    }
    bool ClearBuffer(const NiFloatRect*, uint32_t mask) override
    {
        // Only the mask is kept, one entry for each clear, so the list shows both how often and
        // with what the buffer was cleared.
        clears.push_back(mask);
        return true;
    }
    int presented = 0;
    std::vector<uint32_t> clears;
};

class GameTest : public ::testing::Test
{
protected:
    GameTest() { game.SetRenderer(renderer); }
    ~GameTest() override
    {
        // This body runs before the members are destroyed, so the game lets go of the renderer
        // while both still exist. Resetting the services drops callbacks that refer to variables
        // of the finished test.
        cameraController.Release();
        game.SetRenderer(nullptr);
        GAMESERVICES() = GameServices();
    }

    CapturedLog log;
    InstalledCameraController cameraController;
    NiRefPtr<CountingRenderer> renderer = new CountingRenderer;
    Game game;
};

TEST_F(GameTest, TheNetworkRoleFixesTheFirstState)
{
    // The client and server roles override the start state set beforehand, so "park" becomes
    // "login" or "locationservice". The stand-alone game keeps "park" and falls back to "mainmenu"
    // only when the state is empty.
    struct Case
    {
        uint32_t role;
        const char* versionState;
        const char* state;
    };
    const Case cases[] = {
        {BaseApplication::kRoleClient, "park", "login"},
        {BaseApplication::kRoleServer, "park", "locationservice"},
        {BaseApplication::kRoleStandAlone, "park", "park"},
        {BaseApplication::kRoleStandAlone, "", "mainmenu"},
    };
    for (const Case& c : cases)
    {
        // Each case has its own Game, so a start state fixed by one role cannot carry over to the
        // next.
        Game player;
        NiRefPtr<CountingRenderer> device = new CountingRenderer;
        player.SetRenderer(device);
        player.SetNetworkRole(c.role);
        player.SetStartState(c.versionState);
        // The connections are not built: their start still picks the state.
        ASSERT_TRUE(player.InitializeGame()) << c.state;
        EXPECT_EQ(player.GetStartState(), c.state);
        EXPECT_TRUE(player.IsGameInitialised());
        cameraController.Release();
        player.SetRenderer(nullptr);
    }
}

class FailingConnection : public ServiceLink
{
public:
    bool Initialize() override { return false; }
};

TEST_F(GameTest, AFailedConnectionStillFixesTheState)
{
    FailingConnection connection;
    // The services are looked up by name, and the map holds a plain pointer to this local object.
    // It therefore has to be cleared before the test returns.
    FRAMESERVICES().services["CLIENTCONNECTION"] = &connection;
    FRAMESERVICES().services["LOCATIONSERVICECONNECTION"] = &connection;
    for (const auto& [role, state, message] :
         {std::tuple{BaseApplication::kRoleClient, "login",
                     "Could not initialize Client Connection"},
          std::tuple{BaseApplication::kRoleServer, "locationservice",
                     "Could not initialize LocationService Connection"}})
    {
        game.SetNetworkRole(role);
        // A failed connection does not fail the start: InitializeGame still returns true and the
        // failure shows only as a debug message.
        ASSERT_TRUE(game.InitializeGame());
        cameraController.Release();
        EXPECT_EQ(game.GetStartState(), state);
        EXPECT_NE(std::find(log.debugs.begin(), log.debugs.end(), message), log.debugs.end());
    }
    FRAMESERVICES().services.clear();
}

TEST_F(GameTest, NetworkRecordingsStayInTheLogFolder)
{
    std::vector<WString> opened;
    GAMESERVICES().openNetRecording = [&opened](const WString& path, bool) {
        opened.push_back(path);
    };
    game.SetNetworkRole(BaseApplication::kRoleClient);
    // The name would climb out of the folder. It is refused with an error and nothing is opened,
    // yet the game itself still starts.
    game.GetSettings().record = u"../../outside";
    ASSERT_TRUE(game.InitializeGame());
    cameraController.Release();
    EXPECT_TRUE(opened.empty());
    EXPECT_NE(std::find(log.errors.begin(), log.errors.end(),
                        "network recording name refused: ../../outside"),
              log.errors.end());

    game.GetSettings().record = u"session.bin";
    ASSERT_TRUE(game.InitializeGame());
    cameraController.Release();
    ASSERT_EQ(opened.size(), 1u);
    // The last 15 characters are exactly the length of "net_session.bin", so the check covers the
    // added "net_" prefix whatever folder comes before it.
    EXPECT_EQ(opened[0].substr(opened[0].size() - 15), u"net_session.bin");
}

TEST_F(GameTest, WithoutARendererTheGameDoesNotStart)
{
    game.SetRenderer(nullptr);
    EXPECT_FALSE(game.InitializeGame());
    // A refused start must also leave the game marked as not initialised.
    EXPECT_FALSE(game.IsGameInitialised());
}

TEST_F(GameTest, WithoutTheGraphicsCoreTheFrameIsClearedAndTheGuiDrawn)
{
    int guiDraws = 0;
    GAMESERVICES().drawGui = [&guiDraws] { ++guiDraws; };
    // Draw is called without InitializeGame. Each call clears once with mask 5, draws the GUI once
    // and presents once, so two calls give two of each.
    game.Draw();
    game.Draw();
    GAMESERVICES().drawGui = nullptr;
    EXPECT_EQ(guiDraws, 2);
    EXPECT_EQ(renderer->presented, 2);
    EXPECT_EQ(renderer->clears, (std::vector<uint32_t>{5, 5}));
}

TEST_F(GameTest, TheAddOnIsNamedExactly)
{
    game.ActivateDLC(u"QX1-DLC-1");
    // The comparison is case-sensitive: the upper-case spelling sets no flag and adds no name.
    EXPECT_EQ(game.GetAddOnFlags(), 0u);
    game.ActivateDLC(u"qx1-dlc-1");
    EXPECT_EQ(game.GetAddOnFlags(), 1u);
    EXPECT_EQ(game.GetDLCName(1), nullptr);
    WStringList names;
    game.GetDLCNames(names);
    EXPECT_EQ(names, WStringList{u"qx1-dlc-1"});
}

class GameSettingsTest : public GameTest
{
protected:
    GameSettingsTest() : m_previous(std::filesystem::current_path())
    {
        // The settings are opened by a relative path, so the temporary folder becomes the working
        // directory. The previous one was saved in the initialiser list, before this change.
        std::filesystem::current_path(folder.Path());
        GAMESERVICES().setLoginUserName = [this](const WString& name) { userName = name; };
        GAMESERVICES().setLoginPassword = [this](const WString& word) { password = word; };
    }
    ~GameSettingsTest() override { std::filesystem::current_path(m_previous); }

    void Read(mode_t mode)
    {
        // The file has to exist before its mode can be set, and setting it explicitly makes the
        // result independent of the process's umask.
        const auto path = folder.Write("settings/config.ini", "username = ann\n"
                                                              "userpassword = s3cret\n");
        ::chmod(path.c_str(), mode);
        IniFile settings(false);
        ASSERT_TRUE(settings.Open(u"settings/config.ini", false, false, false));
        game.ReadSettings(settings);
    }

    bool Logged(const std::string& text) const
    {
        // All three log channels are searched for a part of a line, so a password inside a longer
        // message is found too.
        for (const auto* lines : {&log.console, &log.debugs, &log.errors})
        {
            for (const std::string& line : *lines)
            {
                if (line.find(text) != std::string::npos)
                {
                    return true;
                }
            }
        }
        return false;
    }

    TempFolder folder;
    WString userName;
    WString password;

private:
    std::filesystem::path m_previous;
};

TEST_F(GameSettingsTest, APrivateSettingsFileFillsTheLogin)
{
    Read(0600);
    EXPECT_EQ(userName, u"ann");
    EXPECT_EQ(password, u"s3cret");
    EXPECT_FALSE(Logged("s3cret"));
}

TEST_F(GameSettingsTest, APasswordOthersCanReadIsIgnoredAndNeverLogged)
{
    // Mode 0644 lets group and others read the file, unlike 0600. Only the password is dropped for
    // that; the user name is still taken over.
    Read(0644);
    EXPECT_EQ(userName, u"ann");
    EXPECT_TRUE(password.empty());
    EXPECT_TRUE(Logged("userpassword of settings/config.ini ignored"));
    EXPECT_FALSE(Logged("s3cret"));
}

TEST(HighResTimerTest, ResetPicksTheCounterAndElapsedRestarts)
{
    HighResTimer timer;
    timer.Reset();
    EXPECT_TRUE(timer.performanceCounter);
    EXPECT_GT(timer.frequency, 0);
    timer.Start();
    const float first = timer.Elapsed();
    // Zero is allowed, as both readings may fall on the same count.
    EXPECT_GE(first, 0.0f);
    EXPECT_FLOAT_EQ(timer.secondsPerCount, 1.0f / static_cast<float>(timer.frequency));
}

} // namespace
