/*
 * Drives the logging service with a temporary folder as its log folder and checks both outputs of
 * an entry: the bytes in the log file of its kind and the text handed to that kind's listener. An
 * entry takes its position from At, passes the condition and flag tests, has its # signs filled,
 * is translated for Debug and Error, and then goes to file and listener. The service and the text
 * database are process-wide singletons, so the fixture destroys both after each test. The last
 * tests cover how old logs are moved back when a folder is entered and which folder the service
 * picks at its start.
 */
#include "core/ErrorImpl.h"

#include "CoreTestFiles.h"
#include "core/LanguageImpl.h"
#include "core/files/PathHelpers.h"
#include "core/files/UserFolders.h"
#include "platform/win32/Utf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {
using coretest::ReadBytes;

using coretest::EntrySink;
using coretest::Utf8;

// The returned listener is owned by the service it is set on, while the sink stays a local of the
// test body and is read there after the calls.
std::unique_ptr<ErrorImpl::Listener> ListenerOf(EntrySink& sink)
{
    return sink.Listener();
}

// Builds the expected entry without a line end, as listeners receive it; comparisons with file
// contents add "\r\n" themselves. Entry("f", 1, "x") gives FILE: "f", LINE: 1, COMMENT: "x".
std::string Entry(const std::string& file, uint32_t line, const std::string& comment)
{
    return "FILE: \"" + file + "\", LINE: " + std::to_string(line) + ", COMMENT: \"" + comment +
           "\"";
}

class ErrorImplTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Creating the service picks a start folder of its own, so it has to exist before
        // SetLogFolder. The other way round, its creation could replace the temporary folder
        // again.
        ERRORLOG();
        ErrorImpl::SetLogFolder(m_folder.Wide() + u"\\");
    }

    // Flags, listeners, the last position and loaded texts live in the singletons and would carry
    // over into the next test. The log goes first, then the database it translates with.
    void TearDown() override
    {
        Singleton<ErrorImpl>::Destroy();
        Singleton<LanguageImpl>::Destroy();
    }

    // A log without entries compares equal to an empty string, which the tests for suppressed
    // entries rely on.
    std::string LogFile(const char* name) const { return ReadBytes(m_folder.Host(name)); }

    // A text database whose "error" folder knows the label "key".
    void LoadTexts(bool showMissing)
    {
        // Tab-separated columns below a heading row. The label "Translated 5" is what the first
        // row's text becomes once its # is filled with 5, so a second lookup can be told from a
        // single one.
        coretest::WriteBytes(m_folder.Host("texts/English.txt"),
                             coretest::Utf16File(u"folder\tlabel\ttextual\r\n"
                                                 u"error\tkey\tTranslated #\r\n"
                                                 u"error\tTranslated 5\tTwice\r\n"));
        // ASSERT_TRUE needs a function returning void, and a failure leaves this helper but not
        // the test that called it.
        ASSERT_TRUE(LANGUAGE().Load(u"English", {m_folder.Wide("texts")}, showMissing));
        // The file spells the folder "error", so selecting "Error" also shows that case does not
        // matter here.
        ASSERT_TRUE(LANGUAGE().SelectFolder(u"Error"));
    }

    TempFolder m_folder;
};

TEST_F(ErrorImplTest, ErrorEntryHasTheExactLineLayoutWithCrLf)
{
    ERRORLOG()
        .At(u"Source\\Application.cpp", 843)
        .Error(u"Failed to initialize language system! Please check right working directory.");
    EXPECT_EQ(LogFile("error.log"),
              Entry("Source\\Application.cpp", 843,
                    "Failed to initialize language system! Please check right working directory.") +
                  "\r\n");
}

TEST_F(ErrorImplTest, EntriesAreAppendedToTheFileOfTheirKind)
{
    ErrorImpl& log = ERRORLOG();
    log.SetDebugFlag(true);
    // Console entries are written although no test step has switched them on, so their flag starts
    // out set.
    log.At(u"a.cpp", 1).Console(u"one");
    log.At(u"a.cpp", 2).Console(u"two");
    // The leading bool suppresses the entry when true; false lets it through.
    log.At(u"b.cpp", 3).Debug(false, u"three");
    log.At(u"c.cpp", 4).Error(false, u"four");
    EXPECT_EQ(LogFile("console.log"),
              Entry("a.cpp", 1, "one") + "\r\n" + Entry("a.cpp", 2, "two") + "\r\n");
    EXPECT_EQ(LogFile("debug.log"), Entry("b.cpp", 3, "three") + "\r\n");
    EXPECT_EQ(LogFile("error.log"), Entry("c.cpp", 4, "four") + "\r\n");
}

