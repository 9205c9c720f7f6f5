// The frame: device and focus check, pacing, quitting and shutdown.
#include "AppTestSupport.h"
#include "app/events/EventSystem.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "support/NullRenderer.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace {

// A renderer over a recording device whose cooperative level is scripted.
class LevelRenderer : public NullRendererOf<NiDX9Renderer>
{
public:
    // The log is declared before the device, so it exists by the time the device is made with it;
    // swapping the two members would break this.
    LevelRenderer() : device(new RecordingDevice9(log)) {}
    ~LevelRenderer() override { device->Release(); }
    IDirect3DDevice9* GetD3DDevice() const override { return device; }
    void SetLevel(HRESULT level)
    {
        log->StopFailing("TestCooperativeLevel");
        if (level != D3D_OK)
        {
            log->FailCall("TestCooperativeLevel", level);
        }
    }
    std::shared_ptr<D3D9CallLog> log = std::make_shared<D3D9CallLog>();
    RecordingDevice9* device;
};

// An application whose clock and sleep are scripted: sleeps are written down instead of waited
// for, so the pacing can be compared to the millisecond without spending real time.
class PacedApplication : public TestApplication
{
public:
    std::deque<float> clock;
    std::vector<uint32_t> sleeps;
    int saves = 0;
    SaveOutcome outcome = SaveOutcome::Saved;

    using Application::CheckDeviceAndFocus;

    SaveOutcome SaveGameWithOutcome(WString& name) override
    {
        ++saves;
        name.clear();
        return outcome;
    }

protected:
    // Reading uses up a value, but the last one stays and is returned from then on, so a test
    // lists just the readings that matter. The list must not be empty when a frame reads it. The
    // cast is needed as the method is const.
    float ReadFrameClock() const override
    {
        const float now = clock.front();
        if (clock.size() > 1)
        {
            const_cast<std::deque<float>&>(clock).pop_front();
        }
        return now;
    }
    void SleepMilliseconds(uint32_t milliseconds) override { sleeps.push_back(milliseconds); }
};

TEST(FramePacingTest, ALongFrameAddsTheMaximumAndCountsAsSlow)
{
    PacedApplication app;
    app.clock = {0.5f};
    app.WaitForFrame();
    EXPECT_FLOAT_EQ(app.GetGameTime(), 0.1f);
    EXPECT_EQ(app.GetSlowFrameCount(), 1u);
    EXPECT_EQ(app.sleeps, std::vector<uint32_t>{0});

    // Measured from the last clock reading, 0.5, not from the shortened game time: 0.05 s go by,
    // and 0.1 + 0.05 = 0.15. One frame that is not slow sets the count back to 0.
    app.clock = {0.55f};
    app.WaitForFrame();
    EXPECT_EQ(app.GetSlowFrameCount(), 0u);
    EXPECT_NEAR(app.GetGameTime(), 0.15f, 1e-5f);
}

TEST(FramePacingTest, AShortFrameSleepsUpToTheIntervalAndTheTimeScaleApplies)
{
    PacedApplication app;
    app.SetTimeScale(2.0f);
    app.clock = {0.005f, 0.021f};
    app.WaitForFrame();
    // 5 ms of the 20 ms are used, so 15 ms are slept; the clock then says 21 ms, and a last sleep
    // of 0 ends the wait. The extra millisecond counts: 0.021 * 2 = 0.042.
    EXPECT_EQ(app.sleeps, (std::vector<uint32_t>{15, 0}));
    EXPECT_NEAR(app.GetGameTime(), 0.042f, 1e-5f);
}

TEST(FramePacingTest, NoSyncRunsFramesBackToBack)
{
    PacedApplication app;
    app.AddSpecialFlags(kFlagNoSync);
    app.clock = {0.005f};
    app.WaitForFrame();
    EXPECT_EQ(app.sleeps, std::vector<uint32_t>{0});
    EXPECT_NEAR(app.GetGameTime(), 0.005f, 1e-6f);
}

TEST(FramePacingTest, ARunCountedInFramesAddsTheLongestFrameWithoutWaiting)
{
    PacedApplication app;
    app.SetTimeCountedInFrames(true);
    app.SetTimeScale(2.0f);
    // Neither a long frame nor a short one changes what a frame is worth.
    app.clock = {0.5f, 0.505f};
    app.WaitForFrame();
    app.WaitForFrame();
    EXPECT_TRUE(app.sleeps.empty());
    // Two frames, each worth the maximum frame time times the scale of 2, make four.
    EXPECT_NEAR(app.GetGameTime(), 4 * EVENTSYSTEM().GetMaxFrameTime(), 1e-6f);
    EXPECT_EQ(app.GetSlowFrameCount(), 0u);
}

