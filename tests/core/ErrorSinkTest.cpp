/*
 * Checks that an ErrorSink installed on the logging service gets each finished entry through the
 * handler of its kind: errors in OnError, debug entries in OnWarning, console entries in
 * OnMessage. A recording subclass puts a prefix before every entry, so one list shows both the
 * handler and the order. The second test replays a start-up in which the text database fails to
 * load.
 */
#include "core/ErrorSink.h"

#include "CoreTestFiles.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "platform/win32/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A game error sink that records what it would show.
class RecordingSink : public ErrorSink
{
public:
    void OnError(const WString& entry) override { shown.push_back("error " + Utf8(entry)); }
    void OnWarning(const WString& entry) override { shown.push_back("warning " + Utf8(entry)); }
    void OnMessage(const WString& entry) override { shown.push_back("console " + Utf8(entry)); }

    // Shared by all three handlers, so entries of different kinds keep their order of arrival.
    std::vector<std::string> shown;

private:
    static std::string Utf8(const WString& text) { return platform::Utf16ToUtf8(text); }
};

class ErrorSinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The service must exist before its folder is set, since its creation chooses a folder
        // too.
        ERRORLOG();
        ErrorImpl::SetLogFolder(m_folder.Wide() + u"\\");
    }
    void TearDown() override
    {
        Singleton<ErrorImpl>::Destroy();
        Singleton<LanguageImpl>::Destroy();
    }

    TempFolder m_folder;
};

TEST_F(ErrorSinkTest, EachKindOfEntryReachesItsHandler)
{
    RecordingSink sink;
    ErrorImpl& log = ERRORLOG();
    sink.Install(log);
    // Without the flag the debug entry could be dropped before it reaches the sink.
    log.SetDebugFlag(true);
    log.At(u"a", 1).Error(u"e");
    log.At(u"a", 2).Debug(u"d");
    log.At(u"a", 3).Console(u"c");
    EXPECT_EQ(sink.shown, (std::vector<std::string>{
                              "error FILE: \"a\", LINE: 1, COMMENT: \"e\"",
                              "warning FILE: \"a\", LINE: 2, COMMENT: \"d\"",
                              "console FILE: \"a\", LINE: 3, COMMENT: \"c\"",
                          }));
}

// The application's start-up: the console flag first, the sink installed right
// after "Setup Game Callbacks", then the text database; a failed load is an
// error entry the sink shows.
TEST_F(ErrorSinkTest, StartUpReportsAFailedTextDatabaseThroughTheSink)
{
    RecordingSink sink;
    ErrorImpl& log = ERRORLOG();
    log.SetConsoleFlag(true);
    // Logged before Install, so it must appear in console.log but not among the entries the sink
    // has shown.
    log.At(u"Source\\Application.cpp", 800).Console(u"Setup Game Callbacks");
    sink.Install(log);
    // The folder "texts" is never created, so the load fails and the error branch runs.
    if (!LANGUAGE().Load(u"English", {m_folder.Wide("texts")}, false))
    {
        log.At(u"Source\\Application.cpp", 843)
            .Error(u"Failed to initialize language system! Please check right working directory.");
    }
    const std::string entry = "FILE: \"Source\\Application.cpp\", LINE: 843, COMMENT: \"Failed to "
                              "initialize language system! Please check right working directory.\"";
    // One entry exactly: the error is shown, and the earlier console entry is not delivered
    // afterwards.
    EXPECT_EQ(sink.shown, std::vector<std::string>{"error " + entry});
    EXPECT_EQ(coretest::ReadBytes(m_folder.Host("error.log")), entry + "\r\n");
    EXPECT_EQ(
        coretest::ReadBytes(m_folder.Host("console.log")),
        "FILE: \"Source\\Application.cpp\", LINE: 800, COMMENT: \"Setup Game Callbacks\"\r\n");
}
} // namespace