TEST_F(ErrorImplTest, ParametersReplaceHashSignsFromTheStartInOrder)
{
    ErrorImpl& log = ERRORLOG();
    EntrySink sink;
    log.SetConsoleListener(ListenerOf(sink));
    // One byte, 0x80, held in a String. The cases below show that a String is converted through
    // the code page, giving U+20AC, while a plain char literal is widened byte by byte, giving
    // U+0080.
    const String ansiEuro("\x80");
    struct Case
    {
        const char* name;
        // The calls differ in the number and types of their arguments, so each case wraps its own
        // call in a lambda.
        std::function<void()> call;
        std::string comment;
    };
    // Each parameter replaces the first # left in the text, searching from the start again. With
    // "v=#, n=#", the value "x#y" gives "v=x#y, n=#"; the 7 then lands in the inserted sign and
    // gives "v=x7y, n=#". Surplus parameters are dropped and surplus signs stay. Floats show at
    // most six significant digits, so 1234567 becomes 1.23457e+06.
    const std::vector<Case> cases = {
        {"two of two", [&] { log.Console(u"a # b #", 1, 2); }, "a 1 b 2"},
        {"one of two", [&] { log.Console(u"a # b #", 1); }, "a 1 b #"},
        {"third dropped", [&] { log.Console(u"a # b #", 1, 2, 3); }, "a 1 b 2"},
        {"sign brought in", [&] { log.Console(u"v=#, n=#", WString(u"x#y"), 7); }, "v=x7y, n=#"},
        {"negative", [&] { log.Console(u"#", -42); }, "-42"},
        {"unsigned", [&] { log.Console(u"#", 4294967295u); }, "4294967295"},
        {"64-bit", [&] { log.Console(u"#", uint64_t{18446744073709551615u}); },
         "18446744073709551615"},
        {"float half", [&] { log.Console(u"#", 0.5f); }, "0.5"},
        {"float quarter", [&] { log.Console(u"#", 2.25f); }, "2.25"},
        {"float whole", [&] { log.Console(u"#", 100.0f); }, "100"},
        {"float small", [&] { log.Console(u"#", 0.0001f); }, "0.0001"},
        {"float tiny", [&] { log.Console(u"#", 0.00001f); }, "1e-05"},
        {"float large", [&] { log.Console(u"#", 1234567.0f); }, "1.23457e+06"},
        {"narrow string through the code page", [&] { log.Console(u"#", ansiEuro); }, "\u20AC"},
        {"narrow text byte by byte", [&] { log.Console(u"#", "\x80"); }, "\u0080"},
        {"wide text", [&] { log.Console(u"# and #", u"w", String("n")); }, "w and n"},
        {"narrow message", [&] { log.Console("n=#", 3); }, "n=3"},
        {"five", [&] { log.Console(u"#####", 1, 2, 3, 4, 5); }, "12345"},
        {"empty message", [&] { log.Console(u""); }, ""},
    };
    for (const Case& c : cases)
    {
        // Emptied for each case so that entries[0] belongs to the call just made.
        sink.entries.clear();
        log.At(u"f", 9);
        c.call();
        // Has to stop the test on failure, because the next line indexes the first entry.
        ASSERT_EQ(sink.entries.size(), 1u) << c.name;
        EXPECT_EQ(sink.entries[0], Entry("f", 9, c.comment)) << c.name;
    }
}

TEST_F(ErrorImplTest, EmptyMessageEndsInTwoQuotes)
{
    ERRORLOG().At(u"f", 1).Error(u"");
    const std::string text = LogFile("error.log");
    // With fewer than four bytes, size() - 4 would wrap around and substr would throw.
    ASSERT_GE(text.size(), 4u);
    EXPECT_EQ(text.substr(text.size() - 4), "\"\"\r\n");
}