// The location service's frame steps its systems and sleeps up to the interval; it neither
// updates nor draws the view, which any other role does.
TEST(FrameLoopTest, TheLocationServiceNeitherUpdatesNorDrawsTheView)
{
    class ViewApplication final : public PacedApplication
    {
    public:
        int updates = 0;
        int draws = 0;
        void Update() override { ++updates; }
        void Draw() override { ++draws; }
    };
    for (const bool server : {false, true})
    {
        ViewApplication app;
        // Without a renderer the frame would be skipped before it gets to the view.
        NiRefPtr<LevelRenderer> renderer = new LevelRenderer;
        app.SetRenderer(renderer);
        app.SetNetworkRole(server ? BaseApplication::kRoleServer
                                  : BaseApplication::kRoleStandAlone);
        app.clock = {0.005f, 0.021f};
        app.Tick();
        EXPECT_EQ(app.updates, server ? 0 : 1) << server;
        EXPECT_EQ(app.draws, server ? 0 : 1) << server;
        EXPECT_EQ(app.sleeps.front(), 15u) << server;
        EXPECT_NEAR(app.GetGameTime(), 0.021f, 1e-5f) << server;
        app.SetRenderer(nullptr);
    }
}

TEST(DeviceCheckTest, ALostDeviceSleepsAndPausesTheAudio)
{
    PacedApplication app;
    NiRefPtr<LevelRenderer> renderer = new LevelRenderer;
    app.SetRenderer(renderer);
    std::vector<bool> pauses;
    // The services outlive the test, and this function refers to a local list, so it is taken out
    // again at the end.
    FRAMESERVICES().pauseAudio = [&pauses](bool pause) { pauses.push_back(pause); };

    renderer->SetLevel(D3DERR_DEVICELOST);
    const auto lost = app.CheckDeviceAndFocus();
    EXPECT_TRUE(lost.skip);
    EXPECT_FALSE(lost.active);
    EXPECT_EQ(app.sleeps, std::vector<uint32_t>{250});
    // A second lost frame does not pause again.
    app.CheckDeviceAndFocus();
    EXPECT_EQ(pauses, std::vector<bool>{true});

    renderer->SetLevel(D3DERR_DRIVERINTERNALERROR);
    // Set so that the false below is the work of the device check. A driver error ends the
    // program, where a lost device just waits, and it lets the paused audio go on.
    app.SetRunning(true);
    EXPECT_TRUE(app.CheckDeviceAndFocus().skip);
    EXPECT_FALSE(app.IsRunning());
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    FRAMESERVICES().pauseAudio = nullptr;
    app.SetRenderer(nullptr);
}

TEST(DeviceCheckTest, NoRendererSkipsTheFrame)
{
    PacedApplication app;
    EXPECT_TRUE(app.CheckDeviceAndFocus().skip);
    EXPECT_TRUE(app.sleeps.empty());
}

// One row: the state the program is in, the answer given, how a save turns out, and what must
// follow. By the rows, 8 saves first, 9 quits without saving and 10 stays.
struct QuitCase
{
    const char* state;
    int32_t answer;
    SaveOutcome outcome;
    bool running;
    int saves;
    int questions;
};

TEST(QuitDialogTest, TheQuestionAnswersSaveExitOrCancelOutsideTheMainMenu)
{
    // A failed save keeps the park open; a cancelled save dialog still quits.
    const QuitCase cases[] = {
        {"park", 8, SaveOutcome::Saved, false, 1, 1},
        {"park", 8, SaveOutcome::Cancelled, false, 1, 1},
        {"park", 8, SaveOutcome::Failed, true, 1, 1},
        {"park", 9, SaveOutcome::Failed, false, 0, 1},
        {"park", 10, SaveOutcome::Saved, true, 0, 1},
        {"mainmenu", 10, SaveOutcome::Saved, false, 0, 0},
    };
    for (const QuitCase& quit : cases)
    {
        PacedApplication app;
        app.outcome = quit.outcome;
        app.RequestState(quit.state, true);
        // Carries out the requested state change, so the dialog finds the state in place. In
        // mainmenu it quits unasked, so the answer 10 of that row goes unused.
        app.TickStateMachine();
        int questions = 0;
        FRAMESERVICES().quitQuestion = [&questions, &quit] {
            ++questions;
            return quit.answer;
        };
        app.SetRunning(true);
        app.QuitDialog(true, false, true);
        FRAMESERVICES().quitQuestion = nullptr;
        const std::string what = std::string(quit.state) + " answer " +
                                 std::to_string(quit.answer) + " outcome " +
                                 std::to_string(static_cast<int>(quit.outcome));
        EXPECT_EQ(app.IsRunning(), quit.running) << what;
        EXPECT_EQ(app.saves, quit.saves) << what;
        EXPECT_EQ(questions, quit.questions) << what;
    }
}

// The application is not set running here, in contrast to the rows above, so no question comes and
// the save is made straight away.
TEST(QuitDialogTest, WithTheLoopStoppedItSavesAndQuitsWithoutAsking)
{
    PacedApplication app;
    int questions = 0;
    FRAMESERVICES().quitQuestion = [&questions] { return ++questions; };
    app.QuitDialog(true, false, true);
    FRAMESERVICES().quitQuestion = nullptr;
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(app.saves, 1);
    EXPECT_FALSE(app.IsRunning());
}

} // namespace
