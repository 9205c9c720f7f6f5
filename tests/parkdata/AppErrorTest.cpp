/*
 * Writes entries to the error log and checks what AppError makes of them, by comparing the calls
 * that the fake services record, arguments included. Errors and debug entries become message
 * boxes, console entries become console lines. The fixture gives every test a new AppError and
 * EventSystem. With a main window, ending the application takes two steps: the box, then the
 * window messages that PumpMessages delivers. Entries from a worker thread wait until
 * EVENTSYSTEM().Update runs on the main thread.
 */
#include "parkdata/AppError.h"

#include "app/AppTestSupport.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/SingletonRegistry.h"
#include "platform/win32/FileSystem.h"
#include "platform/window/WinUser.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {
// An entry's line as the log hands it on.
std::string EntryLine(const std::string& message, int line)
{
    // Tests compare whole strings, so quotes, commas and spaces all count: EntryLine("broken", 12)
    // gives FILE: "Source\AppErrorTest", LINE: 12, COMMENT: "broken".
    return "FILE: \"Source\\AppErrorTest\", LINE: " + std::to_string(line) + ", COMMENT: \"" +
           message + "\"";
}

class AppErrorTest : public ::testing::Test
{
protected:
    AppErrorTest()
    {
        // Singletons outlive a test, so one left over from earlier is dropped before APPERROR()
        // makes the object this test uses.
        Singleton<AppError>::Destroy();
        Singleton<EventSystem>::Destroy();
        AppError::Initialize(APPERROR());
        app.SetRunning(true);
    }
    ~AppErrorTest() override
    {
        Singleton<AppError>::Destroy();
        Singleton<EventSystem>::Destroy();
        Singleton<LanguageImpl>::Destroy();
    }

    // Must run on the thread that created the window, because PeekMessageW sees only the calling
    // thread's queue. It returns at once when the queue is empty, which ends the loop.
    void PumpMessages()
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // Loads a text database whose "Warning" reads "Warnung".
    void LoadWarningText()
    {
        const auto table = texts.Host("base/English.txt");
        std::filesystem::create_directories(table.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Load reads it.
        std::ofstream(table, std::ios::binary)
            << TextTable({{u"gui", u"Warning", u"Warnung", u""}});
        const WString base(platform::FromHostPath(texts.Host("base").string()));
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(LANGUAGE().Load(u"English", {base}, false));
        ASSERT_TRUE(LANGUAGE().SelectFolder(u"gui"));
    }

    static void WriteError(const char* message, int line)
    {
        ERRORLOG().At(u"Source\\AppErrorTest", line).Error(message);
    }
    static void WriteDebug(const char* message, int line)
    {
        ERRORLOG().At(u"Source\\AppErrorTest", line).Debug(message);
    }

    // Members are built before the constructor body and destroyed after the destructor body, so
    // these exist whenever the singletons are set up or torn down.
    CapturedLog log;
    FakeParkServices services;
    TestApplication app;
    TempFolder texts;
};

// A suite name of its own lets the threaded tests be selected or left out with a filter.
class AppErrorThreads : public AppErrorTest
{
};
} // namespace

TEST_F(AppErrorTest, AnErrorShowsAnOkBoxAndThenClosesTheMainWindow)
{
    app.Create();
    services.gui.answer = GuiManager::kIgnore; // whatever the player presses
    WriteError("broken", 12);

    EXPECT_EQ(services.log.lines, std::vector<std::string>{"GuiManager::ShowMessageBox ERROR " +
                                                           EntryLine("broken", 12) + " 11 0 11"});
    // The box came first; the window takes the end request with its next messages.
    EXPECT_TRUE(app.IsRunning());
    PumpMessages();
    EXPECT_FALSE(app.IsRunning());
}

TEST_F(AppErrorTest, AWarningOffersAbortAndIgnore)
{
    LoadWarningText();
    app.Create();
    const struct
    {
        int32_t answer;
        // The order matters: abort stops the application and nothing here starts it again, so
        // ignore has to come first.
        bool running;
    } cases[] = {{GuiManager::kIgnore, true}, {GuiManager::kAbort, false}};
    for (const auto& c : cases)
    {
        services.log.Clear();
        services.gui.answer = c.answer;
        WriteDebug("careful", 30);
        PumpMessages();
        EXPECT_EQ(services.log.lines,
                  std::vector<std::string>{"GuiManager::ShowMessageBox Warnung " +
                                           EntryLine("careful", 30) + " 6 11 1"});
        EXPECT_EQ(app.IsRunning(), c.running) << c.answer;
    }
}

