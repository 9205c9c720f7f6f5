/*
 * Stands in for the parts around the application's state machine and records what it does, so that
 * tests can check the order of calls without a window or a game. TestApplication counts settings
 * reads and frames and answers whether a state change is allowed. FakeState objects write into one
 * journal owned by the test, while FakeLoadBar keeps the steps and callbacks it is given.
 * TextTable builds the bytes of a text table file in memory.
 */
#pragma once
// Fakes for the application tests: an application with the game's operations
// filled in, and states and a load bar that write down what happens to them.

#include "app/Application.h"
#include "app/ApplicationState.h"
#include "app/FrameServices.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/IniFile.h"
#include "platform/win32/Utf.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TestApplication : public Application
{
public:
    TestApplication() : Application(u"Application") {}

    void SetupGameCallbacks() override {}
    bool InitializeGame() override { return true; }
    void ShutdownGame() override {}
    WString GetVersionText() const override { return GetApplicationVersion(); }
    void ReadSettings(IniFile& settings) override
    {
        // Counted on every call, even if the key is missing; in that case the user name keeps its
        // earlier value.
        ++settingsRead;
        if (settings.SelectKey("username"))
        {
            userName = settings.GetValue(0).c_str();
        }
    }
    void Draw() override { ++framesDrawn; }
    bool GetTestLocation(WString&) override { return false; }
    void AddApplicationStates() override {}
    void ActivateDLC(std::u16string_view) override {}
    void GetDLCNames(WStringList&) const override {}
    bool MayChangeState(const String& newName, const String& currentName) override
    {
        // Written as "current>new", the reverse of the parameter order, and before the answer is
        // given, so refused changes are listed too. A change from menu to game reads "menu>game".
        permissionAsked.push_back(std::string(currentName.c_str()) + ">" + newName.c_str());
        return newName != refused;
    }

    // The state machine's step, as the timer callback runs it.
    void TickStateMachine() { ChangeState(); }

    int settingsRead = 0;
    int framesDrawn = 0;
    std::string userName;
    // The one state name that is turned down. A test sets it to block a change; the default allows
    // every other name.
    String refused = "nowhere";
    std::vector<std::string> permissionAsked;
};

// Several states can share one journal, which then shows the order across them, such as one
// state's Leave against another's Enter. The journal is held by reference and must outlive the
// states.
class FakeState : public ApplicationState
{
public:
    // The base is built before the members, so it still reads the full name; only then is the name
    // moved into m_name.
    FakeState(std::string name, std::vector<std::string>& journal)
        : ApplicationState(name), m_name(std::move(name)), m_journal(journal)
    {
    }
    void Tick() override { m_journal.push_back(m_name + ".Tick"); }
    void Enter(const String& oldName) override
    {
        m_journal.push_back(m_name + ".Enter(" + oldName.c_str() + ")");
    }
    void Leave(const String& newName, bool) override
    {
        m_journal.push_back(m_name + ".Leave(" + newName.c_str() + ")");
    }
    int GetEnterSteps() const override { return 3; }
    // Only noted in the journal; the object is not deleted here and stays with whoever created it.
    void Release() override { m_journal.push_back(m_name + ".Release"); }

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

class FakeLoadBar : public LoadBarLink
{
public:
    bool IsRunning() const override { return running; }
    void Start(int steps) override
    {
        running = true;
        // One item for each Start, so a test sees both how often the bar was started and with how
        // many steps.
        starts.push_back(steps);
    }
    void Increment(std::u16string_view, std::u16string_view key) override
    {
        // Only the key is kept. It is copied into a string of its own, because the view may end
        // with the call.
        steps.emplace_back(key);
    }
    void Hide() override { running = false; }
    void SetVersionText(std::u16string_view text) override { versionText = text; }
    void SetFrameCallbacks(std::function<void()> first, std::function<void()> second) override
    {
        // The callbacks are stored and not run; a test calls them itself to play the first and
        // second frame. Until they are set they are empty, and calling an empty std::function
        // throws.
        firstFrame = std::move(first);
        secondFrame = std::move(second);
    }

    bool running = false;
    std::function<void()> firstFrame;
    std::function<void()> secondFrame;
    WString versionText;
    std::vector<int> starts;
    std::vector<std::u16string> steps;
};

// A text table of the text database, in UTF-16 with its byte-order mark:
// rows of folder, label, text and scope.
inline std::string TextTable(const std::vector<std::array<std::u16string, 4>>& rows)
{
    std::u16string table =
        u"\uFEFFfolder\tlabel\ttextual\ttextualplural\thint\taudio\tdescription\tscope\r\n";
    for (const auto& row : rows)
    {
        // The five tabs after the text pass over four empty columns, plural, hint, audio and
        // description, so that the last value lands under scope.
        table += row[0] + u"\t" + row[1] + u"\t" + row[2] + u"\t\t\t\t\t" + row[3] + u"\r\n";
    }
    // The length is given in bytes, two for each unit. Plain letters have a zero byte in UTF-16,
    // so a string built without a length would end at the first one.
    return std::string(reinterpret_cast<const char*>(table.data()),
                       table.size() * sizeof(char16_t));
}