TEST_F(ErrorImplTest, FlagsAndConditionsDecideWhatIsWritten)
{
    ErrorImpl& log = ERRORLOG();
    EntrySink console, debug, error;
    log.SetConsoleListener(ListenerOf(console));
    log.SetDebugListener(ListenerOf(debug));
    log.SetErrorListener(ListenerOf(error));

    log.SetDebugFlag(true);
    // The debug flag is on here, so the condition alone has to hold these entries back, with and
    // without parameters.
    log.Debug(true, u"suppressed by its condition");
    log.Debug(true, u"suppressed #", 1);
    log.Error(true, u"suppressed too");
    log.Console(true, u"and this");
    log.SetDebugFlag(false);
    // Now the condition would let the entry pass and the flag is what drops it.
    log.Debug(false, u"dropped by the flag");
    log.Debug(u"dropped by the flag #", 2);
    log.SetConsoleFlag(false);
    log.Console(u"dropped by the flag");
    log.Console(u"dropped # by the flag", 3);
    // Both flags are off at this point, and the error entry is still written.
    log.At(u"e.cpp", 5).Error(false, u"always written");

    EXPECT_TRUE(console.entries.empty());
    EXPECT_TRUE(debug.entries.empty());
    EXPECT_EQ(error.entries, std::vector<std::string>{Entry("e.cpp", 5, "always written")});
    // A suppressed entry must reach neither the listener nor the file, so both are checked.
    EXPECT_EQ(LogFile("console.log"), "");
    EXPECT_EQ(LogFile("debug.log"), "");
    EXPECT_EQ(LogFile("error.log"), Entry("e.cpp", 5, "always written") + "\r\n");
}

TEST_F(ErrorImplTest, ListenerReceivesEveryFinishedEntryWithoutLineEnd)
{
    ErrorImpl& log = ERRORLOG();
    EntrySink console, debug, error;
    log.SetConsoleListener(ListenerOf(console));
    log.SetDebugListener(ListenerOf(debug));
    log.SetErrorListener(ListenerOf(error));
    log.SetDebugFlag(true);
    // Each kind has its own listener. The later Console entry shows that a listener stays set
    // after its first call.
    log.At(u"x", 1).Console(u"c#", 1);
    log.At(u"x", 2).Debug(u"d#", 2);
    log.At(u"x", 3).Error(u"e#", u"3");
    log.At(u"x", 4).Console(u"c");
    EXPECT_EQ(console.entries, (std::vector<std::string>{Entry("x", 1, "c1"), Entry("x", 4, "c")}));
    EXPECT_EQ(debug.entries, std::vector<std::string>{Entry("x", 2, "d2")});
    EXPECT_EQ(error.entries, std::vector<std::string>{Entry("x", 3, "e3")});
}

TEST_F(ErrorImplTest, PositionStaysUntilSetAgain)
{
    ErrorImpl& log = ERRORLOG();
    log.At(u"Source\\Game.cpp", 77).Error(u"first");
    // No At before this call, so it reports the file and line of the entry before it.
    log.Error(u"second");
    EXPECT_EQ(LogFile("error.log"), Entry("Source\\Game.cpp", 77, "first") + "\r\n" +
                                        Entry("Source\\Game.cpp", 77, "second") + "\r\n");
}

TEST_F(ErrorImplTest, DebugAndErrorAreTranslatedConsoleIsNot)
{
    LoadTexts(false);
    ErrorImpl& log = ERRORLOG();
    EntrySink console, debug, error;
    log.SetConsoleListener(ListenerOf(console));
    log.SetDebugListener(ListenerOf(debug));
    log.SetErrorListener(ListenerOf(error));
    log.SetDebugFlag(true);
    // "key" is a known label, yet the console entry keeps it as it is.
    log.At(u"t", 1).Console(u"key");
    // Labels match without regard to case. With no parameter given, the # of the translated text
    // stays in the entry.
    log.Debug(false, u"KEY");
    // The lookup turns "key" into "Translated #", the parameter makes it "Translated 4", and the
    // second lookup finds no such label and leaves it alone.
    log.Error(u"key", 4);
    log.Error(u"not a key");
    EXPECT_EQ(console.entries, std::vector<std::string>{Entry("t", 1, "key")});
    EXPECT_EQ(debug.entries, std::vector<std::string>{Entry("t", 1, "Translated #")});
    // The substituted text is translated once more: "Translated 5" is a key too,
    // but "Translated 4" is not.
    EXPECT_EQ(error.entries, (std::vector<std::string>{Entry("t", 1, "Translated 4"),
                                                       Entry("t", 1, "not a key")}));
    // Same path with 5: "Translated #" becomes "Translated 5", which is a label itself and ends as
    // "Twice".
    log.Error(u"key", 5);
    EXPECT_EQ(error.entries.back(), Entry("t", 1, "Twice"));
}