TEST_F(AppErrorTest, AConsoleEntryBecomesOneConsoleLineAndNoBox)
{
    // The argument takes the place of the # sign, giving "loaded 3".
    ERRORLOG().At(u"Source\\AppErrorTest", 44).Console("loaded #", 3);
    EXPECT_EQ(services.log.lines,
              std::vector<std::string>{"GuiConsole::AddLine " + EntryLine("loaded 3", 44)});
    EXPECT_TRUE(app.IsRunning());
}

TEST_F(AppErrorTest, WithoutAMainWindowOrAGuiAnErrorStillEndsTheLoop)
{
    PARKSERVICES().gui = nullptr;
    // Capture has to start before the entry is written, since without a GUI the text goes to the
    // standard error stream.
    testing::internal::CaptureStderr();
    WriteError("too early", 7);
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("ERROR: " + EntryLine("too early", 7)), std::string::npos) << shown;
    EXPECT_FALSE(app.IsRunning());
}

TEST_F(AppErrorTest, TheAccessorMakesOneRegisteredObject)
{
    Singleton<AppError>::Destroy();
    // Counted after the fixture's own object is gone, so a rise of exactly one shows that the
    // second call made nothing new.
    const int before = SingletonRegistry::Instance().Count();
    AppError& first = APPERROR();
    AppError& second = APPERROR();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(SingletonRegistry::Instance().Count(), before + 1);
    EXPECT_TRUE(SingletonRegistry::Instance().Contains(&first));
}

TEST_F(AppErrorTest, ADestroyedSinkIsNoLongerCalled)
{
    Singleton<AppError>::Destroy();
    WriteError("after the end", 3);
    // Gives an entry that was merely queued the chance to appear before the log is checked for
    // being empty.
    EVENTSYSTEM().Update(0.0f);
    EXPECT_TRUE(services.log.lines.empty());
    EXPECT_TRUE(app.IsRunning());
}

TEST_F(AppErrorThreads, EntriesOfOtherThreadsAreHandledOnTheMainThread)
{
    app.Create();
    std::thread worker([] {
        ERRORLOG().At(u"Source\\AppErrorTest", 60).Console("from the worker");
        ERRORLOG().At(u"Source\\AppErrorTest", 61).Error("worker failed");
    });
    // Joining first guarantees that both entries are written, so the empty log below means they
    // are waiting, not late.
    worker.join();
    // Nothing was shown on the worker; the main thread's next timer tick shows it.
    EXPECT_TRUE(services.log.lines.empty());
    EXPECT_TRUE(app.IsRunning());

    EVENTSYSTEM().Update(0.0f);
    EXPECT_EQ(services.log.lines,
              (std::vector<std::string>{"GuiConsole::AddLine " + EntryLine("from the worker", 60),
                                        "GuiManager::ShowMessageBox ERROR " +
                                            EntryLine("worker failed", 61) + " 11 0 11"}));
    PumpMessages();
    EXPECT_FALSE(app.IsRunning());
}

TEST_F(AppErrorThreads, EntriesKeepTheirOrderWhileTheMainThreadRuns)
{
    constexpr int kEntries = 200;
    std::atomic<bool> done = false;
    std::thread worker([&done] {
        for (int i = 0; i < kEntries; ++i)
        {
            ERRORLOG().At(u"Source\\AppErrorTest", static_cast<uint32_t>(i)).Console("line");
        }
        // Set after the last entry, so once the loop below sees it, all 200 have been written.
        done = true;
    });
    float time = 0.0f;
    while (!done)
    {
        time += 0.02f;
        EVENTSYSTEM().Update(time);
    }
    worker.join();
    // Entries written after the loop's last Update are still waiting; this call collects them.
    EVENTSYSTEM().Update(time + 0.02f);

    const std::vector<std::string> lines = services.log.Starting("GuiConsole::AddLine");
    // Stops the test on a wrong count, as a shorter list would be indexed past its end below.
    ASSERT_EQ(lines.size(), static_cast<size_t>(kEntries));
    for (int i = 0; i < kEntries; ++i)
    {
        EXPECT_EQ(lines[i], "GuiConsole::AddLine " + EntryLine("line", i)) << i;
    }
}