TEST_F(ErrorImplTest, TranslationDoesNotCreateTheTextDatabase)
{
    // Services destroyed at exit may still log; that must not bring the database back.
    ERRORLOG().At(u"f", 1).Error(u"key #", 1);
    // The entry is still written, with its parameter filled in, but the lookup must be skipped
    // when no database exists.
    EXPECT_FALSE(Singleton<LanguageImpl>::Exists());
    EXPECT_EQ(LogFile("error.log"), Entry("f", 1, "key 1") + "\r\n");
}

TEST_F(ErrorImplTest, ShowMissingDecoratesUnknownMessagesOncePerTranslation)
{
    LoadTexts(true);
    ErrorImpl& log = ERRORLOG();
    EntrySink debug;
    log.SetDebugListener(ListenerOf(debug));
    log.SetDebugFlag(true);
    log.At(u"t", 2).Debug(false, u"Foo");
    log.Debug(u"Bar #", 1);
    // Without parameters there is one lookup, hence one pair of brackets. With them there are two:
    // "Bar #" becomes "[error/Bar #]", filling gives "[error/Bar 1]", and looking that up fails
    // again and wraps it once more.
    EXPECT_EQ(debug.entries, (std::vector<std::string>{Entry("t", 2, "[error/Foo]"),
                                                       Entry("t", 2, "[error/[error/Bar 1]]")}));
}

TEST_F(ErrorImplTest, CharactersWithoutAByteBecomeQuestionMarks)
{
    ERRORLOG().At(u"f", 1).Error(u"\u00E9\u20AC\u4E2D");
    // The file holds one byte per character: U+00E9 becomes 0xE9, U+20AC becomes 0x80, and U+4E2D,
    // which the code page lacks, becomes a question mark.
    EXPECT_EQ(LogFile("error.log"), Entry("f", 1, "\xE9\x80?") + "\r\n");
}

TEST_F(ErrorImplTest, AnUnwritableLogFolderReportsTheEntryAndStillCallsTheListener)
{
    ErrorImpl& log = ERRORLOG();
    EntrySink error;
    log.SetErrorListener(ListenerOf(error));
    // The folder does not exist and is not created by setting it, so opening the log fails.
    ErrorImpl::SetLogFolder(m_folder.Wide("missing") + u"\\");
    // Capturing covers just the one call, so the text found in it comes from the failed write.
    testing::internal::CaptureStderr();
    log.At(u"f", 3).Error(u"not lost");
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find(Entry("f", 3, "not lost")), std::string::npos) << reported;
    EXPECT_EQ(error.entries, std::vector<std::string>{Entry("f", 3, "not lost")});
}

// Each start in a folder moves its logs one run back and drops the oldest kept run's, so
// the runs before the current one can still be read.
TEST_F(ErrorImplTest, SetLogFolderKeepsTheEarlierRunsLogsOnlyWhenTheFolderChanges)
{
    TempFolder other;
    const char* stems[] = {"console", "debug", "error", "profile"};
    // Run 0 is the current log and higher numbers are older: "error" gives error.log for 0 and
    // error.2.log for 2.
    const auto name = [](const std::string& stem, int run) {
        return run == 0 ? stem + ".log" : stem + "." + std::to_string(run) + ".log";
    };
    for (const std::string stem : stems)
    {
        // SetUp already made this the current folder, so setting it again below must leave the
        // file in place.
        coretest::WriteBytes(m_folder.Host(name(stem, 0)), "old");
        // The run before last has no log of its own here.
        coretest::WriteBytes(other.Host(name(stem, 0)), "last " + stem);
        coretest::WriteBytes(other.Host(name(stem, 1)), "before last " + stem);
        coretest::WriteBytes(other.Host(name(stem, 3)), "oldest " + stem);
    }
    coretest::WriteBytes(other.Host("keep.txt"), "kept");

    ErrorImpl::SetLogFolder(m_folder.Wide() + u"\\");
    for (const std::string stem : stems)
    {
        EXPECT_EQ(LogFile(name(stem, 0).c_str()), "old") << stem;
        EXPECT_FALSE(std::filesystem::exists(m_folder.Host(name(stem, 1)))) << stem;
    }
    // Entering a new folder moves .log to .1.log and .1.log to .2.log. The old .3.log is dropped
    // even though no .2.log existed to take its place.
    ErrorImpl::SetLogFolder(other.Wide() + u"\\");
    EXPECT_EQ(Utf8(ErrorImpl::GetLogFolder()), Utf8(other.Wide() + u"\\"));
    ERRORLOG().At("f", 1).Error("this run");
    for (const std::string stem : stems)
    {
        EXPECT_EQ(ReadBytes(other.Host(name(stem, 1))), "last " + stem) << stem;
        EXPECT_EQ(ReadBytes(other.Host(name(stem, 2))), "before last " + stem) << stem;
        // Three earlier runs are kept: the oldest made room for the one before last.
        EXPECT_FALSE(std::filesystem::exists(other.Host(name(stem, 3)))) << stem;
        EXPECT_FALSE(std::filesystem::exists(other.Host(name(stem, 4)))) << stem;
    }
    EXPECT_EQ(ReadBytes(other.Host("error.log")), Entry("f", 1, "this run") + "\r\n");
    // The old console.log was moved away, and a new one appears only with the first console entry.
    EXPECT_FALSE(std::filesystem::exists(other.Host("console.log")));
    EXPECT_EQ(ReadBytes(other.Host("keep.txt")), "kept");

    // Once more: every kept run moves back, and the oldest falls off at the limit.
    ErrorImpl::SetLogFolder(m_folder.Wide() + u"\\");
    // Leaving for another folder and coming back counts as a change, so the logs move again: "this
    // run" to 1, "last error" to 2, "before last error" to 3.
    ErrorImpl::SetLogFolder(other.Wide() + u"\\");
    EXPECT_EQ(ReadBytes(other.Host("error.1.log")), Entry("f", 1, "this run") + "\r\n");
    EXPECT_EQ(ReadBytes(other.Host("error.2.log")), "last error");
    EXPECT_EQ(ReadBytes(other.Host("error.3.log")), "before last error");
    EXPECT_FALSE(std::filesystem::exists(other.Host("error.4.log")));
}

// The folder the service starts in comes from the registered logging folder
// when its path holds the letters "log", else from the executable's folder.
TEST_F(ErrorImplTest, StartsInTheRegisteredFolderOnlyWhenItsPathSaysLog)
{
    struct Case
    {
        const char16_t* logName;
        bool registeredUsed;
    };
    // The search respects case: "Logs" holds "Log" but not "log", so the registered folder is
    // passed over, while "catalog" ends in the letters looked for.
    for (const Case& c : {Case{u"Logs", false}, Case{u"catalog", true}})
    {
        // SetUp has already created the service, and the choice of folder is made at creation, so
        // it has to be built anew for each case.
        Singleton<ErrorImpl>::Destroy();
        TempFolder game;
        const WString previous =
            WString(platform::FromHostPath(std::filesystem::current_path().string()));
        // The names registered below are relative, so the game folder is made the current
        // directory while InitFolders runs.
        std::filesystem::current_path(game.Host());
        for (uint32_t kind : {0u, 1u})
        {
            SetFolderName(u".", kind);
        }
        SetFolderName(u"settings", kFolderSettings);
        SetFolderName(c.logName, kFolderLog);
        const bool built = InitFolders(false);
        // Restored before the assertion, so that a failure does not leave the process inside a
        // temporary folder.
        std::filesystem::current_path(platform::ToHostPath(previous));
        ASSERT_TRUE(built);
        const WString registered = GetFolderPath(kFolderLog, true);
        const std::string registeredHost = platform::ToHostPath(registered);
        for (const char* name : {"console.log", "debug.log", "error.log", "profile.log"})
        {
            // These files reveal whether the service entered the folder: at its start it moves the
            // logs found there back by one run, so their names are free again.
            coretest::WriteBytes(std::filesystem::path(registeredHost) / name, "old");
        }

        ERRORLOG();
        const WString expected = c.registeredUsed ? registered : GetModuleFolder() + u"\\logging\\";
        EXPECT_EQ(Utf8(ErrorImpl::GetLogFolder()), Utf8(expected)) << Utf8(c.logName);
        for (const char* name : {"console.log", "debug.log", "error.log", "profile.log"})
        {
            EXPECT_EQ(std::filesystem::exists(std::filesystem::path(registeredHost) / name),
                      !c.registeredUsed)
                << name;
        }
    }
}
} // namespace
